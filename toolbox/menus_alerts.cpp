// Menus, message boxes, number conversions, string-list items and the layer's initialisation.
#include <string>

#include "classlib/dialogs.h"
#include "classlib/form.h"
#include "classlib/menu.h"
#include "toolbox/number_text.h"
#include "toolbox/offscreen.h"
#include "toolbox/string_table.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_titles.h"

namespace tvl {

namespace {

// Runs the toolbox operations that pass their text through the shared slot TheText.
// GetIndStringOperation and NumberToText fill it; MenuItemOperation, AlertOperation and
// TextToNumber read it, so the text must be in place before they are called. The numbers travel
// the same way, through TheInt, TheLong and TheReal.
constexpr std::int32_t kIntegerKind = 2;
constexpr std::int32_t kLongKind = 3;
constexpr std::int32_t kRealKind = 5;

// Cuts the end off without notice. FormatFixed can exceed the slot: 0.5 with 255 decimals gives
// 257 characters.
std::string Str255(std::string text) {
    if (text.size() > kStr255Length) text.resize(kStr255Length);
    return text;
}

// A nonzero id changes visibility only, by p4. With id 0, p5 picks the property and p6 is its
// on/off value; a caption comes from TheText instead.
void ShowOnMenuItem(TMenuItem& item, std::int32_t id, std::int32_t p4, std::int32_t p5,
                    std::int32_t p6) {
    if (id != 0) {
        if (p4 == -2) item.setVisible(false);
        if (p4 == -1) item.setVisible(true);
        return;
    }
    if (p5 == 1) item.setChecked(p6 != 0);
    if (p5 == 2) item.setEnabled(p6 != 0);
    if (p5 == 3) item.setCaption(ToolboxGlobals.TheText);
}

}  // namespace

// ---- menus ----

// Every menu item with the Tag is changed: the Study items stand in two menus.
void MenuItemOperation(std::int32_t id, std::int32_t p4, std::int32_t p5, std::int32_t p6) {
    // With id 0 the Tag is in p4: 0, 12, 2, 1 enables the items with Tag 12, while 12, -2 hides
    // them.
    const std::int32_t key = id != 0 ? id : p4;
    TForm* main = FindWindow(ToolboxProgram.MainWindowId);
    if (!main) return;
    for (int i = 0; i < main->componentCount(); ++i) {
        auto* item = qobject_cast<TMenuItem*>(main->component(i));
        if (item && item->tag() == key) ShowOnMenuItem(*item, id, p4, p5, p6);
    }
}

// ---- alerts ----

void AlertOperation(std::int32_t op) {
    // Stays in force for any op other than the stop and caution alerts.
    AlertKind kind = AlertKind::Information;
    if (op == tbStopAlert) kind = AlertKind::Error;
    if (op == tbCautionAlert) kind = AlertKind::Warning;
    ShowMessageBox(kind, ToolboxGlobals.TheText);
}

// ---- conversions ----

void NumberToText(std::int32_t kind, std::int32_t decimals) {
    switch (kind) {
        case kIntegerKind:
            // The two integer kinds differ in long numbers: 123456 becomes "1.2346E5" here but
            // "123456" as kLongKind.
            ToolboxGlobals.TheText = FormatInteger(ToolboxGlobals.TheInt);
            break;
        case kLongKind:
            ToolboxGlobals.TheText = FormatDecimal(ToolboxGlobals.TheLong);
            break;
        case kRealKind:
            ToolboxGlobals.TheText = Str255(FormatFixed(ToolboxGlobals.TheReal, decimals));
            break;
        default:
            // TheText keeps its earlier content for an unknown kind.
            ShowMessageBox(AlertKind::Error, "NumtoS unimplemented");
            break;
    }
}

// A real that does not convert leaves the slot as it was and says so in an error box,
// in place of an exception that would unwind through the class library's handlers.
void TextToNumber(std::int32_t kind) {
    const std::string& text = ToolboxGlobals.TheText;
    switch (kind) {
        case kIntegerKind:
            // Text that does not parse gives 0 without a message: "12a", "12 " with its trailing
            // blank and 3000000000, which exceeds 32 bits, all read as 0, while "$10" reads as 16.
            ToolboxGlobals.TheInt = text.empty() ? 0 : ParseInteger(text).value_or(0);
            break;
        case kLongKind:
            ToolboxGlobals.TheLong = text.empty() ? 0 : ParseInteger(text).value_or(0);
            break;
        case kRealKind:
            // Only a truly empty text counts as zero; one made of blanks fails in ParseReal and
            // brings up the error box.
            if (text.empty()) {
                ToolboxGlobals.TheReal = 0.0;
            } else if (const auto real = ParseReal(text)) {
                ToolboxGlobals.TheReal = *real;
            } else {
                ShowMessageBox(AlertKind::Error,
                               "'" + text + "' is not a valid floating point value");
            }
            break;
        default:
            ShowMessageBox(AlertKind::Error, "StoNum unimplemented");
            break;
    }
}

// ---- string lists ----

void GetIndStringOperation(std::int32_t group, std::int32_t index) {
    ToolboxGlobals.TheText = GetIndString(group, index);
}

// ---- initialisation ----

void InitToolboxOperation() {
    InitWindowTitles();
    InitPedigreeChoices();
    // Discards all world bitmaps and sizes port 0 from UsableWidth and UsableHeight, so
    // ToolboxProgram must hold them by now.
    InitWorlds();
}

}  // namespace tvl
