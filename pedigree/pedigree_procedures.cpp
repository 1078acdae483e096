// The program's pedigree procedures on the shared store.
#include "pedigree/pedigree_procedures.h"

#include <algorithm>
#include <memory>

#include "pedigree/pedigree_analysis.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/stored_pedigrees.h"
#include "state/shared_data.h"
#include "toolbox/random.h"
#include "toolbox/string_table.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

namespace {

// Joins the pedigree cores, which work on a PedigreeData handed to them, to the program's shared
// store and toolbox. Each procedure passes SharedData.Pedigree or a scratch pedigree to a core,
// then stores the result or turns it into toolbox calls. The letter labels depend on ReadingRank
// and IndividualBox, so both must be up to date before letters are placed.
constexpr int kLastLetteredRank = 25;

// Letter label of reading rank r (Tag 400 + r) beside the symbol's bottom
// right; ranks above 25 have no label and the search finds none.
void PlaceLetter(const PedigreeData& ped, int i, bool show) {
    const std::int32_t window = ToolboxProgram.MainWindowId;
    const std::int32_t tag = LetterItemBase + ped.ReadingRank[i];
    ToolboxCall(tbGetItem, window, 0, 0, tag);
    // The lookup answers through ToolboxGlobals, and index 0 means there is no such item, so
    // nothing is moved or shown.
    if (ToolboxGlobals.ItemIndex == 0) return;
    const Rect& box = ped.IndividualBox[i];
    // A symbol box with right 100 and bottom 60 puts its letter at 103, 42.
    ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, box.right + 3, box.bottom - 18);
    if (show) ToolboxCall(tbShowItem, window, 0, 0, tag);
}

void PlaceLetters(bool show) {
    const PedigreeData& ped = SharedData.Pedigree;
    for (int i = 1; i <= ped.IndividualCount; ++i) PlaceLetter(ped, i, show);
}

void StopAlertIndString(std::int32_t group, std::int32_t index) {
    ToolboxCall(tbGetIndString, group, index);
    ToolboxCall(tbStopAlert);
}

}  // namespace

// ---- analysis ----

void AnalysePedigree() {
    AnalysePedigreeData(SharedData.Pedigree);
    if (SharedData.Pedigree.IndividualCount >= 2) PlaceLetters(false);
}

void LabelIndividuals(bool show) {
    if (SharedData.Pedigree.IndividualCount < 2) return;
    IndividualList order;
    // The order goes into a local list that is dropped; the call is made for the ranks it leaves
    // in the pedigree, which PlaceLetters reads next.
    ComputeReadingOrder(SharedData.Pedigree, order);
    PlaceLetters(show);
}

void HideLetters() {
    // Works by rank, not by individual, so ReadingRank is not needed: 30 individuals hide letters
    // 1 to 25, 4 hide 1 to 4, and an empty pedigree hides none.
    const int last = std::min(SharedData.Pedigree.IndividualCount, kLastLetteredRank);
    for (int r = 1; r <= last; ++r)
        ToolboxCall(tbHideItem, ToolboxProgram.MainWindowId, 0, 0, LetterItemBase + r);
}

void CountGeneSets() {
    GeneSetCounts counts =
        CountPedigreeGeneSets(SharedData.Pedigree, SharedData.Simulation.SetPresent);
    // The three totals are a snapshot of SetPresent and the pedigree's links; after either
    // changes, they stay as they are until this runs again.
    SharedData.Simulation.FounderSetCount = counts.founder;
    SharedData.Simulation.InheritedSetCount = counts.inherited;
    SharedData.Simulation.EmptySetCount = counts.empty;
}

// ---- stored pedigrees and the first-cousin pedigree ----

std::string ProgramText(int group, int index) {
    return GetIndString(group, index);
}

std::int32_t ProgramRandomValue() {
    return RandomValue();
}

PedigreeFault LoadStoredPedigree(int k) {
    // Reading writes the count and individuals as it goes, before a later fault can turn up, so it
    // works on a scratch pedigree.
    auto chosen = std::make_unique<PedigreeData>();
    PedigreeFault fault = LoadStoredPedigreeInto(ProgramText, k, ProgramRandomValue, *chosen);
    if (fault == PedigreeFault::None) TakePedigree(*chosen, SharedData.Pedigree);
    return fault;
}

// ---- generation layout ----

LayoutResult LayOutGenerations(Array1<Rect, MaxIndividuals>& boxes, LayoutMode mode) {
    LayoutFrame frame{ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight, {}};
    ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, ThumbnailItem);
    // The thumbnail's rectangle comes back in the shared ItemRect, so it is copied out directly
    // after the lookup that filled it.
    frame.Thumbnail = ToolboxGlobals.ItemRect;
    const LayoutResult result = LayOutGenerationsIn(SharedData.Pedigree, boxes, mode, frame);
    // The error box is shown here, and the caller still gets BeyondLimits as the result.
    if (result == LayoutResult::BeyondLimits) StopAlertIndString(312, 30);
    return result;
}

}  // namespace tvl
