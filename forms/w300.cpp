// Window 300, the pedigree chooser with the simulation list and the calculation list.
#include "app/window_handlers.h"
#include "forms/dialog_controls.h"
#include "forms/dialog_windows.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"
#include "toolbox/window_titles.h"

namespace tvl {

using namespace dialog;

namespace {

// Fills two list boxes that lie in the same place and handles the choice made in them. At creation
// the entries go in by tag, with the first one selected; a click on an empty entry removes the
// selection, and a double click closes the window as a dialog answer. The handlers of both lists
// pass through the same helpers, so the lists behave alike.
void ShowEntries(TForm& window, int tag, const PedigreeChoiceList& entries) {
    for (int i = 0; i < window.componentCount(); ++i) {
        auto* list = qobject_cast<TListBox*>(window.component(i));
        if (!list || list->tag() != tag) continue;
        list->setItems(std::vector<std::string>(entries.begin(), entries.end()));
        list->setItemIndex(0);
    }
}

// An empty string in a list serves as a separator. The index is tested first because it is -1 when
// nothing is selected, and at() would throw on that.
void ClearSeparatorSelection(TComponent* sender) {
    auto* list = qobject_cast<TListBox*>(sender);
    if (!list) return;
    const int selected = list->itemIndex();
    if (selected >= 0 && list->items().at(selected).empty()) list->setItemIndex(-1);
}

// The window opens with the keys in the visible list: the texts above it take none from Tab.
void LeaveTextsOutOfTab(TForm& window) {
    for (int i = 0; i < window.componentCount(); ++i)
        if (auto* memo = qobject_cast<TMemo*>(window.component(i))) memo->setTabStop(false);
}

// The click count is stored before the modal result is set, so code that runs once the window ends
// can find 2 there. A sender without an owner leaves the window open.
void AcceptByDoubleClick(TComponent* sender) {
    ToolboxGlobals.ClickCount = 2;
    if (TForm* window = sender->owner()) window->setModalResult(mrDialog);
}

}  // namespace

namespace w300 {

// Tag 50 takes the calculation pedigrees and tag 49 the simulation ones, matching the two lists in
// W300Definition.
void FormCreate(TForm* sender) {
    ShowEntries(*sender, 50, CalcPedigreeChoices);
    ShowEntries(*sender, 49, SimPedigreeChoices);
    LeaveTextsOutOfTab(*sender);
}

void C2_ListClick(TComponent* sender) {
    ClearSeparatorSelection(sender);
}
void C3_ListClick(TComponent* sender) {
    ClearSeparatorSelection(sender);
}
void C2_ListDblClick(TComponent* sender) {
    AcceptByDoubleClick(sender);
}
void C3_ListDblClick(TComponent* sender) {
    AcceptByDoubleClick(sender);
}

}  // namespace w300

WindowDefinition W300Definition() {
    WindowDefinition window;
    window.id = win::Chooser;
    window.caption = "W300";
    window.clientWidth = 440;
    window.clientHeight = 304;
    window.closeBox = false;
    // Both lists have the same rectangle, which mayOverlap declares. Moving or resizing one means
    // doing the same to the other.
    ControlDefinition calculation = List(50, 20, 160, 260, 124);
    calculation.onClick = w300::C2_ListClick;
    calculation.onDblClick = w300::C2_ListDblClick;
    calculation.mayOverlap = {49};
    ControlDefinition simulation = List(49, 20, 160, 260, 124);
    simulation.onClick = w300::C3_ListClick;
    simulation.onDblClick = w300::C3_ListDblClick;
    ControlDefinition cancel =
        BitButton(990, "Cancel", 300, 200, 120, w300::C990_CancelClick, ButtonKind::Cancel);
    // Cancel and Back also share one place, at 300, 200, so the overlap is declared here too.
    cancel.mayOverlap = {980};
    window.controls = {
        Base(),
        Memo(40, 20, 12, 400, 52),
        Memo(41, 20, 72, 400, 76),
        calculation,
        simulation,
        Button(1000, "OK", 300, 160, 120, nullptr, ButtonKind::OK),
        cancel,
        BitButton(980, "Back", 300, 200, 120, w300::C980_BackClick),
        Button(970, "About pedigrees", 300, 256, 120, w300::C970_AboutpedigreesClick),
    };
    window.onCreate = w300::FormCreate;
    return window;
}

}  // namespace tvl
