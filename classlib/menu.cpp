// The main menu over Qt's menu bar: menus, items, separators and their states.
#include "classlib/menu.h"

#include <QAction>
#include <QMenu>

#include "classlib/application.h"
#include "classlib/form.h"
#include "classlib/form_widgets.h"

namespace tvl {

// Builds a form's menus as items paired with Qt actions: a menu of the bar takes the action of its
// QMenu, while an item gets one when it is added to its parent. Setters store the state in the
// item and then push it to the action through sync. A user's choice comes back through the
// triggered signal to click, which asks CommandsBlocked before it calls the handler.
bool CommandsBlocked();

TMenuItem::TMenuItem(TForm* owner, TMenuItem* parent) : TComponent(owner), parent_(parent) {}

TMenuItem* TMenuItem::parentItem() const {
    return parent_;
}

void TMenuItem::attach(QMenu* menu) {
    // The kind of action is settled here from the caption of the moment; a separator gets no
    // triggered connection.
    if (isSeparator()) {
        action_ = menu->addSeparator();
    } else {
        action_ = menu->addAction(QString::fromStdString(caption_));
        // The platform flips a ticked item's tick on every choice; only the program sets it, so
        // a choice that is cancelled or changes nothing leaves the tick as it was.
        connect(action_, &QAction::triggered, this, [this] {
            action_->setChecked(checked_);
            click();
        });
    }
    sync();
}

void TMenuItem::sync() {
    if (!action_) return;
    if (!isSeparator()) {
        action_->setText(QString::fromStdString(caption_));
        // An item is checkable only while ticked, so choosing an unticked one gives Qt no tick to
        // switch on.
        action_->setCheckable(checked_);
        action_->setChecked(checked_);
    }
    action_->setVisible(visible_);
    action_->setEnabled(enabled_);
}

void TMenuItem::setCaption(const std::string& caption) {
    caption_ = caption;
    if (menu_) menu_->setTitle(QString::fromStdString(caption));
    sync();
}

void TMenuItem::setVisible(bool on) {
    visible_ = on;
    sync();
}

void TMenuItem::setEnabled(bool on) {
    enabled_ = on;
    sync();
}

void TMenuItem::setChecked(bool on) {
    checked_ = on;
    sync();
}

int TMenuItem::menuIndex() const {
    TMenuItem* parent = parentItem();
    if (!parent) return -1;
    const auto& siblings = parent->items();
    // Entries of destroyed items stay in the list as null and still count: in A, null, B the index
    // of B is 2.
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == this) return static_cast<int>(i);
    return -1;
}

TMenuItem* TMenuItem::addItem(int tag, const std::string& caption) {
    auto* item = new TMenuItem(owner(), this);
    item->setTag(tag);
    item->groupIndex_ = groupIndex_;
    // The caption must be in place before attach, which reads it to tell a separator from an
    // ordinary item.
    item->caption_ = caption;
    items_.emplace_back(item);
    // The submenu is made with the first child, so an item without children stays a plain command.
    if (!menu_) {
        menu_ = new QMenu(QString::fromStdString(caption_), owner()->formWidget());
        if (action_) action_->setMenu(menu_);
    }
    item->attach(menu_);
    return item;
}

QAction* TMenuItem::action() const {
    return action_;
}

void TMenuItem::click() {
    // Checked here and not in the signal's lambda, so that a click made by the program is held
    // back too.
    if (CommandsBlocked() || !enabled_) return;
    if (onClick) onClick(this);
}

// ---- menu bar ----

TMainMenu::TMainMenu(TForm* owner) : QObject(owner), owner_(owner) {}

TMenuItem* TMainMenu::addMenu(int tag, int group, const std::string& caption) {
    auto* item = new TMenuItem(owner_, nullptr);
    item->setTag(tag);
    item->setGroupIndex(group);
    item->caption_ = caption;
    QMenuBar* bar = owner_->formWidget()->menuBar();
    item->menu_ = bar->addMenu(QString::fromStdString(caption));
    item->action_ = item->menu_->menuAction();
    menus_.emplace_back(item);
    return item;
}

}  // namespace tvl
