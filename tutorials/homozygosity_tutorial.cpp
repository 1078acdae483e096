// The tutorial on identity by descent and homozygosity.
#include "tutorials/homozygosity_tutorial.h"

#include <array>

#include "state/shared_data.h"
#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"
#include "tutorials/genotype_table.h"
#include "tutorials/recessive_chart.h"

namespace tvl {

namespace {

// Runs six modal screens as a small state machine: RunHomozygosityTutorial calls one screen at a
// time, and each returns the number of the next, or 7 to end. RunScreen opens, fills, runs and
// disposes of a screen's window. DropTableTerm, CheckHomozygoteAnswer and DrawRecessiveBars act on
// screens 3, 5 and 6 according to the current ItemHit. They share the table arrays, TableSolved
// and the typed frequency with the screens through SharedData.Tutorials.
constexpr int kBack = 980;
constexpr int kCancel = 990;
constexpr int kNext = 1000;
constexpr int kMakeUp = 970;
constexpr int kTray = 80;
constexpr int kVerdict = 90, kTick = 91, kCross = 92;
constexpr int kFirstSlot = 50, kFirstTerm = 60;
constexpr int kEnd = 7;

TutorialState& Tutorial() {
    return SharedData.Tutorials;
}

// ---- items ----

void Show(int window, int tag) {
    ToolboxCall(tbShowItem, window, 0, 0, tag);
}
void Hide(int window, int tag) {
    ToolboxCall(tbHideItem, window, 0, 0, tag);
}
// Fills consecutive items from string 1 of the group on: Captions(372, 372, 41, 4) puts strings
// 1..4 into items 41..44.
void Captions(int window, int group, int firstTag, int count) {
    for (int k = 1; k <= count; ++k) SetItemIndString(group, k, window, firstTag + k - 1);
}
// The item's rectangle in its window, read from a fresh search.
Rect RectOf(int window, int tag) {
    ToolboxCall(tbGetItem, window, 0, 0, tag);
    return ToolboxGlobals.ItemRect;
}
// Searches first because tbMoveItem takes the ItemIndex that the search leaves; 0 means there is
// nothing to move.
void MoveItemTo(int window, int tag, Point place) {
    ToolboxCall(tbGetItem, window, 0, 0, tag);
    if (ToolboxGlobals.ItemIndex != 0)
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, place.h, place.v);
}

// Runs a screen's window modally and disposes of it; the item hit that ended the run.
template <class SetUp>
int RunScreen(int window, SetUp setUp) {
    ToolboxCall(tbOpenWindow, -window, 0);
    // The set-up works on the window's items, so it comes after the open call, and before the
    // modal run, which returns only when the screen is over.
    setUp();
    ToolboxCall(tbModalDialog, window);
    // Copied before the dispose call, so the result does not depend on what that call leaves in
    // the globals.
    const int hit = ToolboxGlobals.ItemHit;
    ToolboxCall(tbDisposeWindow, window);
    return hit;
}

// ---- screen 3: the genotype table ----

std::array<Rect, kTableTerms> SlotRects() {
    // Slot i goes to index i - 1, the layout DropTermOnTable expects: item 51 fills entry 0 and
    // item 58 entry 7.
    std::array<Rect, kTableTerms> rects;
    for (int i = 1; i <= kTableTerms; ++i)
        rects[static_cast<std::size_t>(i - 1)] = RectOf(win::HomozygosityScreen3, kFirstSlot + i);
    return rects;
}

// Called only for a full table. A correct one sets TableSolved, which makes DropTableTerm ignore
// later presses; an incorrect one leaves it at 0, so the terms can still be moved.
void ShowVerdict(TableVerdict verdict) {
    if (verdict == TableVerdict::Correct) {
        Tutorial().TableSolved = 1;
        Show(win::HomozygosityScreen3, kNext);
        Hide(win::HomozygosityScreen3, kMakeUp);
        SetItemIndString(373, 4, win::HomozygosityScreen3, kVerdict);
        Hide(win::HomozygosityScreen3, kCross);
        Show(win::HomozygosityScreen3, kTick);
    } else {
        SetItemIndString(373, 5, win::HomozygosityScreen3, kVerdict);
        Hide(win::HomozygosityScreen3, kTick);
        Show(win::HomozygosityScreen3, kCross);
    }
    Show(win::HomozygosityScreen3, kVerdict);
}

void DragTerm(int term) {
    ToolboxCall(tbGetItem, win::HomozygosityScreen3, 0, 0, kFirstTerm + term);
    if (ToolboxGlobals.ItemIndex == 0) return;
    ToolboxCall(tbSetCursor, 1011);
    ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 2);
    // Kept as a copy, since the toolbox calls that follow work through the same globals.
    const Rect dropped = ToolboxGlobals.MovedRect;
    // The window may have gone while the drag let other handlers run.
    ToolboxCall(tbGetItem, win::HomozygosityScreen3, 0, 0, kFirstTerm + term);
    if (ToolboxGlobals.ItemIndex == 0) return;

