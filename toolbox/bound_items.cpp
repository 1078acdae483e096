// Bound item variables: program variables tied to items by Tag, shown in and read from them.
#include <variant>

#include "classlib/dialogs.h"
#include "classlib/graphic_controls.h"
#include "classlib/windowed_controls.h"
#include "toolbox/number_text.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"

namespace tvl {

namespace {

// Ties program variables to dialog items and copies values both ways between them. Bind stores a
// borrowed pointer in the table that fits the variable, in the slot of the current item's Tag, and
// notes the type code. ShowItemValue and ReadItemValue later make an item current, take its Tag
// and use the pointer found there: an edit goes by its type code, the other kinds by the integer
// table. A bound variable must therefore outlive its last show or read.
constexpr int kTypedTags = 1500;
constexpr int kBoundTags = 500;
constexpr std::size_t kBoundStringLength = 50;
constexpr std::size_t kStr255 = 255;

// The tables are indexed by Tag alone, whatever the window: the last bind of a Tag wins.
Array1<std::int32_t, kTypedTags> ItemVarType;
// A null entry means no variable: showing and reading test it before use, so binding a null
// pointer leaves the item's contents alone.
Array1<std::int32_t*, kBoundTags> IntVarOfItem;
Array1<std::int32_t*, kBoundTags> LongVarOfItem;
Array1<double*, kBoundTags> RealVarOfItem;
Array1<std::string*, kBoundTags> StrVarOfItem;

using Variable = std::variant<std::int32_t*, double*, std::string*>;

bool BindableTag(int tag) {
    return tag >= 1 && tag <= kBoundTags;
}

void WarnBadCode(std::int32_t typeCode) {
    ShowMessageBox(AlertKind::Warning, "m4 " + std::to_string(typeCode) + " value!");
}

// Records the variable for an edit by its type code; false when code and variable do not fit.
bool BindEditVariable(int tag, Variable variable, std::int32_t typeCode) {
    auto* integer = std::get_if<std::int32_t*>(&variable);
    auto* real = std::get_if<double*>(&variable);
    auto* text = std::get_if<std::string*>(&variable);
    // Codes 2 and 3 take the same pointer type but separate tables; ShowInEdit and ReadFromEdit
    // must keep this same mapping. Code 5 with an integer variable, for example, matches no branch
    // and stores no pointer.
    if (typeCode == 2 && integer)
        IntVarOfItem[tag] = *integer;
    else if (typeCode == 3 && integer)
        LongVarOfItem[tag] = *integer;
    else if (typeCode == 5 && real)
        RealVarOfItem[tag] = *real;
    else if (typeCode < 0 && text)
        StrVarOfItem[tag] = *text;
    else
        return false;
    return true;
}

void Bind(Variable variable, std::int32_t typeCode) {
    TControl* item = CurrentItem;
    // Code 11 leaves before a table is touched, so an earlier bind of the Tag stays in force.
    if (!item || typeCode == 11) return;
    const int tag = item->tag();
    // Bound items have Tags 1..500; another Tag has no slot and is not bound.
    if (!BindableTag(tag)) return;
    ItemVarType[tag] = typeCode;
    if (qobject_cast<TEdit*>(item)) {
        if (!BindEditVariable(tag, variable, typeCode)) WarnBadCode(typeCode);
        return;
    }
    // Outside edits the type code does not choose the table: an integer variable goes to
    // IntVarOfItem, a real or string pointer is not stored.
    if (auto* integer = std::get_if<std::int32_t*>(&variable)) IntVarOfItem[tag] = *integer;
}

void ShowInEdit(TEdit& edit, int tag) {
    switch (ItemVarType[tag]) {
        case 2:
            if (IntVarOfItem[tag]) edit.setText(std::to_string(*IntVarOfItem[tag]));
            return;
        case 3:
            if (LongVarOfItem[tag]) edit.setText(std::to_string(*LongVarOfItem[tag]));
            return;
        case 5:
            if (RealVarOfItem[tag]) edit.setText(FormatTwoSignificant(*RealVarOfItem[tag]));
            return;
        default:
            if (ItemVarType[tag] < 0 && StrVarOfItem[tag]) edit.setText(*StrVarOfItem[tag]);
    }
}

void ReadFromEdit(const TEdit& edit, int tag) {
    const std::string text = edit.text();
    switch (ItemVarType[tag]) {
        case 2:
            if (IntVarOfItem[tag]) *IntVarOfItem[tag] = ParseIntegerEntry(text).value_or(0);
            return;
        case 3:
            if (LongVarOfItem[tag]) *LongVarOfItem[tag] = ParseIntegerEntry(text).value_or(0);
            return;
        case 5:
            // An emptied edit is told apart from unreadable text: the first gives -0.001, the
            // second 0.0.
            if (RealVarOfItem[tag])
                *RealVarOfItem[tag] = text.empty() ? -0.001 : ParseReal(text).value_or(0.0);
            return;
        default:
            // From a text of 300 bytes the variable gets the first 50 and ScratchString the first
            // 255; a text of up to 50 is kept whole in both.
            if (ItemVarType[tag] < 0 && StrVarOfItem[tag]) {
                *StrVarOfItem[tag] = text.substr(0, kBoundStringLength);
                ToolboxProgram.ScratchString = text.substr(0, kStr255);
            }
    }
}

}  // namespace

void BindItemOperation::operator()(std::int32_t* variable, std::int32_t typeCode) const {
    Bind(variable, typeCode);
}
void BindItemOperation::operator()(double* variable, std::int32_t typeCode) const {
    Bind(variable, typeCode);
}
void BindItemOperation::operator()(std::string* variable, std::int32_t typeCode) const {
    Bind(variable, typeCode);
}

void ShowItemValue(std::int32_t id, std::int32_t tag) {
    ItemOperation(tbGetItem, id, tag);
    TControl* item = CurrentItem;
    if (!item || !BindableTag(item->tag())) return;
    // The item's own Tag is the index, not the tag argument, which only serves the lookup.
    const int bound = item->tag();
    std::int32_t* integer = IntVarOfItem[bound];
    if (auto* edit = qobject_cast<TEdit*>(item))
        ShowInEdit(*edit, bound);
    else if (auto* label = qobject_cast<Tlabelp*>(item); label && integer)
        label->setCaption(std::to_string(*integer));
    else if (auto* box = qobject_cast<TCheckBox*>(item); box && integer)
        box->setChecked(*integer != 0);
}

void ReadItemValue(std::int32_t id, std::int32_t tag) {
    ItemOperation(tbGetItem, id, tag);
    TControl* item = CurrentItem;
    if (!item || !BindableTag(item->tag())) return;
    const int bound = item->tag();
    std::int32_t* integer = IntVarOfItem[bound];
    // The list index counts from 0 and the variable from 1: index 0 is stored as 1, and -1 as 0.
    if (auto* list = qobject_cast<TListBox*>(item); list && integer)
        *integer = list->itemIndex() + 1;
    else if (auto* box = qobject_cast<TCheckBox*>(item); box && integer)
        *integer = box->checked() ? 1 : 0;
    else if (auto* radio = qobject_cast<TRadioButton*>(item); radio && integer)
        *integer = radio->checked() ? 1 : 0;
    else if (auto* edit = qobject_cast<TEdit*>(item))
        ReadFromEdit(*edit, bound);
}

}  // namespace tvl
