// The switches between modes (chromosome model, haplo-diploidy, the editor) and the context
// help, which restart simulations and end studies.
#include "app/modes_help.h"

#include "app/main_window.h"
#include "pedigree/command_menus.h"
#include "pedigree/help_choice.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_editor.h"
#include "pedigree/pedigree_procedures.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "studies/founder_genotypes.h"
#include "studies/study_state.h"
#include "studies/tracing_view.h"
#include "toolbox/drawing.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

// Buttons of the help window and of the main window.
constexpr std::int32_t kColoursButton = 870, kModelButton = 890;
constexpr std::int32_t kSharingButton = 910, kInbreedingButton = 920, kEditButton = 930;

std::int32_t MainWindow() {
    return ToolboxProgram.MainWindowId;
}

// Opens a modal window hidden; false when the program has no such window.
bool OpenModalWindow(std::int32_t window) {
    // The 0 opens the window hidden, as HiddenMode does in startup.cpp, so callers can set texts
    // and hide items before the modal run shows it.
    ToolboxCall(tbOpenWindow, -window, 0);
    // Success is judged by looking the window up afterwards, not by a result of the call; callers
    // give up at once on false, before touching its items.
    return FindWindow(window) != nullptr;
}

void ShowOrHideItem(std::int32_t window, std::int32_t tag, bool show) {
    if (show)
        ShowItem(window, tag);
    else
        HideItem(window, tag);
}

// ---- restarting the simulation ----

// Every chromosome set becomes empty: the founders must be filled in again, so no
// transfer can be taken back and no study can start.
void RestartSimulation() {
    // Ending a study can redraw lines, so it comes before ClearDrawingArea, which wipes whatever
    // it leaves on the screen.
    EndRunningStudy();
    // Individuals are numbered from 1, and the loop clears the slots up to MaxIndividuals, not
    // just those of the current pedigree.
    for (int i = 1; i <= MaxIndividuals; ++i) SharedData.Simulation.SetPresent[i] = {};
    // The count and the Undo item go together: with the sets gone, a transfer left in the count
    // would refer to a set that no longer exists.
    SharedData.Simulation.TransferCount = 0;
    EnableMenuItem(menu::Undo, false);
    if (SharedData.Study.PathListOpen) ToolboxCall(tbHideWindow, win::PathList);
    ClearDrawingArea();
    RedrawIndividualSymbols();
    DrawDescentLines();
    for (std::int32_t tag : {kSharingButton, kInbreedingButton, kEditButton})
        HideItem(MainWindow(), tag);
    EnableStudyItems(false);
    DrawPedigreeThumbnail();
}

// Brings the check marks and the chromosome count into line with the mode flags. It changes
// neither flag, so it must run after they have their new values.
void ApplyChromosomeModel() {
    SimulationState& sim = SharedData.Simulation;
    CheckMenuItem(menu::MultipleChromosomes, sim.MultipleChromosomes == 1);
    CheckMenuItem(menu::SingleChromosome, sim.MultipleChromosomes == 0);
    sim.ChromosomeCount =
        ChromosomeCountFor(sim.MultipleChromosomes == 1, sim.HaploDiploidyMode == 1,
                           SharedData.Pedigree.SelfingPedigree == 1);
}

// ---- haplo-diploidy ----

void TurnHaploDiploidyOff() {
    // ConfirmByText answers through ProceedFlag. On 0 nothing has been changed yet, so
    // haplo-diploidy simply stays on.
    ConfirmByText(301, 17);
    if (SharedData.App.ProceedFlag == 0) return;
    SimulationState& sim = SharedData.Simulation;
    EnableMenuItem(menu::CalculationMode, true);
    EnableMenuItem(menu::SimulationMode, true);
    CheckMenuItem(menu::HaploDiploidy, false);
    sim.HaploDiploidyMode = 0;
    // This count serves the steps up to SetChromosomeModel(false), which works it out anew from
    // the flags through ApplyChromosomeModel. The mode flag must therefore already be 0 here.
    if (sim.MultipleChromosomes == 1) sim.ChromosomeCount = 23;
    AssignFounderColours();
    // With false there is no question and no change of model, but the simulation restarts even
    // when no founder has been filled in.
    SetChromosomeModel(false);
}

// The notice of window 421 shows its haplo-diploidy picture alone, with OK and Cancel.
std::int32_t AskHaploDiploidyNotice() {
    // 0 is no button's tag, so the caller takes a window that did not open as a refusal.
    if (!OpenModalWindow(win::Information)) return 0;
    SetItemText(win::Information, 40, 344);
    SetItemIndString(301, 16, win::Information, 41);
    for (std::int32_t tag : {51, 52, 54, 64}) HideItem(win::Information, tag);
    ShowItem(win::Information, 55);
    ShowItem(win::Information, 990);
    return RunModalAndRelease(win::Information);
}