    TutorialState& state = Tutorial();
    const TermDrop drop = DropTermOnTable({state.TableSlots, state.TableTermSlot}, term, dropped,
                                          RectOf(win::HomozygosityScreen3, kTray), SlotRects());
    if (drop.kind == DropKind::Nothing) return;
    // A slot's item is hidden while a term lies in it, so the slot left is shown again here and
    // the slot taken is hidden further down.
    if (drop.freedSlot != 0) Show(win::HomozygosityScreen3, kFirstSlot + drop.freedSlot);
    MoveItemTo(win::HomozygosityScreen3, kFirstTerm + term, drop.place);
    // A verdict appears only on a full table, which has no free slot to move to, so the tray is
    // the one way to open the table again and this branch alone has to hide the verdict.
    if (drop.kind == DropKind::ToTray) {
        for (int tag : {kVerdict, kTick, kCross}) Hide(win::HomozygosityScreen3, tag);
        return;
    }
    Hide(win::HomozygosityScreen3, kFirstSlot + drop.slot);
    if (const TableVerdict verdict = JudgeTable(state.TableSlots); verdict != TableVerdict::Open)
        ShowVerdict(verdict);
}

// Puts term k into slot k on the screen, so item 63 goes to the middle of item 53. The slot arrays
// are not updated: TableSolved keeps DropTableTerm from using them, and ClearTable resets them
// when screen 3 next starts afresh.
void MakeUpTable() {
    Tutorial().TableSolved = 1;
    Show(win::HomozygosityScreen3, kNext);
    for (int tag = kVerdict; tag <= 93; ++tag) Hide(win::HomozygosityScreen3, tag);
    for (int k = 1; k <= kTableTerms; ++k) {
        const Rect term = RectOf(win::HomozygosityScreen3, kFirstTerm + k);
        const Rect slot = RectOf(win::HomozygosityScreen3, kFirstSlot + k);
        MoveItemTo(win::HomozygosityScreen3, kFirstTerm + k,
                   CentreInSlot(slot, term.right - term.left, term.bottom - term.top));
        Hide(win::HomozygosityScreen3, kFirstSlot + k);
    }
    Hide(win::HomozygosityScreen3, kMakeUp);
}

// Both arrays are emptied together because DropTermOnTable relies on their agreeing.
void ClearTable() {
    TutorialState& state = Tutorial();
    state.TableSolved = 0;
    state.TableSlots.fill(0);
    state.TableTermSlot.fill(0);
}

// ---- the screens ----

int Screen1() {
    const int hit = RunScreen(371, [] { Captions(371, 371, 41, 4); });
    return hit == kCancel ? kEnd : 2;
}

int Screen2(bool& cameBack) {
    const int hit = RunScreen(372, [] {
        Captions(372, 372, 41, 4);
        SetItemIndString(372, 5, win::HomozygosityScreen2, 61);
        SetItemIndString(372, 6, win::HomozygosityScreen2, 62);
        SetItemIndString(372, 7, win::HomozygosityScreen2, 71);
        SetItemIndString(372, 6, win::HomozygosityScreen2, 72);
        for (int tag = 41; tag <= 44; ++tag) Show(372, tag);
        for (int tag = 61; tag <= 86; ++tag) Show(372, tag);
    });
    if (hit == kBack) return 1;
    // Going forward from here clears the flag, so screen 3 starts with an empty table even if it
    // was last entered from screen 4.
    cameBack = false;
    return 3;
}

int Screen3(bool cameBack) {
    // Coming back from screen 4 runs window 383 in place of the table, with no set-up and no
    // ClearTable.
    if (cameBack) return RunScreen(383, [] {}) == kBack ? 2 : 4;
    const int hit = RunScreen(win::HomozygosityScreen3, [] {
        ClearTable();
        for (int tag : {kVerdict, kTick, kCross, kTray, kNext}) Hide(win::HomozygosityScreen3, tag);
        Captions(win::HomozygosityScreen3, 373, 41, 3);
    });
    return hit == kBack ? 2 : 4;
}

int Screen4(bool& cameBack) {
    const int hit = RunScreen(374, [] { Captions(374, 374, 41, 2); });
    if (hit != kBack) return 5;
    cameBack = true;
    return 3;
}

int Screen5() {
    const int hit = RunScreen(375, [] {
        Captions(375, 375, 41, 5);
        SetItemIndString(375, 6, win::HomozygosityScreen5, 90);
        SetItemIndString(375, 7, win::HomozygosityScreen5, 93);
        // Next stays hidden until CheckHomozygoteAnswer shows it after an answer; items 90 to 94
        // wait for the same call.
        Hide(375, kNext);
        for (int tag = 90; tag <= 94; ++tag) Hide(375, tag);
    });
    return hit == kBack ? 4 : 6;
}

