// The pedigree editor: tool palette 211, adding individuals and lines, selecting for a cut.
#include "pedigree/pedigree_editor.h"

#include <algorithm>
#include <vector>

#include "pedigree/cut_undo.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_editing_core.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/mouse_loop.h"
#include "toolbox/offscreen.h"
#include "toolbox/time_input.h"
#include "toolbox/window_ids.h"
#include "toolbox/window_places.h"

namespace tvl {

namespace {

// The item that NewMarker clones for each cut marker.
constexpr std::int32_t kMarkerTemplate = 780;
// The first marker belongs to CutSelectionFirst and the second to CutSelectionSecond;
// DeselectIndividual keeps that pairing when the first one is dropped.
constexpr std::int32_t kFirstMarker = 781;
constexpr std::int32_t kSecondMarker = 782;
constexpr std::int32_t kBlobCursor = 1012;
constexpr std::int32_t kMoveCursor = 1013;

EditorState& Editor() {
    return SharedData.Editor;
}

PedigreeData& Ped() {
    return SharedData.Pedigree;
}

std::int32_t MainId() {
    return ToolboxProgram.MainWindowId;
}

// The answer is left in ToolboxGlobals, where callers read ItemIndex, ItemVisible or ItemRect.
// They take ItemIndex 0 to mean that there is no such item. Read the result before the next
// lookup.
void FindMainItem(std::int32_t tag) {
    ToolboxCall(tbGetItem, MainId(), 0, 0, tag);
}

std::int32_t MidX(const Rect& r) {
    return (r.left + r.right) / 2;
}

// ---- tool images ----

void ShowTool(std::int32_t tool, bool highlighted) {
    // Each tool has two images, 310 + tool plain and 314 + tool highlighted, of which one is
    // shown. Highlighting tool 2 shows 316 and hides 312.
    ShowItem(win::ToolPalette, (highlighted ? 314 : 310) + tool);
    HideItem(win::ToolPalette, (highlighted ? 310 : 314) + tool);
}

void HighlightOnly(std::int32_t tool) {
    // Images and EditorTools flags are set together, so at most one tool is on afterwards.
    for (std::int32_t i = 1; i <= 4; ++i) {
        ShowTool(i, i == tool);
        Editor().EditorTools[i] = i == tool ? 1 : 0;
    }
}

std::int32_t HighlightedTool() {
    // Stays 0 when no tool is on.
    std::int32_t tool = 0;
    for (std::int32_t i = 1; i <= 4; ++i)
        if (Editor().EditorTools[i]) tool = i;
    return tool;
}

// ---- undo item and the marks of an edit ----

void OfferUndo(std::int32_t kind) {
    // The step kind picks the caption from text list 321: 1 gives text 3 and 2 gives text 4.
    CaptionMenuItem(menu::Undo, 321, kind + 2);
    EnableMenuItem(menu::Undo, true);
}

// The steps before a move or a first selection can no longer be taken back.
void ForgetEditSteps() {
    // A zero count is enough to empty the list, since PopEditStep and LastEditStepKind go by the
    // count alone.
    Editor().numindivlines = 0;
    CaptionMenuItem(menu::Undo, 321, 6);
    EnableMenuItem(menu::Undo, false);
}

// Commands stay blocked while the loop runs, however it is left.
struct MouseLoopScope {
    MouseLoopScope() { BeginMouseLoop(); }
    ~MouseLoopScope() { EndMouseLoop(); }
    MouseLoopScope(const MouseLoopScope&) = delete;
    MouseLoopScope& operator=(const MouseLoopScope&) = delete;
};

// ---- window pictures for the drags ----

GWorldPtr SaveWindowPicture() {
    const Rect port = Rect{0, 0, ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight};
    GWorldPtr world = nullptr;
    // On failure the caller gets null and the drag goes on without a saved picture:
    // RestoreWindowPicture then does nothing. A picture that is returned belongs to the caller,
    // who must dispose of it.
    if (NewGWorld(world, 0, port) != 1) return nullptr;
    CopyBits(ToolboxGlobals.ThePort, world, port, port, 0);
    return world;
}

void RestoreWindowPicture(GWorldPtr world, const Rect& r) {
    if (world) CopyBits(world, ToolboxGlobals.ThePort, r, r, 0);
}

Rect SpannedRect(Point a, Point b) {
    Rect r;
    // Pt2Rect puts the corners in order, so the line may run in any direction. The margin of 3
    // keeps an upright or level line from giving an empty rectangle: (100, 50) to (100, 90)
    // becomes 97 to 103 across and 47 to 93 down.
    Pt2Rect(a, b, r);
    InsetRect(r, -3, -3);
    return r;
}

// ---- the descent-line drag ----

// Window 290 with its text 290/k: 1 or 2 a parent of that sex already there, 3 a line to an
// ancestor.
void ShowLineRefused(std::int32_t k) {
    ToolboxCall(tbOpenWindow, -win::RefusedLine, 0);
    SetItemIndString(290, k, win::RefusedLine, 41);
    ToolboxCall(tbModalDialog, win::RefusedLine);
    ToolboxCall(tbDisposeWindow, win::RefusedLine);
}

void LinkDroppedLine(std::int32_t parent, Point drop, std::int32_t parentBottom) {
    PedigreeData& ped = Ped();
    const std::int32_t child = DescentLineTarget(ped, drop, parentBottom);
    // A line dropped on no individual below the parent is simply discarded.
    if (child == 0) return;
    switch (LinkDescent(ped, parent, child)) {
        case LinkOutcome::SlotTaken:
            // The taken slot is the one of the parent's sex, so the sex value 1 or 2 is also the
            // number of the text.
            ShowLineRefused(ped.IndividualSex[parent]);
            return;
        case LinkOutcome::OwnAncestor:
            ShowLineRefused(3);
            return;
        case LinkOutcome::Linked:
            DrawDescentLine(parent, child, RecordLineStyle);
            MarkStructuralEdit();
            return;
        // NotLinkable and ParentFull end here without a message.
        default:
            return;
    }
}

void DragDescentLine(std::int32_t parent) {
    const Rect& box = Ped().IndividualBox[parent];
    // The line starts at the middle of the symbol's bottom edge. S.v is also passed on as the
    // parent's bottom when the drop is resolved.
    const Point S{MidX(box), box.bottom};
    SharedData.Simulation.SuppressRepaint = 1;
    FindMainItem(DrawingAreaItem);
    Point prev;
    GetMouse(prev);
    // Saved before the first sketch, so copying from it wipes a sketched line.
    GWorldPtr world = SaveWindowPicture();
    ToolboxCall(tbSetCursor, kBlobCursor);
    MouseIsDown = 1;
    {
        MouseLoopScope loop;
        while (MouseLoopGoesOn()) {
            Point m;
            GetMouse(m);
            // Nothing is redrawn while the pointer rests. After a move, the old line is wiped
            // before the new one is drawn, and prev then records where the visible line ends.
            if (m != prev) {
                RestoreWindowPicture(world, SpannedRect(S, prev));
                SketchLine(S, m, 1, true);
                prev = m;
            }
            LetMessagesRun();
        }
    }
    // The drop point is read again because the pointer may have moved since the last pass. The
    // wipe below still uses prev, the end of the line that is actually on the window.
    Point last;
    GetMouse(last);
    MouseIsDown = 0;
    RestoreWindowPicture(world, SpannedRect(S, prev));
    if (world) DisposeGWorld(world);
    // Repainting is allowed again before the drop is resolved, since a refusal opens a modal
    // window.
    SharedData.Simulation.SuppressRepaint = 0;
    ToolboxCall(tbSetCursor, 0);
    LinkDroppedLine(parent, last, S.v);
    RedrawDescentLines();
}

// ---- moving an individual ----

// The frame at R and the lines from it to the individual's relatives, over the window.
void DrawMovingOutline(const Rect& R) {
    // The relatives' places come from the pedigree, but the individual's own comes from R, because
    // its stored box is not updated until the drag ends.
    const PedigreeData& ped = Ped();
    const std::int32_t i = Editor().CurrentIndividual;
    SketchFrame(R, ped.IndividualSex[i] == Female, 2, true);
    for (int k = 1; k <= std::min<int>(ped.offnum[i], MaxOffspring); ++k) {
        if (!IsIndividualOf(ped, ped.IndividualOffspring[i][k])) continue;
        const Rect& c = ped.IndividualBox[ped.IndividualOffspring[i][k]];
        SketchLine({MidX(R), R.bottom - 1}, {MidX(c), c.top + 1}, 1, true);
    }
    for (int s = 1; s <= 2; ++s) {
        const std::int32_t q = ped.IndividualParents[i][s];
        if (!IsIndividualOf(ped, q)) continue;
        const Rect& b = ped.IndividualBox[q];
        SketchLine({MidX(R), R.top + 1}, {MidX(b), b.bottom - 1}, 1, true);
    }
}

void MoveLimits() {
    // The relatives stay put during a drag, so working out the limits once before the loop is
    // enough.
    const MoveBounds bounds = MoveLimitsOf(Ped(), Editor().CurrentIndividual);
    Editor().MoveLimitTop = bounds.limitTop;
    Editor().MoveLimitBottom = bounds.limitBottom;
}

// Offsets R by the pointer's move unless that carries it across a limit; a refused step
// leaves prev as it was, so the box catches up when the pointer comes back.
void StepMove(Rect& R, Rect& oldR, Point& prev, Point m, const MoveBounds& bounds, const Rect& area,
              const std::vector<Rect>& buttons, GWorldPtr world) {
    // The step is tried on a copy, so a refusal leaves R unchanged.
    Rect moved = R;
    OffsetRect(moved, m.h - prev.h, m.v - prev.v);
    // With R.bottom 132, a limit of 140 and prev.v 100, a pointer at 110 would give 142 and is
    // refused. At 106 the offset is still counted from 100, which gives 138 and is accepted.
    if (!MoveAllowed(moved, bounds, area, buttons)) return;
    R = moved;
    // The outline on the window still stands at oldR, so that area is restored before the new
    // outline is drawn.
    RestoreWindowPicture(world, MoveRefreshRectOf(Ped(), Editor().CurrentIndividual, oldR));
    DrawMovingOutline(R);
    prev = m;
    oldR = R;
}

// The individual leaves its place while it moves: its symbol is hidden and the area is drawn
// without its lines before the window's picture is kept, so the old place shows nothing of it.
void MoveIndividual() {
    const std::int32_t i = Editor().CurrentIndividual;
    const Rect area = MainClientArea();
    // Collected before the drawing area is looked up, because ShownCommandButtons makes lookups of
    // its own and would replace the found item.
    const std::vector<Rect> buttons = ShownCommandButtons();
    FindMainItem(DrawingAreaItem);
    SharedData.Simulation.SuppressRepaint = 1;
    MouseIsDown = 1;
    Point prev;
    GetMouse(prev);
    // R is the working position; the stored box keeps the old place until the loop has ended.
    Rect R = Ped().IndividualBox[i];
    Rect oldR = R;
    HideMainItem(SymbolItemBase + i);
    RedrawDescentLines(i);
    ToolboxCall(tbUpdateWindow);
    GWorldPtr world = SaveWindowPicture();
    ToolboxCall(tbSetCursor, kMoveCursor);
    DrawMovingOutline(R);
    MoveLimits();
    const MoveBounds bounds{Editor().MoveLimitTop, Editor().MoveLimitBottom};
    {
        MouseLoopScope loop;
        while (MouseLoopGoesOn()) {
            Point m;
            GetMouse(m);
            if (m != prev) StepMove(R, oldR, prev, m, bounds, area, buttons, world);
            LetMessagesRun();
        }
    }
    MouseIsDown = 0;
    Ped().IndividualBox[i] = R;
    if (world) DisposeGWorld(world);
    SharedData.Simulation.SuppressRepaint = 0;
    ToolboxCall(tbSetCursor, 0);
    // The symbol is looked up afresh, as other lookups have run since the drag began. It is moved
    // while hidden and shown only at its new place.
    FindMainItem(SymbolItemBase + i);
    if (ToolboxGlobals.ItemIndex != 0) {
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, R.left, R.top);
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 1, R.left, R.top);
    }
    ShowMainItem(SymbolItemBase + i);
    // Called without an individual this time, so the lines left out during the drag are drawn
    // again.
    RedrawDescentLines();
}

