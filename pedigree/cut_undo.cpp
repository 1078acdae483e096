// Cutting the selection, taking back the last step, and clearing the pedigree.
#include "pedigree/cut_undo.h"

#include <algorithm>

#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_editing_core.h"
#include "pedigree/pedigree_editor.h"
#include "state/shared_data.h"
#include "studies/study_state.h"
#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"

namespace tvl {

namespace {

constexpr std::int32_t kUndoItem = 170;
constexpr std::int32_t kCutItem = 171;
constexpr std::int32_t kGuideItem = 146;

std::int32_t MainId() {
    return ToolboxProgram.MainWindowId;
}

void SetSymbolTag(std::int32_t from, std::int32_t to) {
    ToolboxCall(tbGetItem, MainId(), 0, 0, from);
    if (ToolboxGlobals.ItemIndex != 0) ToolboxCall(tbSetItemTag, 0, to);
}

// Each symbol keeps its picture and place: the hidden item of x and the item of n swap Tags.
void SwapSymbolTags(std::int32_t x, std::int32_t n) {
    SetSymbolTag(SymbolItemBase + x, SymbolItemBase);
    SetSymbolTag(SymbolItemBase + n, SymbolItemBase + x);
    SetSymbolTag(SymbolItemBase, SymbolItemBase + n);
}

void CutIndividual(std::int32_t x) {
    PedigreeData& ped = SharedData.Pedigree;
    const std::int32_t n = ped.IndividualCount;
    if (!IsIndividualOf(ped, x)) return;
    FreeCutMarker(781);
    EnableMenuItem(kUndoItem, false);
    EnableMenuItem(kCutItem, false);
    MarkStructuralEdit();
    HideMainItem(SymbolItemBase + x);
    CutIndividualLinks(ped, x);
    if (x < n) SwapSymbolTags(x, n);
    SharedData.Editor.CutSelectionFirst = 0;
}

void CutDescentLine(std::int32_t first, std::int32_t second) {
    PedigreeData& ped = SharedData.Pedigree;
    EditorState& editor = SharedData.Editor;
    if (IsIndividualOf(ped, first) && IsIndividualOf(ped, second)) {
        std::int32_t p = 0, c = 0;
        OrderDescentLine(ped, first, second, p, c);
        CutDescentLink(ped, p, c);
    }
    EnableMenuItem(kCutItem, false);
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
    sim.TransferCount = t - 1;
    if (sim.TransferCount == 0) EnableMenuItem(kUndoItem, false);
    if (!IsIndividualOf(SharedData.Pedigree, c) || (s != 1 && s != 2)) return;
    sim.SetPresent[c][s] = 0;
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
    EnableMenuItem(143, false);
    EnableMenuItem(144, false);
}

void UndoDescentLine(std::int32_t p, std::int32_t c) {
    PedigreeData& ped = SharedData.Pedigree;
    if (!IsIndividualOf(ped, p) || !IsIndividualOf(ped, c)) return;
    const std::int32_t slot = SlotOfSex(ped.IndividualSex[p]);
    if (slot != 0) ped.IndividualParents[c][slot] = 0;
    if (ped.offnum[p] > 0) {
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
    const byte last = LastEditStepKind(editor);
    CaptionMenuItem(kUndoItem, 321, last == 0 ? 6 : last + 2);
    EnableMenuItem(kUndoItem, last != 0);
    RedrawDescentLines();
}

}  // namespace

void CutSelection() {
    const EditorState& editor = SharedData.Editor;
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

void ClearPedigree() {
    PedigreeData& ped = SharedData.Pedigree;
    const std::int32_t count = std::min<std::int32_t>(ped.IndividualCount, MaxIndividuals);
    for (std::int32_t i = 1; i <= count; ++i) HideMainItem(SymbolItemBase + i);
    ToolboxCall(tbUpdateWindow);
    // A running study is ended while the links are still in place, since it redraws them.
    EndRunningStudy();
    // No traced pathway of the old pedigree is redrawn later.
    SharedData.Pathways.CurrentPathLength = 0;
    SharedData.Pathways.PathRowSelected = 0;
    for (std::int32_t i = 1; i <= MaxIndividuals; ++i) {
        ped.offnum[i] = 0;
        ped.IndividualOffspring[i] = {};
        ped.IndividualParents[i] = {};
        SharedData.Simulation.SetPresent[i] = {};
        ped.IndividualSex[i] = NoSex;
    }
    for (std::int32_t i = 1; i <= count; ++i) HideMainItem(400 + i);
    if (SharedData.Editor.EditingPedigree) {
        SharedData.Editor.EditingPedigree = 0;
        ToolboxCall(tbHideWindow, 211);
    }
    if (SharedData.Study.PathListOpen) ToolboxCall(tbHideWindow, 220);
    EnableMenuItem(kGuideItem, false);
    ped.IndividualCount = 0;
    SharedData.Editor.numindivlines = 0;
    // The chromosome sets are gone, so their transfers can no longer be taken back.
    SharedData.Simulation.TransferCount = 0;
    EnableMenuItem(kUndoItem, false);
    for (std::int32_t tag : {910, 920, 930}) HideMainItem(tag);
    ClearDrawingArea();
}

void EndRunningStudy() {
    if (SharedData.Study.SharingStage > 0)
        SharingStudy(0);
    else if (SharedData.Study.InbreedingStage > 0)
        InbreedingStudy(0);
}

}  // namespace tvl
