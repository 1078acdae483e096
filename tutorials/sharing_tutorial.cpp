// The tutorial on measuring gene sharing.
#include "tutorials/sharing_tutorial.h"

#include <algorithm>

#include "state/shared_data.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"
#include "tutorials/sharing_views.h"

namespace tvl {

namespace {

// Presents the tutorial as a series of views in one window, 401. ShowSharingTutorial sets up a
// view from its data, runs the window and has NextSharingView turn the hit into the next view
// until the end. The window stays open between views, so SetUpView must also undo what the last
// one left. The page last run, the window's open flag and the coancestry choice live in
// SharedData, and item searches pass their results through ToolboxGlobals.
bool Contains(const std::vector<int>& tags, int tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// ---- items of window 401 ----

void ShowTutorialItem(int tag, bool shown) {
    ToolboxCall(shown ? tbShowItem : tbHideItem, win::SharingTutorial, 0, 0, tag);
}

// Finds the item; false when window 401 has none with that Tag.
bool FindTutorialItem(int tag) {
    ToolboxCall(tbGetItem, win::SharingTutorial, 0, 0, tag);
    return ToolboxGlobals.ItemIndex != 0;
}

void MoveTutorialItem(int tag, int left, int top) {
    if (FindTutorialItem(tag)) ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, left, top);
}

// A "?" button keeps its left and takes the top of its heading.
void KeepBesideHeading(int button, int heading) {
    if (!FindTutorialItem(heading)) return;
    // Saved now, because the search for the button replaces ItemRect.
    const int top = ToolboxGlobals.ItemRect.top;
    if (FindTutorialItem(button)) MoveTutorialItem(button, ToolboxGlobals.ItemRect.left, top);
}

// The move is relative to where the items are now, so applying the same shift twice would move
// them twice. ColumnTwoShift therefore gives one only for the steps between pages 3 and 4.
void ShiftColumnTwo(int pixels) {
    if (pixels == 0) return;
    for (int tag = kColumnTwoFirst; tag <= kColumnTwoLast; ++tag) {
        if (!FindTutorialItem(tag)) continue;
        const Rect place = ToolboxGlobals.ItemRect;
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, place.left + pixels, place.top);
    }
}

// ---- the coancestry check box ----

void SetCoancestryBox() {
    if (!FindTutorialItem(kCoancestryBox)) return;
    const int index = ToolboxGlobals.ItemIndex;
    SetCtlValue(index, SharedData.Study.UseCoancestry ? GetCtlMax(index) : GetCtlMin(index));
}

// The box is read however the run ended, Back and the close box included.
void ReadCoancestryBox() {
    if (!FindTutorialItem(kCoancestryBox)) return;
    const int index = ToolboxGlobals.ItemIndex;
    SharedData.Study.UseCoancestry = GetCtlValue(index) == GetCtlMax(index) ? 1 : 0;
}

// ---- windows ----

void OpenTutorialWindow() {
    byte& open = SharedData.Tutorials.TutorialWindowOpen;
    // The flag alone is not enough: the window must also be found, or it is opened again.
    if (open == 1 && FindWindow(win::SharingTutorial)) return;
    ToolboxCall(tbOpenWindow, -win::SharingTutorial, 0);
    open = 1;
}

// ItemHit is cleared first so that a run that cannot take place reads as no button at all.
void RunTutorialWindow() {
    ToolboxGlobals.ItemHit = 0;
    ToolboxCall(tbModalDialog, win::SharingTutorial);
}

// The texts are filled in at each call, because the window is disposed of after its run. Window
// 401 is left open meanwhile.
void ShowDefinitions() {
    ToolboxCall(tbOpenWindow, -win::Definitions, 0);
    SetItemIndString(361, 15, win::Definitions, 41);
    SetItemIndString(361, 16, win::Definitions, 42);
    SetItemText(win::Definitions, 43, 410);
    SetItemText(win::Definitions, 44, 411);
    ToolboxCall(tbModalDialog, win::Definitions);
    ToolboxCall(tbDisposeWindow, win::Definitions);
}

// ---- views ----

void SetUpView(const SharingView& view) {
    // Goes through the whole item list, not just view.shown, so that items of the view before are
    // hidden.
    for (int tag : SharingTutorialItems()) ShowTutorialItem(tag, Contains(view.shown, tag));
    for (const SharingCaption& c : view.captions)
        SetItemIndString(c.group, c.index, win::SharingTutorial, c.item);
    for (const SharingMemoText& t : view.texts) SetItemText(win::SharingTutorial, t.item, t.textId);
    for (const SharingPlace& p : view.places) MoveTutorialItem(p.item, p.left, p.top);
    // The buttons take their tops from headings 81 and 82, so this has to follow the moves above.
    if (!view.places.empty()) {
        KeepBesideHeading(kFirstDefinitionButton, 81);
        KeepBesideHeading(kSecondDefinitionButton, 82);
    }
    for (const SharingDigit& d : view.digits)
        SetItemNumber(win::SharingTutorial, d.item, 0, d.value, false);
    // TutorialPage still names the page run before this one, as RunView updates it only after the
    // run; the shift depends on that order.
    ShiftColumnTwo(ColumnTwoShift(view.number, SharedData.Tutorials.TutorialPage));
    if (view.readsCoancestryBox) SetCoancestryBox();
    ShowTutorialButtons(view.number);
}

// Runs the view and gives the hit that ended it.
int RunView(const SharingView& view) {
    if (view.offersDefinitions)
        RunTutorialPage();
    else
        RunTutorialWindow();
    // Saved before ReadCoancestryBox makes further toolbox calls.
    const int hit = ToolboxGlobals.ItemHit;
    if (view.readsCoancestryBox) ReadCoancestryBox();
    // The overview is not recorded, so TutorialPage keeps the last numbered page.
    if (view.number != kSharingOverview) SharedData.Tutorials.TutorialPage = view.number;
    return hit;
}

}  // namespace

void ShowSharingTutorial(std::int32_t page) {
    OpenTutorialWindow();
    // A page outside 2..6 starts at the overview, so 0 or 9 does the same as 1.
    int view = page >= 2 && page <= kSharingLastPage ? page : kSharingOverview;
    while (view != kSharingEnd) {
        const SharingView& shown = SharingViewOf(view);
        SetUpView(shown);
        view = NextSharingView(view, RunView(shown));
    }
    ToolboxCall(tbDisposeWindow, win::SharingTutorial);
    SharedData.Tutorials.TutorialWindowOpen = 0;
    SharedData.Tutorials.TutorialSeen = 1;
}

void ShowTutorialButtons(std::int32_t page) {
    const std::vector<int> row = TutorialButtonRow(page);
    // The page buttons are not in SharingTutorialItems, so SetUpView leaves them to this loop,
    // which also hides those missing from the row.
    for (int tag : kPageButtons) ShowTutorialItem(tag, Contains(row, tag));
    if (page != kSharingOverview)
        SetItemNumber(win::SharingTutorial, kPageNumberLabel, 0, page, true);
}

void RunTutorialPage() {
    for (;;) {
        RunTutorialWindow();
        // A definitions hit does not end the page: the loop runs the same window again without
        // setting it up anew.
        if (!IsDefinitionsButton(ToolboxGlobals.ItemHit)) return;
        ShowDefinitions();
    }
}

}  // namespace tvl
