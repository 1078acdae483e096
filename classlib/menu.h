// The main menu: menu items with Tag, group, caption, visibility, enabled and checked state.
#pragma once

#include <vector>

#include "classlib/component.h"

class QAction;
class QMenu;

namespace tvl {

class TMenuItem : public TComponent {
    Q_OBJECT
  public:
    ComponentClass componentClass() const override { return ComponentClass::MenuItem; }

    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int group) { groupIndex_ = group & 0xFF; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool isSeparator() const { return caption_ == "-"; }
    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool checked() const { return checked_; }
    void setChecked(bool on);

    // The menu that holds this item (nil for a menu of the bar) and its items.
    TMenuItem* parentItem() const;
    const std::vector<QPointer<TMenuItem>>& items() const { return items_; }
    // 0-based position among the items of the parent menu, separators counted; -1 if none.
    int menuIndex() const;
    // Adds an item at the end of this menu, in the menu's group; the form's component
    // list gets it too.
    TMenuItem* addItem(int tag, const std::string& caption);

    // As a user's choice of the item.
    void click();
    // The platform's action that shows the item in its menu; for a menu of the bar, its title.
    QAction* action() const;
    NotifyHandler onClick;

  private:
    friend class TMainMenu;
    TMenuItem(TForm* owner, TMenuItem* parent);
    void attach(QMenu* menu);
    void sync();

    QPointer<TMenuItem> parent_;
    std::vector<QPointer<TMenuItem>> items_;
    int groupIndex_ = 0;
    std::string caption_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

// The menu bar of a form.
class TMainMenu : public QObject {
    Q_OBJECT
  public:
    explicit TMainMenu(TForm* owner);
    // Adds a menu to the bar; its items are added to it with TMenuItem::addItem. The bar and
    // the client area below it are laid out when the window is next sized or shown, once
    // for all the menus.
    TMenuItem* addMenu(int tag, int group, const std::string& caption);
    const std::vector<QPointer<TMenuItem>>& menus() const { return menus_; }

  private:
    QPointer<TForm> owner_;
    std::vector<QPointer<TMenuItem>> menus_;
};

}  // namespace tvl
