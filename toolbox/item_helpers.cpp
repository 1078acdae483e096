// Item helpers and control accessors, each working through ToolboxCall and CurrentItem.
#include "toolbox/item_helpers.h"

#include "classlib/dialogs.h"
#include "classlib/form.h"
#include "classlib/graphic_controls.h"
#include "classlib/windowed_controls.h"
#include "toolbox/drawing.h"
#include "toolbox/show_text_resource.h"
#include "toolbox/string_table.h"
#include "toolbox/text_resources.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

namespace {

// Each helper chains toolbox operations that pass their results through shared state: a search by
// window and item tag comes first, and the steps after it act on CurrentItem and ItemIndex. Text
// travels from TheText through ScratchString into a caption. The accessors take an item number for
// form's sake but work on CurrentItem, so another search in between would redirect them.
constexpr std::int32_t kRealKind = 5;

// One body serves the three public overloads, so that tbBindItem receives a pointer of the
// variable's own type.
template <class Variable>
void BindAndShow(Variable* variable, std::int32_t window, std::int32_t item, std::int32_t typeCode,
                 bool show) {
    ToolboxCall(tbGetItem, window, 0, 0, item);
    if (ToolboxGlobals.ItemIndex != 0) tbBindItem(variable, typeCode);
    // This does not depend on the binding: with ItemIndex 0 nothing is bound, yet the value is
    // still asked for.
    if (show) ToolboxCall(tbShowItemValue, window, 0, 0, item);
}

// The item's value is shown first even when the item is then hidden.
void EndPicture(std::int32_t window, std::int32_t item, bool show) {
    ToolboxCall(tbShowItemValue, window, 0, 0, item);
    ToolboxCall(show ? tbShowItem : tbHideItem, window, 0, 0, item);
}

}  // namespace

// ---- helpers ----

void SetItemNumber(std::int32_t window, std::int32_t item, std::int32_t decimals, double value,
                   bool show) {
    // NumtoS is not passed the number itself; it goes in through TheReal and its text is taken
    // from TheText.
    ToolboxGlobals.TheReal = value;
    ToolboxCall(NumtoS, 0, kRealKind, 0, decimals);
    ToolboxProgram.ScratchString = ToolboxGlobals.TheText;
    ToolboxCall(tbGetItem, window, 0, 0, item);
    SetItemTitle(ToolboxGlobals.ItemIndex, ToolboxProgram.ScratchString);
    if (show) ToolboxCall(tbShowItem, window, 0, 0, item);
}

// The measuring step's lasting effect is the text size: later chart labels rely on it.
void SetItemIndString(std::int32_t group, std::int32_t index, std::int32_t window,
                      std::int32_t item) {
    ToolboxCall(tbGetWindowInfo, window);
    ToolboxCall(tbGetItem, window, 0, 0, item);
    ToolboxCall(tbGetIndString, group, index);
    ToolboxProgram.ScratchString = ToolboxGlobals.TheText;
    TextFont(3);
    TextSize(12);
    StringWidth(ToolboxProgram.ScratchString);
    // The item is searched for again after the string and font calls, because SetItemTitle writes
    // to whatever is current at that moment.
    ToolboxCall(tbGetItem, window, 0, 0, item);
    SetItemTitle(ToolboxGlobals.ItemIndex, ToolboxProgram.ScratchString);
}

// ShowTextResource takes no arguments, so both the TEXT and the item must be looked up before it.
// The item is hidden while its contents change and ends up shown in every case.
void SetItemText(std::int32_t window, std::int32_t item, std::int32_t textId) {
    FindTextResource("TEXT", textId);
    ToolboxCall(tbHideItem, window, 0, 0, item);
    ToolboxCall(tbGetItem, window, 0, 0, item);
    ShowTextResource();
    ToolboxCall(tbRedrawItem);
    ToolboxCall(tbShowItem, window, 0, 0, item);
}

void BeginItemPicture(std::int32_t item) {
    BeginFormItemPicture(ToolboxProgram.MainWindowId, item);
}

