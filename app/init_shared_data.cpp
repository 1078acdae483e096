// Start values of the shared store.
#include "app/init_shared_data.h"

#include "pedigree/help_choice.h"
#include "state/menu_tags.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"

namespace tvl {

namespace {

// ---- colour tables (16-bit channels; -1 is full intensity) ----

constexpr RGBColor NamedColourStart[] = {
    {-16000, 0, 0},           {0, 0, 0},          {10000, -16000, 10000},
    {0, 0, -16000},           {-1, 16000, 16000}, {32000, 32000, -1},
    {-1, -1, 32000},          {16000, -1, 16000}, {16000, 16000, -1},
    {-16000, -16000, -16000},
};

// Channels above 32767 are written as negative 16-bit numbers: -32001 stands for 65536 - 32001 =
// 33535.
constexpr RGBColor FounderColourStart[] = {
    {-1, 0, 0},
    {-32001, 0, -32001},
    {0, 0, -1},
    {0, -1, 0},
    {0, -32000, 0},
    {0, -1, -1},
    {32000, 0, 0},
    {-15000, -15000, 0},
    {32000, 32000, -1},
    {32000, 32000, 0},
    {0, 0, 0},
    {0, 0, 0},
    {32000, 32000, 32000},
    {32000, 32000, 32000},
};

void InitColours(ColourData& colours) {
    // Both tables are filled from index 1. The ten named colours take places 1 to 10 and the
    // fourteen founder colours 1 to 14, so the arrays need one element more than that.
    int k = 1;
    for (const RGBColor& c : NamedColourStart) colours.NamedColours[k++] = c;
    k = 1;
    for (const RGBColor& c : FounderColourStart) {
        colours.ColourTable[k] = c;
        // A second copy, so that the start colours stay known when ColourTable changes.
        colours.DefaultColours[k] = c;
        ++k;
    }
}

// Stage 0 means that no study runs, and individual 0 that none is chosen, since numbering starts
// at 1. The command dispatcher tests for these values.
void InitStudyState(StudyState& study) {
    study.SharingStage = 0;
    study.PairFirst = study.PairSecond = 0;
    study.InbreedingStage = 0;
    study.InbreedingIndividual = 0;
    study.IntroShownCount = 0;
    study.PathListOpen = 0;
    study.TourRelationship = 0;
    study.TermWindowShown = study.TermWindowOpen = study.AnswerWindowOpen = 0;
    study.UseCoancestry = 0;
    study.PairUsesCoancestry = 0;
    study.MarkedIndividual.fill(0);
}

void InitSimulation(SimulationState& sim) {
    sim.GameteRowDrawn = 0;
    for (auto& row : sim.DimUnit) row.fill(0);
    sim.FavourIdentity = 1;
    sim.BlinkPhase = 0;
    sim.MultipleChromosomes = 1;
    sim.HaploDiploidyMode = 0;
    sim.NoOffspringClicks.fill(0);
    // Derived from the two model flags, so it must follow their assignments; with the start values
    // the call gets true, false, false.
    sim.ChromosomeCount =
        ChromosomeCountFor(sim.MultipleChromosomes == 1, sim.HaploDiploidyMode == 1, false);
    sim.SuppressRepaint = 0;
}

// ---- main window ----

void DisableMenuItem(std::int32_t tag) {
    ToolboxCall(tbMenuItem, 0, tag, 2, 0);
}

// The study shapes, the cut marker, unused pictures and the letters stay
// hidden until a pedigree or a study shows them.
void HideStartItems() {
    for (std::int32_t tag = 777; tag <= 780; ++tag) HideMainItem(tag);
    for (std::int32_t tag : {291, 292}) HideMainItem(tag);
    for (std::int32_t tag = 301; tag <= 307; ++tag) HideMainItem(tag);
    for (std::int32_t tag = 401; tag <= 425; ++tag) HideMainItem(tag);
}

}  // namespace

void InitSharedDataValues(SharedDataRecord& data) {
    // Lies outside the statuses 0 to 5 that the end of editing distinguishes, so a pedigree not
    // yet analysed matches none of them.
    data.Pedigree.PedigreeStatus = -1;
    InitColours(data.Colours);
    InitStudyState(data.Study);
    InitSimulation(data.Simulation);
    data.Editor.CutSelectionFirst = data.Editor.CutSelectionSecond = 0;
    data.Editor.ToolPaletteOpen = 0;
    data.Editor.EditingPedigree = 0;
    data.Editor.CanvasAddsIndividuals = 0;
    data.Pedigree.SelfingPedigree = 0;
    data.Pedigree.PedigreeChanged = data.Pedigree.PedigreeEdited = 0;
    data.Tutorials.TutorialSeen = 0;
    data.App.SimulationHelpPending = 1;
    data.App.EditorHelpPending = 1;
    // The program starts in simulation mode, which makes SetModeMenus show the simulation menu.
    data.App.SimulationMode = 1;
}

void InitSharedData() {
    // The values come first; the steps after it act on items of the main window.
    InitSharedDataValues(SharedData);
    DisableMenuItem(menu::Undo);
    DisableMenuItem(menu::Cut);
    HideStartItems();
    DisableMenuItem(menu::SavePedigree);
    // Texts 1 and 3 are the captions at rest. When a study starts, the dispatcher puts text 2 on
    // button 910 and text 4 on the inbreeding menu item.
    SetItemIndString(201, 1, ToolboxProgram.MainWindowId, 910);  // "Study gene sharing"
    SetItemIndString(201, 3, ToolboxProgram.MainWindowId, 920);  // "Study inbreeding"
}

}  // namespace tvl