void TurnHaploDiploidyOn() {
    // 1000 is the OK button; with another hit the mode, the menus and the simulation stay as they
    // were.
    if (AskHaploDiploidyNotice() != 1000) return;
    SimulationState& sim = SharedData.Simulation;
    sim.HaploDiploidyMode = 1;
    if (sim.MultipleChromosomes == 1) sim.ChromosomeCount = 20;
    AssignFounderColours();
    SetChromosomeModel(false);
    // Calculation and simulation mode cannot be chosen from the menu while haplo-diploidy is on;
    // TurnHaploDiploidyOff enables both items again.
    EnableMenuItem(menu::CalculationMode, false);
    EnableMenuItem(menu::SimulationMode, false);
    CheckMenuItem(menu::HaploDiploidy, true);
}

// ---- the editor ----

// The editor's own steps can be taken back again once it is open.
void OfferEditorUndo() {
    const EditorState& editor = SharedData.Editor;
    if (editor.numindivlines < 1) return;
    // The latest step is the entry at numindivlines, counted from 1, and its kind picks the
    // caption from string list 321: kind 1 gives string 3.
    CaptionMenuItem(menu::Undo, 321, editor.EditUndoKind[editor.numindivlines] + 2);
    EnableMenuItem(menu::Undo, true);
}

// ---- context help ----

HelpState CurrentHelpState() {
    HelpState state;
    state.simulation = SharedData.App.SimulationMode == 1;
    if (state.simulation) {
        // The three counts are brought up to date by this call, so it must come before they are
        // read.
        CountGeneSets();
        state.founderSets = SharedData.Simulation.FounderSetCount;
        state.inheritedSets = SharedData.Simulation.InheritedSetCount;
        state.emptySets = SharedData.Simulation.EmptySetCount;
    }
    state.editing = SharedData.Editor.EditingPedigree == 1;
    state.sharingStage = SharedData.Study.SharingStage;
    state.inbreedingStage = SharedData.Study.InbreedingStage;
    state.multipleChromosomes = SharedData.Simulation.MultipleChromosomes == 1;
    state.haploDiploidy = SharedData.Simulation.HaploDiploidyMode == 1;
    return state;
}

// Window 314 stays open while its "More" buttons show their notes over it.
void ShowEditorHelp() {
    if (!OpenModalWindow(win::EditorHelp)) return;
    SetItemIndString(314, 8, win::EditorHelp, 61);
    SetItemIndString(314, 8, win::EditorHelp, 62);
    // Hits below 900, such as the "More" buttons 61 and 62, run the dialog again; a hit of 900 or
    // above ends it. The lookup also ends the loop if the window has gone meanwhile, and then
    // there is nothing left to dispose of.
    do {
        ToolboxCall(tbModalDialog, win::EditorHelp);
    } while (ToolboxGlobals.ItemHit < 900 && FindWindow(win::EditorHelp));
    if (FindWindow(win::EditorHelp)) ToolboxCall(tbDisposeWindow, win::EditorHelp);
}

// The word "colours", each letter in the colour of founder 1 to 7.
void ShowColourLegend() {
    if (!OpenModalWindow(win::ColourLegend)) return;
    SetItemText(win::ColourLegend, 40, 333);
    SetItemIndString(311, 11, win::ColourLegend, 60);
    // Items 61 to 70 take strings 1 to 10 of list 311 and stand 8 apart at height 15: item 61 at
    // 87, item 70 at 159.
    for (std::int32_t i = 1; i <= 10; ++i) {
        SetItemIndString(311, i, win::ColourLegend, 60 + i);
        int index = 0;
        // The toolbox calls below need the item's index, not its tag; a letter whose item is not
        // found is passed over.
        if (!SearchItem(win::ColourLegend, 60 + i, &index)) continue;
        ToolboxCall(tbMoveItem, index, 0, 8 * i + 79, 15);
        // The colour is handed over in the global TheRGB, so it must be set before tbSetItemColor
        // is called.
        ToolboxGlobals.TheRGB = SharedData.Colours.ColourTable[i];
        ToolboxCall(tbSetItemColor, index, 0, 2);
    }
    RunModalAndRelease(win::ColourLegend);
}