void BeginFormItemPicture(std::int32_t window, std::int32_t item) {
    // ClearPicture is told no item, so the search has to come before it.
    ToolboxCall(tbGetItem, window, 0, 0, item);
    ClearPicture();
}

void EndItemPicture(std::int32_t item, bool show) {
    EndPicture(ToolboxProgram.MainWindowId, item, show);
}

void EndFormItemPicture(std::int32_t window, std::int32_t item, bool show) {
    EndPicture(window, item, show);
}

void BindItemVariable(std::int32_t* variable, std::int32_t window, std::int32_t item,
                      std::int32_t typeCode, bool show) {
    BindAndShow(variable, window, item, typeCode, show);
}

void BindItemVariable(double* variable, std::int32_t window, std::int32_t item,
                      std::int32_t typeCode, bool show) {
    BindAndShow(variable, window, item, typeCode, show);
}

void BindItemVariable(std::string* variable, std::int32_t window, std::int32_t item,
                      std::int32_t typeCode, bool show) {
    BindAndShow(variable, window, item, typeCode, show);
}

// ---- accessors ----

void SetItemTitle(std::int32_t, const std::string& text) {
    // The item number is ignored. Classes not listed below keep their caption, and without a
    // current item nothing happens.
    TControl* item = CurrentItem;
    if (!item) return;
    switch (item->componentClass()) {
        case ComponentClass::Label:
        case ComponentClass::RadioButton:
        case ComponentClass::CheckBox:
        case ComponentClass::Button:
        case ComponentClass::BitButton:
            item->setCaption(text);
            break;
        default:
            break;
    }
}

// Matching tags are not enough: if item 7 was found in window 2 and CurrentWindow then became
// window 3, asking for 3 and 7 passes both tag tests but fails on the owner.
bool CurrentItemIs(std::int32_t window, std::int32_t tag) {
    return CurrentWindow && CurrentItem && CurrentWindow->tag() == window &&
           CurrentItem->tag() == tag && CurrentItem->owner() == CurrentWindow;
}

// With GetCtlMin this gives the range 0 to 1 for an item of any class, though SetCtlValue does not
// hold a label's value to it.
std::int32_t GetCtlMax(std::int32_t number) {
    return CurrentItem ? 1 : number;
}

std::int32_t GetCtlMin(std::int32_t number) {
    return CurrentItem ? 0 : number;
}

// A null item fails both casts and gives 0. So does a label, even after SetCtlValue has stored a
// value in it.
std::int32_t GetCtlValue(std::int32_t) {
    TControl* item = CurrentItem;
    if (auto* box = qobject_cast<TCheckBox*>(item)) return box->checked() ? 1 : 0;
    if (auto* radio = qobject_cast<TRadioButton*>(item)) return radio->checked() ? 1 : 0;
    return 0;
}

void SetCtlValue(std::int32_t, std::int32_t value) {
    TControl* item = CurrentItem;
    if (!item) return;
    if (auto* box = qobject_cast<TCheckBox*>(item)) {
        box->setChecked(value != 0);
    } else if (auto* radio = qobject_cast<TRadioButton*>(item)) {
        radio->setChecked(value != 0);
    } else if (auto* label = qobject_cast<Tlabelp*>(item)) {
        label->value = value;
        // Only a positive value picks a new caption: with resID 200, value 3 shows the text of
        // StringIdOf(200, 3), while value 0 is stored and the old caption stays.
        if (label->resID > 0 && value > 0)
            label->setCaption(TextOfId(StringIdOf(label->resID, value)));
    } else if (!qobject_cast<TListBox*>(item)) {
        // List boxes are passed over silently; any other class left over is reported, with 0
        // standing for the window's tag when there is no current window.
        TForm* window = CurrentWindow;
        ShowMessageBox(AlertKind::Warning, "Hmm SetCtlValue!  Tag " +
                                               std::to_string(window ? window->tag() : 0) + " " +
                                               std::to_string(item->tag()));
    }
}

}  // namespace tvl