void AdjustIndividual() {
    MoveIndividual();
    // A move changes no links, so MarkStructuralEdit is not called and the pedigree can still
    // count as the first-cousin one. The undo steps are dropped even if the box ends where it
    // began.
    Ped().PedigreeChanged = 1;
    ForgetEditSteps();
}

// ---- the cut selection ----

void PlaceMarker(std::int32_t tag, const Rect& rect) {
    FindMainItem(tag);
    if (ToolboxGlobals.ItemIndex == 0) return;
    // The marker sits 12 in from the symbol's corner: a symbol at 100, 100 gets its marker at 112,
    // 112.
    ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 1, rect.left + 12, rect.top + 12);
    ShowMainItem(tag);
}

void NewMarker(std::int32_t tag, const Rect& rect) {
    ToolboxCall(tbSetTemplateItem, MainId(), 0, 0, kMarkerTemplate);
    ToolboxCall(tbCloneItem);
    // The clone must have its tag before PlaceMarker runs, because that finds the item by tag.
    ToolboxCall(tbSetItemTag, 0, tag);
    PlaceMarker(tag, rect);
}

bool IsParentOf(std::int32_t p, std::int32_t c) {
    const std::int32_t slot = SlotOfSex(Ped().IndividualSex[p]);
    // Checks only the slot of p's own sex; a p without a sex is nobody's parent.
    return slot != 0 && Ped().IndividualParents[c][slot] == p;
}

