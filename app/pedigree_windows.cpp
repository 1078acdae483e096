// The pedigree set-up on the program's windows, the showing of a pedigree for the mode, and
// the clearing of the pedigree.
#include "app/pedigree_windows.h"

#include "app/main_window.h"
#include "app/modes_help.h"
#include "app/startup.h"
#include "pedigree/command_menus.h"
#include "pedigree/cut_undo.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_editor.h"
#include "pedigree/pedigree_notices.h"
#include "pedigree/pedigree_procedures.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "studies/calculation_procedures.h"
#include "studies/founder_genotypes.h"
#include "studies/study_state.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/time_input.h"
#include "toolbox/toolbox_call.h"
#include "toolbox/toolbox_globals.h"
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

constexpr std::int32_t HelpButton = 900, SharingButton = 910, InbreedingButton = 920,
                       EditButton = 930;

constexpr std::int32_t HelpDelayTicks = 30;
constexpr std::int32_t AddFemaleTool = 1, AdjustTool = 4;

std::int32_t MainWindow() {
    return ToolboxProgram.MainWindowId;
}

void WaitThenShowHelp(byte& pending) {
    if (!pending) return;
    std::int32_t final = 0;
    Delay(HelpDelayTicks, final);
    ShowContextHelp();
    pending = 0;
}

// ---- menus and buttons of a pedigree just set up ----

void SetFileMenuForMode() {
    const bool simulation = SharedData.App.SimulationMode;
    const bool modeSwitchAllowed = !SharedData.Pedigree.SelfingPedigree;
    EnableMenuItem(menu::SavePedigree, false);
    CheckMenuItem(menu::SimulationMode, simulation);
    CheckMenuItem(menu::CalculationMode, !simulation);
    EnableMenuItem(menu::CalculationMode, modeSwitchAllowed);
    EnableMenuItem(menu::SimulationMode, modeSwitchAllowed);
    EnableMenuItem(menu::Colour, simulation);
    SetModeMenus();
    ShowMainItem(HelpButton);
    HideMainItem(SharingButton);
    HideMainItem(InbreedingButton);
}

void SetSimulationMenus() {
    SimulationState& sim = SharedData.Simulation;
    SharedData.Pedigree.StudyMenusHeld = 1;
    CheckMenuItem(menu::MultipleChromosomes, sim.MultipleChromosomes);
    CheckMenuItem(menu::SingleChromosome, !sim.MultipleChromosomes);
    for (std::int32_t tag : {menu::EditPedigree, menu::StudySharing, menu::StudyInbreeding,
                             menu::NewPedigree, menu::NewSimulation})
        EnableMenuItem(tag, false);
    EnableMenuItem(menu::HaploDiploidy, !SharedData.Pedigree.SelfingPedigree);
    WaitThenShowHelp(SharedData.App.SimulationHelpPending);
}

void StartNewPedigree() {
    EnterEditMode(AddFemaleTool);
    SharedData.Editor.CanvasAddsIndividuals = 1;
    WaitThenShowHelp(SharedData.App.EditorHelpPending);
}

// Studies need two individuals and no line of eight ancestors (status 1 to 4); a pedigree
// of status 4 or 5 is told why and given its own menus.
void SetCalculationButtons() {
    SpreadMainButtons(4);
    SetItemIndString(201, 19, MainWindow(), EditButton);  // "Edit pedigree"
    ShowMainItem(EditButton);
    const std::int32_t status = SharedData.Pedigree.PedigreeStatus;
    if (status >= 4) {
        ReportPedigreeLimits();
        return;
    }
    const bool studiable = StudiesPossible(status);
    EnableMenuItem(menu::StudySharing, studiable);
    EnableMenuItem(menu::StudyInbreeding, studiable);
    if (!studiable) return;
    ShowMainItem(SharingButton);
    ShowMainItem(InbreedingButton);
}

void ShowThumbnail() {
    PedigreeData& ped = SharedData.Pedigree;
    if (LayOutGenerations(ped.AlternateBox, ThumbnailLayout) == LayoutResult::Done)
        DrawPedigreeThumbnail();
}

}  // namespace

// ---- window steps of the set-up ----

