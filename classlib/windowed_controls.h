// Windowed controls: buttons, edits, memos, list boxes, check and radio buttons, panels.
#pragma once

#include <QImage>
#include <vector>

#include "classlib/component.h"

namespace tvl {

// OK-kind buttons react to Enter, Cancel-kind buttons to Escape; plain buttons to neither.
// A default button is the one that leads on where no OK-kind button shows: Enter presses it,
// and it keeps its own modal result and handler.
enum class ButtonKind { Plain, OK, Cancel, Default };

class TButton : public TControl {
    Q_OBJECT
  public:
    explicit TButton(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::Button; }
    bool windowed() const override { return true; }

    ButtonKind kind() const { return kind_; }
    // OK-kind gives the modal result 1 and Cancel-kind 2 unless setModalResult says otherwise.
    void setKind(ButtonKind kind);
    int modalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }
    // As a user's click: the form takes the modal result, then the click handler runs.
    void click();

  protected:
    TButton(TForm* owner, bool withGlyph);
    void appearanceChanged() override;

  private:
    ButtonKind kind_ = ButtonKind::Plain;
    int modalResult_ = 0;
};

class TBitBtn : public TButton {
    Q_OBJECT
  public:
    explicit TBitBtn(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::BitButton; }
    const QImage& glyph() const { return glyph_; }
    void setGlyph(const QImage& glyph);

  private:
    QImage glyph_;
};

class TEdit : public TControl {
    Q_OBJECT
  public:
    explicit TEdit(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::Edit; }
    bool windowed() const override { return true; }
    std::string text() const;
    void setText(const std::string& text);
    // Gives the edit the input focus (its window's focus, shown when the window is active).
    void setFocus();
    bool hasFocus() const;

  protected:
    void appearanceChanged() override;
};

class TMemo : public TControl {
    Q_OBJECT
  public:
    explicit TMemo(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::Memo; }
    bool windowed() const override { return true; }
    std::string text() const;
    void setText(const std::string& text);
    void setReadOnly(bool on);
    void scrollToTop();
    // Off: Tab passes the memo by and its window does not open with the keys in it; a click
    // still gives it the keys.
    void setTabStop(bool on);

  protected:
    void appearanceChanged() override;
};

class TListBox : public TControl {
    Q_OBJECT
  public:
    explicit TListBox(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::ListBox; }
    bool windowed() const override { return true; }
    void setItems(const std::vector<std::string>& items);
    std::vector<std::string> items() const;
    // 0-based index of the selected entry, -1 when none is selected.
    int itemIndex() const;
    void setItemIndex(int index);

  protected:
    void appearanceChanged() override;

  private:
    bool settingSelection_ = false;  // the program changes the selection: no click event
    bool selectionClicked_ = false;  // the last selection change has brought its click event
};

class TCheckBox : public TControl {
    Q_OBJECT
  public:
    explicit TCheckBox(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::CheckBox; }
    bool windowed() const override { return true; }
    bool checked() const;
    void setChecked(bool on);

  protected:
    void appearanceChanged() override;
};

// Radio buttons are exclusive among those of one container.
class TRadioButton : public TControl {
    Q_OBJECT
  public:
    explicit TRadioButton(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::RadioButton; }
    bool windowed() const override { return true; }
    bool checked() const;
    void setChecked(bool on);

  protected:
    void appearanceChanged() override;
};

// A panel groups controls: windowed ones as child widgets, windowless ones painted by it.
class TPanel : public TControl {
    Q_OBJECT
  public:
    explicit TPanel(TForm* owner);
    ComponentClass componentClass() const override { return ComponentClass::Panel; }
    bool windowed() const override { return true; }
    bool bevelled() const { return bevelled_; }
    void setBevelled(bool on);

  protected:
    void appearanceChanged() override;

  private:
    bool bevelled_ = true;
};

}  // namespace tvl
