// Founder genotypes and colours: clicks on individuals in a simulation, and gamete making.
#include "studies/founder_genotypes.h"

#include "pedigree/command_menus.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_procedures.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "studies/founder_sets.h"
#include "studies/gamete_drawing.h"
#include "studies/gamete_formation.h"
#include "studies/tour.h"
#include "toolbox/item_steps.h"
#include "toolbox/random.h"
#include "toolbox/time_input.h"

namespace tvl {

namespace {

// Turns a click on an individual into either founder sets or a gamete dragged to an offspring.
// SimulationIndividualClick obtains a plan, carries out one of the two, and then checks whether
// every set is filled, which opens the studies. Clicks only draw, copy and mark sets, so
// AssignFounderColours must have numbered their units beforehand. The clicked individual is read
// from ItemHit, and a finished gamete passes to the drag through the shared simulation state.
constexpr std::int32_t SharingButton = 910, InbreedingButton = 920;
constexpr std::int32_t HandCursor = 1011;
constexpr std::int32_t CompletionDelayTicks = 30;

// May fall outside the pedigree, so the caller checks the range before using it as an index.
std::int32_t ClickedIndividual() {
    return ToolboxGlobals.ItemHit - SymbolItemBase;
}

void CopyFirstSetIntoSecond(std::int32_t i) {
    SimulationState& sim = SharedData.Simulation;
    sim.ChromosomeSets[i][2] = sim.ChromosomeSets[i][1];
}

void GiveFounderSets(std::int32_t i, const FounderClickPlan& plan) {
    SimulationState& sim = SharedData.Simulation;
    for (std::int32_t s = 1; s <= 2; ++s) {
        if (!plan.gives[s]) continue;
        if (plan.draws[s]) DrawIndividualGenotype(i, s);
        sim.SetPresent[i][s] = 1;
        // The plan may give set 1 alone, when the parent behind set 2 is in the pedigree. The copy
        // then marks set 2 present as well, so one click completes the male.
        if (s == 1 && plan.copiesFirstSet) {
            CopyFirstSetIntoSecond(i);
            sim.SetPresent[i][2] = 1;
        }
    }
    if (plan.enablesNewSimulation) EnableMenuItem(menu::NewSimulation, true);
}

// Every set filled: the studies open up, gametes lose their bias, and the first-cousin
// pedigree offers its tour once.
void OpenStudiesWhenComplete() {
    // The count has to come first, as EmptySetCount is tested straight after it.
    CountGeneSets();
    if (SharedData.Simulation.EmptySetCount != 0) return;
    Delay(CompletionDelayTicks, FinalTicks);
    ShowMainItem(SharingButton);
    ShowMainItem(InbreedingButton);
    EnableStudyItems(true);
    SharedData.Simulation.FavourIdentity = 0;
    const PedigreeData& ped = SharedData.Pedigree;
    // This point is reached again after later clicks on a filled pedigree, so TourOffered must be
    // tested along with the other conditions.
    if (SharedData.Simulation.HaploDiploidyMode == 0 && ped.CousinPedigree == 1 &&
        ped.PedigreeEdited == 0 && SharedData.Study.TourOffered == 0)
        StartRelationshipTour();
}

}  // namespace

// ---- founder sets ----

void AssignFounderColours() {
    SimulationState& sim = SharedData.Simulation;
    const PedigreeData& ped = SharedData.Pedigree;
    const FounderSetNumbers numbers = NumberFounderSets(ped);
    for (std::int32_t i = 1; i <= ped.IndividualCount; ++i) {
        if (!IsFounder(ped, i)) continue;
        // Every unit of a set starts with the same identity number, so a unit passed on in a
        // gamete still tells which founder set it came from.
        for (std::int32_t s = 1; s <= 2; ++s) sim.ChromosomeSets[i][s].fill(numbers.identity[i][s]);
    }
    sim.FounderSetColour = numbers.colourOfIdentity;
    if (sim.HaploDiploidyMode == 0) return;
    // Must follow the numbering above: a founder male numbered 3 and 4 ends with 3 in both sets.
    for (std::int32_t i = 1; i <= ped.IndividualCount; ++i)
        if (ped.IndividualSex[i] == Male) CopyFirstSetIntoSecond(i);
}

// ---- clicks ----

void SimulationIndividualClick() {
    const std::int32_t i = ClickedIndividual();
    if (i < 1 || i > SharedData.Pedigree.IndividualCount) return;
    const SimulationState& sim = SharedData.Simulation;
    // SuppressRepaint is 1 while DragGamete runs, so a click arriving then cannot start a second
    // gamete.
    const FounderClickPlan plan =
        PlanIndividualClick(SharedData.Pedigree, sim.SetPresent, sim.HaploDiploidyMode == 1,
                            sim.SuppressRepaint == 1, i);
    if (plan.makesGamete) {
        MakeGamete();
    } else {
        GiveFounderSets(i, plan);
        DrawPedigreeThumbnail();
        if (plan.message != 0) AlertIndString(301, plan.message, 2);
    }
    // Runs after both branches, because a dropped gamete can fill the last empty set just as a
    // founder click can.
    OpenStudiesWhenComplete();
}

// ---- gametes ----

void MakeGamete() {
    SimulationState& sim = SharedData.Simulation;
    const PedigreeData& ped = SharedData.Pedigree;
    const std::int32_t tag = ToolboxGlobals.ItemHit;
    const std::int32_t p = tag - SymbolItemBase;
    // Checked again because this function reads ItemHit for itself and can be called directly.
    if (p < 1 || p > ped.IndividualCount) return;
    SharedData.Editor.CurrentIndividual = p;

    const GameteSource source{ped,
                              sim.ChromosomeSets,
                              sim.SetPresent,
                              sim.MultipleChromosomes == 1,
                              sim.ChromosomeCount,
                              sim.FavourIdentity == 1,
                              ped.CousinPedigree == 1};
    const Gamete gamete = FormGamete(source, p, [] { return RandomValue(); });
    if (gamete.outcome == GameteOutcome::SetsMissing) return;
    // The counter belongs to this parent and rises on each refusal, even for one without
    // offspring, who gets no alert. With offspring, the first refusal makes it 1 and the second
    // makes it 2, which shows the message.
    if (gamete.outcome == GameteOutcome::NoReceiver) {
        // The first refusal passes silently: it may be a slip of the mouse.
        if (++sim.NoOffspringClicks[p] > 1 && ped.offnum[p] > 0) AlertIndString(301, 10, 2);
        return;
    }
    ToolboxCall(tbSetCursor, HandCursor);
    // DragGamete receives only the tag and reads the units, letter and origin from the shared
    // state, so all three must be set before the call.
    sim.GameteUnits = gamete.units;
    sim.SexChromosomeOfGamete = gamete.letter;
    const Rect& box = ped.IndividualBox[p];
    const bool haploidMale = sim.HaploDiploidyMode == 1 && ped.IndividualSex[p] == Male;
    // For a box at left 100, top 50 the origin is (101, 78), or (101, 88) for a haploid male;
    // StartDrag shifts his gamete rectangle by the same 10.
    sim.GameteOrigin = Point{box.left + 1, box.top + 28 + (haploidMale ? 10 : 0)};
    DragGamete(tag);
}

}  // namespace tvl