void SelectForCut(const Rect& rect) {
    EditorState& editor = Editor();
    const std::int32_t x = editor.CurrentIndividual;
    const std::int32_t F = editor.CutSelectionFirst;
    // The selection has three states: none, one, or a parent and offspring pair.
    // CutSelectionSecond is set only while CutSelectionFirst is, and the Cut caption is text 1 of
    // list 321 for one individual and text 2 for a pair.
    if (F == 0) {
        NewMarker(kFirstMarker, rect);
        editor.CutSelectionFirst = x;
        ForgetEditSteps();
        CaptionMenuItem(menu::Cut, 321, 1);
        EnableMenuItem(menu::Cut, true);
    } else if (editor.CutSelectionSecond == 0) {
        // A second click on the only selected individual clears the selection, which leaves
        // nothing to cut.
        if (x == F) {
            FreeCutMarker(kFirstMarker);
            editor.CutSelectionFirst = 0;
            EnableMenuItem(menu::Cut, false);
        } else if (IsParentOf(x, F) || IsParentOf(F, x)) {
            NewMarker(kSecondMarker, rect);
            editor.CutSelectionSecond = x;
            CaptionMenuItem(menu::Cut, 321, 2);
            EnableMenuItem(menu::Cut, true);
        } else {
            // An unrelated individual replaces the selected one: the same marker moves over and
            // the menu item stays as it is.
            PlaceMarker(kFirstMarker, rect);
            editor.CutSelectionFirst = x;
        }
    } else {
        // With a pair selected, a click on either one drops it. A click on a third individual
        // changes nothing, because DeselectIndividual matches neither.
        DeselectIndividual(x);
    }
}

}  // namespace

