// Cutting the selection and taking back the last step.
#include "pedigree/cut_undo.h"

#include <algorithm>

#include "pedigree/command_menus.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_editing_core.h"
#include "pedigree/pedigree_editor.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"

namespace tvl {

namespace {

// Removes the selected individual or descent line, or reverses the latest transfer or edit step,
// and updates the pedigree data, the symbol items and the Cut and Undo menu items together.
// CutSelection chooses by the two selection fields in SharedData.Editor, where 0 means nothing
// selected; UndoLastStep chooses by the program mode. A completed cut clears the selection and
// calls MarkStructuralEdit, while CancelPendingCut drops the selection and leaves the pedigree
// alone.
std::int32_t MainId() {
    return ToolboxProgram.MainWindowId;
}

void SetSymbolTag(std::int32_t from, std::int32_t to) {
    ToolboxCall(tbGetItem, MainId(), 0, 0, from);
    if (ToolboxGlobals.ItemIndex != 0) ToolboxCall(tbSetItemTag, 0, to);
}

// Each symbol keeps its picture and place: the hidden item of x and the item of n swap Tags.
void SwapSymbolTags(std::int32_t x, std::int32_t n) {
    // The bare SymbolItemBase is a parking tag, so the two items never carry the same tag at once.
    // For x = 3 and n = 7, item 3 is parked, item 7 becomes 3, and the parked item becomes 7.
    SetSymbolTag(SymbolItemBase + x, SymbolItemBase);
    SetSymbolTag(SymbolItemBase + n, SymbolItemBase + x);
    SetSymbolTag(SymbolItemBase, SymbolItemBase + n);
}

void CutIndividual(std::int32_t x) {
    PedigreeData& ped = SharedData.Pedigree;
    // Read before CutIndividualLinks changes the pedigree, so the swap below works with the
    // highest number from before the cut.
    const std::int32_t n = ped.IndividualCount;
    if (!IsIndividualOf(ped, x)) return;
    FreeCutMarker(781);
    EnableMenuItem(menu::Undo, false);
    EnableMenuItem(menu::Cut, false);
    MarkStructuralEdit();
    HideMainItem(SymbolItemBase + x);
    CutIndividualLinks(ped, x);
    if (x < n) SwapSymbolTags(x, n);
    SharedData.Editor.CutSelectionFirst = 0;
}

void CutDescentLine(std::int32_t first, std::int32_t second) {
    PedigreeData& ped = SharedData.Pedigree;
    EditorState& editor = SharedData.Editor;
    // If either end is no individual, nothing is cut, but the markers and the selection are still
    // cleared below.
    if (IsIndividualOf(ped, first) && IsIndividualOf(ped, second)) {
        std::int32_t p = 0, c = 0;
        OrderDescentLine(ped, first, second, p, c);
        CutDescentLink(ped, p, c);
    }
    EnableMenuItem(menu::Cut, false);
    FreeCutMarker(781);
    FreeCutMarker(782);
    editor.CutSelectionFirst = 0;
    editor.CutSelectionSecond = 0;
    MarkStructuralEdit();
}

// ---- undo ----

void UndoTransfer() {
    SimulationState& sim = SharedData.Simulation;
    const std::int32_t t = sim.TransferCount;
    if (t < 1 || t > MaxTransfers) return;
    const std::int32_t c = sim.TransferChild[t];
    const std::int32_t s = sim.TransferSet[t];
    // The count drops before the record is checked, so an unusable record is used up and cannot
    // block the next undo.
    sim.TransferCount = t - 1;
    if (sim.TransferCount == 0) EnableMenuItem(menu::Undo, false);
    if (!IsIndividualOf(SharedData.Pedigree, c) || (s != 1 && s != 2)) return;
    sim.SetPresent[c][s] = 0;
    // A male under haplo-diploidy has a single set, so both of his flags are cleared; 3 - s is the
    // other set, 1 for 2 and 2 for 1.
    if (sim.HaploDiploidyMode && SharedData.Pedigree.IndividualSex[c] == Male)
        sim.SetPresent[c][3 - s] = 0;
    if (sim.SetPresent[c][3 - s])
        DrawIndividualGenotype(c, 3 - s);
    else
        DrawIndividualSymbol(c);
    DrawPedigreeThumbnail();
    // A set is empty again: no study until it is filled.
    HideMainItem(910);
    HideMainItem(920);
    EnableStudyItems(false);
}

void UndoDescentLine(std::int32_t p, std::int32_t c) {
    PedigreeData& ped = SharedData.Pedigree;
    if (!IsIndividualOf(ped, p) || !IsIndividualOf(ped, c)) return;
    const std::int32_t slot = SlotOfSex(ped.IndividualSex[p]);
    if (slot != 0) ped.IndividualParents[c][slot] = 0;
    if (ped.offnum[p] > 0) {
        // Drops the newest entry of the parent's list without comparing it with c, so steps must
        // be taken back in reverse order. The cap keeps the write inside the list when offnum is
        // above MaxOffspring.
        ped.IndividualOffspring[p][std::min<int>(ped.offnum[p], MaxOffspring)] = 0;
        ped.offnum[p] -= 1;
    } else {
        ToolboxGlobals.TheText = "offnum[pend[numindivlines, 1]] =0 !?";
        ToolboxCall(tbNoteAlert);
    }
}

// Only the highest number can be taken back; its box stays until the number is used again.
void UndoAddedIndividual(std::int32_t i) {
    PedigreeData& ped = SharedData.Pedigree;
    if (i != ped.IndividualCount || i < 1) return;
    HideMainItem(SymbolItemBase + i);
    ped.IndividualSex[i] = NoSex;
    ped.IndividualCount = i - 1;
}

void UndoEditStep() {
    EditorState& editor = SharedData.Editor;
    EditStep step;
    if (!PopEditStep(editor, step)) return;
    if (step.kind == DescentLineStep)
        UndoDescentLine(step.parent, step.child);
    else
        UndoAddedIndividual(step.individual);
    // The caption describes the step that is now on top: kind 1 takes string 3, and with no step
    // left string 6 is shown and the item is disabled.
    const byte last = LastEditStepKind(editor);
    CaptionMenuItem(menu::Undo, 321, last == 0 ? 6 : last + 2);
    EnableMenuItem(menu::Undo, last != 0);
    RedrawDescentLines();
}

}  // namespace

void CutSelection() {
    const EditorState& editor = SharedData.Editor;
    // A first selection alone means an individual, both together a descent line. The numbers go by
    // value, because the cuts reset these fields while they run.
    if (editor.CutSelectionFirst > 0 && editor.CutSelectionSecond == 0)
        CutIndividual(editor.CutSelectionFirst);
    else if (editor.CutSelectionFirst > 0)
        CutDescentLine(editor.CutSelectionFirst, editor.CutSelectionSecond);
    RedrawDescentLines();
}

// The editor's steps are taken back only inside the editor: outside it the pedigree has
// been analysed, and a change would go unnoticed by the studies.
void UndoLastStep() {
    if (SharedData.App.SimulationMode == 1)
        UndoTransfer();
    else if (SharedData.Editor.EditingPedigree == 1)
        UndoEditStep();
}

void CancelPendingCut() {
    EditorState& editor = SharedData.Editor;
    if (editor.CutSelectionFirst > 0) {
        editor.CutSelectionFirst = 0;
        ToolboxCall(tbDisposeItem, ToolboxProgram.MainWindowId, 0, 0, 781);
        EnableMenuItem(menu::Cut, false);
    }
    if (editor.CutSelectionSecond > 0) {
        editor.CutSelectionSecond = 0;
        ToolboxCall(tbDisposeItem, ToolboxProgram.MainWindowId, 0, 0, 782);
        EnableMenuItem(menu::Cut, false);
    }
}

}  // namespace tvl