void ProgramPedigreeWindows::RunChooser() {
    ChoosePedigree();
}

void ProgramPedigreeWindows::DrawDescentLines() {
    tvl::DrawDescentLines();
}

bool ProgramPedigreeWindows::ConfirmQuitPedigree() {
    ConfirmByText(303, 7);  // "Are you sure that you want to quit current pedigree?"
    return SharedData.App.ProceedFlag != 0;
}

std::optional<std::string> ProgramPedigreeWindows::ChooseFileToOpen() {
    ToolboxCall(tbGetFile);
    if (!ToolboxGlobals.FileChosen) return std::nullopt;
    return ToolboxGlobals.TheFileName;
}

void ProgramPedigreeWindows::ShowRefusedFile() {
    ToolboxCall(tbGetIndString, 303, 6);  // "Sorry.  Not a valid pedigree file."
    ToolboxCall(tbStopAlert);
}

void ProgramPedigreeWindows::ShowUnreadableFile() {
    ToolboxGlobals.TheText = "The pedigree could not be opened: the file cannot be read.";
    ToolboxCall(tbStopAlert);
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
    for (std::int32_t i = 1; i <= count; ++i) HideMainItem(LetterItemBase + i);
    if (SharedData.Editor.EditingPedigree) {
        SharedData.Editor.EditingPedigree = 0;
        ToolboxCall(tbHideWindow, win::ToolPalette);
    }
    if (SharedData.Study.PathListOpen) ToolboxCall(tbHideWindow, win::PathList);
    EnableMenuItem(menu::Guide, false);
    ped.IndividualCount = 0;
    SharedData.Editor.numindivlines = 0;
    // The chromosome sets are gone, so their transfers can no longer be taken back.
    SharedData.Simulation.TransferCount = 0;
    EnableMenuItem(menu::Undo, false);
    for (std::int32_t tag : {910, 920, 930}) HideMainItem(tag);
    ClearDrawingArea();
}

// The old pedigree's picture goes before its fields are replaced; ClearPedigree hides its
// symbols, letters and buttons.
void ProgramPedigreeWindows::ClearPedigree() {
    HideMainItem(ThumbnailItem);
    HideMainItem(DrawingAreaItem);
    tvl::ClearPedigree();
    CancelPendingCut();
}

void ProgramPedigreeWindows::ShowPedigree(int choice) {
    if (choice == SavedFileChoice) OpenToolPalette(AdjustTool);
    // Analysed as it was put in place; its letters go beside the symbols.
    LabelIndividuals(false);
    ShowPedigreeForMode();
    SetFileMenuForMode();
    if (SharedData.App.SimulationMode)
        SetSimulationMenus();
    else if (choice == NewPedigreeChoice)
        StartNewPedigree();
    else
        SetCalculationButtons();
}

// ---- procedures ----

void SetUpPedigree(bool askChoice) {
    ProgramPedigreeWindows windows;
    SetUpPedigreeWith(SharedData, windows, askChoice, ProgramText, ProgramRandomValue);
}

void ShowPedigreeForMode() {
    PedigreeData& ped = SharedData.Pedigree;
    if (!SharedData.App.SimulationMode) {
        RedrawIndividualSymbols();
        AssignFounderColours();
        tvl::DrawDescentLines();
        if (ped.GenerationsConsistent) ShowThumbnail();
        return;
    }
    if (ped.PedigreeStatus != 2 && ped.PedigreeStatus != 3) {
        // Simulation cannot lay this pedigree out: no calculation-mode symbol stays on the screen
        // without its lines. Calculation mode shows them again where they were.
        for (std::int32_t i = 1; i <= ped.IndividualCount; ++i) HideMainItem(SymbolItemBase + i);
        return;
    }
    KeepCalculationBoxes(ped);
    LayOutGenerations(ped.IndividualBox, SimulationLayout);
    KeepMainButtonsBelowSymbols();
    RedrawIndividualSymbols();
    if (ped.CousinPedigree) ComputeInbreedingTerms();
    AssignFounderColours();
    tvl::DrawDescentLines();
    ShowThumbnail();
}

}  // namespace tvl