std::vector<Rect> ShownCommandButtons() {
    std::vector<Rect> shown;
    for (std::int32_t tag : {900, 910, 920, 930}) {
        FindMainItem(tag);
        // A missing or hidden button does not restrict moves. The rectangle is copied at once
        // because the next lookup overwrites it.
        if (ToolboxGlobals.ItemIndex != 0 && ToolboxGlobals.ItemVisible != 0)
            shown.push_back(ToolboxGlobals.ItemRect);
    }
    return shown;
}

// ---- marks of an edit ----

// The pedigree is no longer the stored first-cousin pedigree, whose numbers the guided tour
// relies on, and the thumbnail no longer shows it.
void MarkStructuralEdit() {
    PedigreeData& ped = Ped();
    ped.PedigreeChanged = 1;
    ped.PedigreeEdited = 1;
    ped.CousinPedigree = 0;
    EnableMenuItem(menu::Guide, false);
    HideMainItem(ThumbnailItem);
}

void FreeCutMarker(std::int32_t tag) {
    // Only the marker item is disposed of; the caller must update the selection fields itself.
    ToolboxCall(tbDisposeItem, MainId(), 0, 0, tag);
}

// ---- the tool palette ----

void OpenToolPalette(std::int32_t tool) {
    if (tool < 1 || tool > 4) return;
    // The window is opened once; later calls only place it again and change the tool.
    if (Editor().ToolPaletteOpen == 0) {
        ToolboxCall(tbOpenWindow, win::ToolPalette, 2);
        ToolboxCall(tbHideWindow, win::ToolPalette);
        Editor().ToolPaletteOpen = 1;
    }
    // Over the drawing area's corner, where it leaves the menu bar free.
    PlaceAtClientCorner(win::ToolPalette, MainId());
    HighlightOnly(tool);
    EnableMenuItem(menu::SavePedigree, false);
}