int Screen6() {
    const int hit = RunScreen(376, [] {
        // The variable is set before it is bound, and the item is then told to show it, so the
        // screen starts at 0.01. DrawRecessiveBars later has the item read back into the same
        // variable.
        Tutorial().TutorialFrequency = 0.01;
        BindItemVariable(&Tutorial().TutorialFrequency, 376, 60, 5, true);
        Captions(376, 376, 41, 3);
        ToolboxCall(tbShowItemValue, win::HomozygosityScreen6, 0, 0, 60);
    });
    return hit == kBack ? 5 : kEnd;
}

}  // namespace

void RunHomozygosityTutorial() {
    // Kept outside the loop because it must outlive a single screen: Screen4 sets it on Back,
    // Screen2 clears it on the way forward and Screen3 acts on it.
    bool cameBack = false;
    int screen = 1;
    while (screen != kEnd) {
        switch (screen) {
            case 1:
                screen = Screen1();
                break;
            case 2:
                screen = Screen2(cameBack);
                break;
            case 3:
                screen = Screen3(cameBack);
                break;
            case 4:
                screen = Screen4(cameBack);
                break;
            case 5:
                screen = Screen5();
                break;
            default:
                screen = Screen6();
                break;
        }
    }
}

void DropTableTerm() {
    if (Tutorial().TableSolved) return;
    const int hit = ToolboxGlobals.ItemHit;
    // Tags 61..68 become terms 1..8; kFirstTerm itself lies one below the first term.
    if (hit > kFirstTerm && hit <= kFirstTerm + kTableTerms)
        DragTerm(hit - kFirstTerm);
    else if (hit == kMakeUp)
        MakeUpTable();
}

void CheckHomozygoteAnswer() {
    const int hit = ToolboxGlobals.ItemHit;
    if (hit < 43 || hit > 45) return;
    ToolboxCall(tbGetItem, win::HomozygosityScreen5, 0, 0, 44);
    // The hit only tells that one of the three buttons was pressed; the verdict comes from item
    // 44, found just above.
    const bool right =
        ToolboxGlobals.ItemIndex != 0 && GetCtlValue(ToolboxGlobals.ItemIndex) == GetCtlMax(0);
    if (right) {
        Show(375, 90);
        Show(375, 91);
    } else {
        for (int tag = 92; tag <= 94; ++tag) Show(375, tag);
    }
    // With all three disabled, a second answer cannot add the other set of verdict items to the
    // one already shown.
    for (int tag = 43; tag <= 45; ++tag)
        ToolboxCall(tbDisableItem, win::HomozygosityScreen5, 0, 0, tag);
    Show(375, kNext);
}

void DrawRecessiveBars() {
    if (ToolboxGlobals.ItemHit != 950) return;
    // Brings the typed entry into TutorialFrequency, which Screen6 bound to item 60, before the
    // chart is computed from it.
    ToolboxCall(tbReadItemValue, win::HomozygosityScreen6, 0, 0, 60);
    // A frequency below 0 (an empty entry reads as one) or above 1 gets no chart.
    const auto bars = RecessiveBarsFor(Tutorial().TutorialFrequency);
    if (!bars) return;

    BeginFormItemPicture(win::HomozygosityScreen6, 70);
    // Copied at once, because the bars and labels are all placed relative to it while further
    // toolbox calls are made.
    const Rect chart = ToolboxGlobals.ItemRect;
    EraseRect(chart);
    const Rect bar1 = GeneralBar(chart, *bars);
    const Rect bar2 = CousinBar(chart, *bars);
    for (auto [bar, colour] : {std::pair{bar1, 205}, std::pair{bar2, 409}}) {
        ForeColor(colour);
        FillRect(bar, kSolidPattern);
        ForeColor(33);
        FrameRect(bar);
    }
    // The labels keep to plain 10-point Arial whatever text style was left in force.
    const TextStyle style = CurrentTextStyle;
    const std::int32_t size = CurrentTextSize;
    TextFont(4);
    TextSize(12);
    TextFace(0);
    for (auto [bar, value] : {std::pair{bar1, bars->general}, std::pair{bar2, bars->cousin}}) {
        const Point at = BarLabelPoint(bar, bars->decimals);
        MoveTo(at.h, at.v);
        // NumtoS works from TheReal and leaves its text in TheText, so setting, converting and
        // drawing must keep this order for each label.
        ToolboxGlobals.TheReal = value;
        ToolboxCall(NumtoS, 0, 5, 0, bars->decimals);
        DrawString(ToolboxGlobals.TheText);
    }
    // Puts back the style and size saved above, so that the label settings do not carry over into
    // later drawing.
    CurrentTextStyle = style;
    CurrentTextSize = size;
    EndFormItemPicture(win::HomozygosityScreen6, 70, true);
}

}  // namespace tvl