void ShowHelpText(const HelpChoice& choice) {
    if (!OpenModalWindow(win::ContextHelp)) return;
    ShowOrHideItem(win::ContextHelp, kColoursButton, choice.offersColours);
    if (choice.offersModelSwitch) {
        SetItemIndString(310, choice.modelButtonCaption, win::ContextHelp, kModelButton);
        ShowItem(win::ContextHelp, kModelButton);
    } else {
        HideItem(win::ContextHelp, kModelButton);
    }
    SetItemText(win::ContextHelp, 40, choice.text);
    // The help window is released before the hit is acted on, so the question or the colour legend
    // opens after it has gone.
    const std::int32_t hit = RunModalAndRelease(win::ContextHelp);
    if (hit == kModelButton) SetChromosomeModel(true);
    if (hit == kColoursButton) ShowColourLegend();
}

}  // namespace

// ---- chromosome model and haplo-diploidy ----

void SetChromosomeModel(bool toggle) {
    SimulationState& sim = SharedData.Simulation;
    // A command that does not ask for the other model ends here, before ProceedFlag or the
    // simulation is touched.
    if (toggle && !AsksOtherModel(ToolboxGlobals.CommandTag, ToolboxGlobals.ItemHit,
                                  sim.MultipleChromosomes == 1))
        return;
    // Stays 1 when no question is needed, so that an earlier refusal is not mistaken for an answer
    // to this command.
    SharedData.App.ProceedFlag = 1;
    CountGeneSets();
    const bool genotypesExist = sim.FounderSetCount > 0;
    if (genotypesExist && toggle) {
        ConfirmByText(312, 33);
        if (SharedData.App.ProceedFlag == 0) return;
    }
    // Switching models with no founder sets needs no restart: just the flag, check marks and count
    // change. A call with false restarts in either case.
    if (genotypesExist || !toggle) RestartSimulation();
    // Swaps 0 and 1, so the flag must hold no other value.
    if (toggle) sim.MultipleChromosomes = 1 - sim.MultipleChromosomes;
    ApplyChromosomeModel();
}

void ToggleHaploDiploidy() {
    if (SharedData.Simulation.HaploDiploidyMode == 1)
        TurnHaploDiploidyOff();
    else
        TurnHaploDiploidyOn();
}

// ---- the editor ----

void EnterEditMode(std::int32_t tool) {
    OpenToolPalette(tool);
    ToolboxCall(tbShowWindow, win::ToolPalette);
    SharedData.Editor.EditingPedigree = 1;
    HideItem(MainWindow(), ThumbnailItem);
    // String 20 captions both this button and the menu item below; SetCalculationButtons puts
    // string 19 back when a pedigree is set up.
    SetItemIndString(201, 20, MainWindow(), kEditButton);
    ShowItem(MainWindow(), kEditButton);
    HideItem(MainWindow(), kSharingButton);
    HideItem(MainWindow(), kInbreedingButton);
    // Room is kept for four buttons although two are hidden, so the edit button stands where
    // SetCalculationButtons puts it.
    SpreadMainButtons(4);
    CaptionMenuItem(menu::EditPedigree, 201, 20);
    DisableCommandMenus();
    // This and OfferEditorUndo follow DisableCommandMenus, which could otherwise switch their
    // items off again.
    EnableMenuItem(menu::EditPedigree, true);
    OfferEditorUndo();
}

// ---- context help ----

void ShowContextHelp() {
    const HelpChoice choice = ChooseHelp(CurrentHelpState());
    if (choice.editorHelp)
        ShowEditorHelp();
    else
        ShowHelpText(choice);
    // Runs after either kind of help, even if its window could not be opened.
    DrawDescentLines();
}

void ShowEditorNote() {
    // Kept now because the note's own modal run overwrites ItemHit.
    const std::int32_t moreButton = ToolboxGlobals.ItemHit;
    if (!OpenModalWindow(win::EditorNote)) return;
    SetItemIndString(314, EditorToolNote(SharedData.Editor.EditorTools), win::EditorNote, 41);
    // Button 61 gives string 14 of list 314, button 62 string 15.
    SetItemIndString(314, moreButton - 47, win::EditorNote, 42);
    RunModalAndRelease(win::EditorNote);
    // The help window under the note is still running: the note's OK does not end it.
    ToolboxGlobals.ItemHit = moreButton;
}

void ExplainPathList() {
    if (OpenModalWindow(win::Message)) {
        SetItemText(win::Message, 40, 491);
        RunModalAndRelease(win::Message);
    }
    // The view is redrawn whether or not the message could be shown.
    RedrawTracingView();
}

}  // namespace tvl