void SetToolState(std::int32_t k) {
    if (k >= 1 && k <= 4) {
        // A tool that is already on is not redrawn, but a pending cut is cancelled either way,
        // since cut selection works with no tool on.
        if (!Editor().EditorTools[k]) HighlightOnly(k);
        CancelPendingCut();
    } else if (k >= 5 && k <= 8 && Editor().EditorTools[k - 4]) {
        Editor().EditorTools[k - 4] = 0;
        ShowTool(k - 4, false);
    }
}

// ---- clicks ----

void AddIndividual() {
    PedigreeData& ped = Ped();
    FindMainItem(DrawingAreaItem);
    Point p;
    GetMouse(p);
    // Anything but tool 1 gives a male, so this must be called with tool 1 or 2 on.
    const std::int32_t sex = Editor().EditorTools[1] ? Female : Male;
    // Checked before any change, so a full pedigree is left as it was.
    if (ped.IndividualCount >= MaxIndividuals) {
        AlertIndString(994, 2, 4);
        return;
    }
    // Numbers run from 1 to the count without gaps, which CutIndividualLinks preserves, so the
    // next number is free.
    const std::int32_t n = ped.IndividualCount + 1;
    ped.IndividualCount = n;
    ped.IndividualSex[n] = static_cast<byte>(sex);
    // The sex value serves directly as the step kind, so Female and Male must keep matching
    // FemaleAddedStep and MaleAddedStep.
    RecordEditStep(Editor(), {static_cast<byte>(sex), n, 0, 0});
    OfferUndo(sex);
    // A 32 by 32 box centred on the pointer: a click at 200, 150 gives {184, 134, 216, 166}.
    ped.IndividualBox[n] = Rect{p.h - 16, p.v - 16, p.h + 16, p.v + 16};
    FindMainItem(SymbolItemBase + n);
    if (ToolboxGlobals.ItemIndex != 0) {
        ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, p.h - 16, p.v - 16);
        ToolboxCall(tbSizeItem, ToolboxGlobals.ItemIndex, 0, 32, 32);
        DrawIndividualSymbol(n);
    }
    Editor().CurrentIndividual = n;
    MarkStructuralEdit();
}

void EditorIndividualClick() {
    // The symbol's tag is SymbolItemBase plus the individual's number. Any other item gives a
    // number outside the pedigree and is ignored.
    const std::int32_t p = ToolboxGlobals.ItemHit - SymbolItemBase;
    if (!IsIndividualOf(Ped(), p)) return;
    Editor().CurrentIndividual = p;
    const EditorState& editor = Editor();
    if (editor.EditorTools[3]) {
        DragDescentLine(p);
    } else if (editor.EditorTools[4]) {
        AdjustIndividual();
    } else if (editor.EditorTools[1] || editor.EditorTools[2]) {
        // A click on an existing symbol with an adding tool switches to the move tool and starts a
        // move instead of adding another individual.
        SetToolState(4);
        AdjustIndividual();
    } else {
        SelectForCut(Ped().IndividualBox[p]);
    }
}

void EditorDoubleClick(const Rect& r) {
    const std::int32_t tool = HighlightedTool();
    // The test matters: with no tool on, 0 + 4 would be the code that turns tool 4 on.
    if (tool > 0) SetToolState(tool + 4);
    // SelectForCut takes the individual from CurrentIndividual, not from r, so that field must
    // already name the symbol that r belongs to.
    SelectForCut(r);
}

void DeselectIndividual(std::int32_t individual) {
    EditorState& editor = Editor();
    // A single selection is left alone here; SelectForCut clears that one itself.
    if (editor.CutSelectionSecond == 0) return;
    if (individual == editor.CutSelectionFirst) {
        // The first marker is freed before the second takes over its tag, so that two items never
        // share it. The remaining individual then becomes the first selection, with its marker
        // still in place.
        FreeCutMarker(kFirstMarker);
        FindMainItem(kSecondMarker);
        if (ToolboxGlobals.ItemIndex != 0) ToolboxCall(tbSetItemTag, 0, kFirstMarker);
        editor.CutSelectionFirst = editor.CutSelectionSecond;
        editor.CutSelectionSecond = 0;
        CaptionMenuItem(menu::Cut, 321, 1);
    } else if (individual == editor.CutSelectionSecond) {
        FreeCutMarker(kSecondMarker);
        editor.CutSelectionSecond = 0;
        CaptionMenuItem(menu::Cut, 321, 1);
    }
}

}  // namespace tvl
