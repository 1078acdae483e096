// DoCommand: the ordered tests of a command and the sequences that they run.
#include "app/command_dispatcher.h"

#include "app/information_windows.h"
#include "app/main_window.h"
#include "app/modes_help.h"
#include "app/pedigree_windows.h"
#include "pedigree/command_menus.h"
#include "pedigree/cut_undo.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_editor.h"
#include "pedigree/pedigree_file_procedures.h"
#include "pedigree/pedigree_notices.h"
#include "pedigree/pedigree_procedures.h"
#include "pedigree/pedigree_setup.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "studies/calculation_procedures.h"
#include "studies/coefficient_entry.h"
#include "studies/colour_window.h"
#include "studies/founder_genotypes.h"
#include "studies/identity_checks.h"
#include "studies/path_list.h"
#include "studies/pathway_tracing.h"
#include "studies/study_state.h"
#include "studies/tour.h"
#include "toolbox/drawing.h"
#include "toolbox/events.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/time_input.h"
#include "toolbox/window_ids.h"
#include "tutorials/homozygosity_tutorial.h"
#include "tutorials/sharing_tutorial.h"

namespace tvl {

namespace {

// Turns one recorded user command into the calls that carry it out. DoCommand takes the tag and
// the window or menu group from ToolboxGlobals, and RunCommand compares them with an ordered list
// of tests and runs the first that holds. The handlers share SharedData: its simulation mode,
// study stages, editor flag and window flags decide what a click means at the moment. Commands
// that would discard work set ProceedFlag, may ask through ConfirmByText, and return early when
// Cancelled finds the flag at 0. InstallCommandDispatcher registers DoCommand as the procedure for
// commands.
bool Cancelled() {
    return SharedData.App.ProceedFlag == 0;
}

// ---- sequences shared by several commands ----

void LeaveEditor() {
    if (SharedData.Editor.EditingPedigree) ToolboxCall(tbHideWindow, win::ToolPalette);
    SharedData.Editor.EditingPedigree = 0;
}

// Touches only the buttons in the main window. The menu items for the same commands are switched
// separately by the callers.
void ShowCommandButtons(bool on) {
    for (int tag : {910, 920, 930}) {
        if (on)
            ShowMainItem(tag);
        else
            HideMainItem(tag);
    }
}

// Individuals are numbered from 1. The loop runs to MaxIndividuals, not IndividualCount, so that
// no set of an earlier, larger pedigree survives.
void ClearGeneSets() {
    for (int i = 1; i <= MaxIndividuals; ++i) SharedData.Simulation.SetPresent[i] = {};
}

// The window is hidden, not disposed, and PathListOpen stays set, so command 672 can show the same
// window again.
void HidePathList() {
    if (SharedData.Study.PathListOpen) ToolboxCall(tbHideWindow, win::PathList);
}

// Transfers of the chromosome sets shown so far can no longer be taken back.
void ForgetTransfers() {
    SharedData.Simulation.TransferCount = 0;
    EnableMenuItem(menu::Undo, false);
}

void ClearHintedRows() {
    SharedData.Pathways.HintedRow.fill(0);
}

// In a simulation a study or the tour starts only once every chromosome set is filled.
bool GenotypesIncomplete() {
    if (!InSimulation()) return false;
    // The count runs right before EmptySetCount is read, so that the test does not rest on an
    // older total.
    CountGeneSets();
    return SharedData.Simulation.EmptySetCount > 0;
}

// Opens a modal window hidden, lets fill its items, runs it and releases it; the hit.
template <class Fill>
std::int32_t RunModalWindow(std::int32_t window, Fill fill) {
    // The minus sign asks for the hidden opening; the later steps use the plain window number.
    ToolboxCall(tbOpenWindow, -window, 0);
    fill();
    return RunModalAndRelease(window);
}

// ---- File and Information commands ----

void ShowAbout() {
    // There are no items to fill. The window is already released when a hit of 900 leads on to the
    // description.
    if (RunModalWindow(win::About, [] {}) == 900) ShowProgramDescription();
}

void SavePedigree() {
    SavePedigreeFile();
    ToolboxCall(tbUpdateWindow);
    DrawDescentLines();
}

void NewPedigree() {
    const PedigreeData& ped = SharedData.Pedigree;
    // ConfirmByText runs only under a condition, so the flag is set here. Otherwise a 0 left by an
    // earlier Cancel would stop a command that asks nothing.
    SharedData.App.ProceedFlag = 1;
    // Any unsaved individual counts, also one without lines yet, as for Exit.
    if ((ped.PedigreeChanged == 1 && ped.IndividualCount > 0) || InSimulation()) {
        // In a simulation the question comes even for an unchanged pedigree; in calculation mode
        // it needs both an unsaved change and at least one individual.
        ConfirmByText(303, 7);
        DrawDescentLines();
    }
    if (Cancelled()) return;
    HideMainItem(ThumbnailItem);
    // These two flags describe the old pedigree. Left set, they would mislead later tests such as
    // the one for haplo-diploidy in ToSimulation.
    SharedData.Pedigree.CousinPedigree = 0;
    SharedData.Pedigree.SelfingPedigree = 0;
    ClearPedigree();
    EnterEditMode(1);
    SharedData.Editor.CanvasAddsIndividuals = 1;
    OpenToolPalette(1);
    Delay(30, FinalTicks);
    ShowContextHelp();
}

// ---- mode switches ----

void ToSimulation() {
    SharedData.App.ProceedFlag = 1;
    // Only a running study is at stake here, so with both stages at 0 the mode changes without a
    // question.
    if (SharedData.Study.SharingStage > 0 || SharedData.Study.InbreedingStage > 0)
        ConfirmByText(312, 31);
    if (Cancelled()) return;
    EndRunningStudy();
    CancelPendingCut();
    HidePathList();
    CheckMenuItem(menu::SimulationMode, true);
    CheckMenuItem(menu::CalculationMode, false);
    EnableMenuItem(menu::Colour, true);
    for (int tag : {menu::NewPedigree, menu::SavePedigree, menu::EditPedigree})
        EnableMenuItem(tag, false);
    // The menus of a pedigree set up for simulation: no study before the genotypes are complete.
    SharedData.Pedigree.StudyMenusHeld = 1;
    // SetModeMenus, called last, disables both study items again while StudyMenusHeld is set, so
    // enabling them in between would not last.
    EnableStudyItems(false);
    EnableMenuItem(menu::NewSimulation, false);
    EnableMenuItem(menu::HaploDiploidy, SharedData.Pedigree.SelfingPedigree == 0);
    ForgetTransfers();
    LeaveEditor();
    HideLetters();
    ShowCommandButtons(false);
    // Changed only after the study and the editor have been left under the old mode, and before
    // SetModeMenus, which picks the visible menu by this flag.
    SharedData.App.SimulationMode = 1;
    ClearDrawingArea();
    if (SharedData.Pedigree.IndividualCount > 0) ShowPedigreeForMode();
    SetModeMenus();
}

void ToCalculation() {
    PedigreeData& ped = SharedData.Pedigree;
    SharedData.App.ProceedFlag = 1;
    CountGeneSets();
    // One filled founder set is enough to ask, because ClearGeneSets below would empty it.
    if (SharedData.Simulation.FounderSetCount > 0) ConfirmByText(312, 32);
    if (Cancelled()) return;
    // Placed after the answer, so that Cancel leaves the boxes of the simulation as they are.
    RestoreCalculationBoxes(ped);
    EndRunningStudy();
    ClearGeneSets();
    HidePathList();
    ForgetTransfers();
    EnableMenuItem(menu::Colour, false);
    CheckMenuItem(menu::CalculationMode, true);
    CheckMenuItem(menu::SimulationMode, false);
    EnableMenuItem(menu::NewPedigree, true);
    EnableMenuItem(menu::EditPedigree, true);
    ClearDrawingArea();
    HideMainItem(ThumbnailItem);
    LeaveEditor();
    HideLetters();
    // The study buttons of the simulation give way to those that the pedigree allows here.
    ShowCommandButtons(false);
    SharedData.App.SimulationMode = 0;
    RedrawIndividualSymbols();
    DrawDescentLines();
    DrawPedigreeThumbnail();
    // The pedigree stays unsaved when it was: Save comes back for it.
    ped.PedigreeEdited = 0;
    if (ped.PedigreeChanged == 1 && SavePossible(ped.PedigreeStatus))
        EnableMenuItem(menu::SavePedigree, true);
    // One result governs both the study buttons and the study menu items, so that they agree.
    // Button 930 is shown regardless of it.
    const bool studies = StudiesPossible(SharedData.Pedigree.PedigreeStatus);
    for (int tag : {910, 920})
        if (studies) ShowMainItem(tag);
    ShowMainItem(930);
    // The four are 910, 920, 930 and 900. Hidden study buttons still take their share of the row.
    SpreadMainButtons(4);
    SetModeMenus();
    // These two calls follow SetModeMenus because it may disable both items while StudyMenusHeld
    // is set; here the pedigree's own status has the last word.
    EnableMenuItem(menu::StudySharing, studies);
    EnableMenuItem(menu::StudyInbreeding, studies);
}

void NewSimulation() {
    SharedData.App.ProceedFlag = 1;
    CountGeneSets();
    if (SharedData.Simulation.FounderSetCount > 0) ConfirmByText(312, 44);
    if (Cancelled()) return;
    EndRunningStudy();
    ClearGeneSets();
    ForgetTransfers();
    ClearDrawingArea();
    HideMainItem(ThumbnailItem);
    LeaveEditor();
    HideLetters();
    ShowPedigreeForMode();
    SharedData.Pedigree.PedigreeEdited = 0;
    ShowCommandButtons(false);
    // The sets have just been emptied, so the studies wait until they are filled again, the same
    // condition that GenotypesIncomplete tests.
    EnableStudyItems(false);
    EnableMenuItem(menu::NewSimulation, false);
}

// ---- clicks on individuals and their frames ----

void IndividualClick() {
    const StudyState& study = SharedData.Study;
    if (study.AnswerWindowOpen) return;
    // A running study takes the click before the simulation or the editor can. In calculation
    // mode, with no study and no editing, the click does nothing.
    if (study.SharingStage > 0) {
        if (InSimulation())
            SharingStudy(study.SharingStage);
        else
            CalcSharingClick(study.SharingStage);
    } else if (study.InbreedingStage > 0) {
        if (InSimulation())
            InbreedingStudy(study.InbreedingStage);
        else
            CalcInbreedingClick(study.InbreedingStage);
    } else if (InSimulation()) {
        SimulationIndividualClick();
    } else if (SharedData.Editor.EditingPedigree) {
        EditorIndividualClick();
    }
}

// Tests no stage, unlike IndividualClick: the frames 778 and 779 start hidden, and a click on one
// goes to the sharing study at its present stage.
void PairFrameClick() {
    const StudyState& study = SharedData.Study;
    if (study.AnswerWindowOpen) return;
    if (InSimulation())
        SharingStudy(study.SharingStage);
    else
        CalcSharingClick(study.SharingStage);
}

// The counterpart of PairFrameClick for the single frame 777, which belongs to the inbreeding
// study.
void IndividualFrameClick() {
    const StudyState& study = SharedData.Study;
    if (study.AnswerWindowOpen) return;
    if (InSimulation())
        InbreedingStudy(study.InbreedingStage);
    else
        CalcInbreedingClick(study.InbreedingStage);
}

// A click on a marker takes back that selection. With first = 4 and second = 7, tag 781 deselects
// 4 and tag 782 deselects 7. With second = 0 only marker 781 is in use, so it is disposed directly
// and Cut goes off, as nothing is selected any more.
void CutMarkerClick(std::int32_t t) {
    EditorState& editor = SharedData.Editor;
    if (editor.CutSelectionSecond == 0) {
        ToolboxCall(tbDisposeItem, ToolboxProgram.MainWindowId, 0, 0, 781);
        editor.CutSelectionFirst = 0;
        EnableMenuItem(menu::Cut, false);
    } else {
        DeselectIndividual(t == 781 ? editor.CutSelectionFirst : editor.CutSelectionSecond);
    }
}

// ---- the editor ----

void AskAboutUnlinkedPedigree() {
    const std::int32_t hit =
        RunModalWindow(win::UnlinkedPedigree, [] { SetItemText(win::UnlinkedPedigree, 40, 225); });
    // Hit 1000 returns to the editor with the pedigree kept. Any other hit clears the pedigree and
    // opens the set-up.
    if (hit == 1000) {
        EnterEditMode(3);
        return;
    }
    ClearPedigree();
    SharedData.Editor.CanvasAddsIndividuals = 1;
    SetUpPedigree(true);
}

// Leaves the editor first, then lets the analysed status choose what follows: set-up for 0, a
// question for 1, the studies for 2 and 3, a report for 4 and 5. Other values add nothing.
void FinishEditing() {
    PedigreeData& ped = SharedData.Pedigree;
    ToolboxCall(tbHideWindow, win::ToolPalette);
    SharedData.Editor.EditingPedigree = 0;
    CancelPendingCut();
    // The editor's steps are taken back only inside the editor.
    EnableMenuItem(menu::Undo, false);
    // The menu item and button 930 start the same command, so both get the same text.
    CaptionMenuItem(menu::EditPedigree, 201, 19);
    SetItemIndString(201, 19, ToolboxProgram.MainWindowId, 930);
    // Has to come before EnableCommandMenus and the switch, since both depend on PedigreeStatus;
    // ped is a reference and therefore shows the new value.
    AnalysePedigree();
    EnableCommandMenus();
    switch (ped.PedigreeStatus) {
        case 0:
            HideMainItem(930);
            SetUpPedigree(true);
            break;
        case 1:
            AskAboutUnlinkedPedigree();
            break;
        case 4:
        case 5:
            ReportPedigreeLimits();
            break;
        case 2:
        case 3:
            ShowMainItem(910);
            ShowMainItem(920);
            EnableMenuItem(menu::StudySharing, true);
            EnableMenuItem(menu::StudyInbreeding, true);
            // The layout works on AlternateBox, apart from the boxes in IndividualBox. Without
            // consistent generations both the layout and the thumbnail are skipped.
            if (ped.GenerationsConsistent) {
                LayOutGenerations(ped.AlternateBox, ThumbnailLayout);
                DrawPedigreeThumbnail();
            }
            SharedData.Editor.CanvasAddsIndividuals = 0;
            break;
        default:
            break;
    }
}

// The same command enters and leaves the editor; EditingPedigree tells which of the two is due.
void Editing() {
    if (SharedData.Editor.EditingPedigree == 1) {
        FinishEditing();
        return;
    }
    EnterEditMode(4);
    SharedData.Editor.CanvasAddsIndividuals = 1;
}

// A click that no command takes adds an individual while the editor adds them.
void OtherCommand() {
    const EditorState& editor = SharedData.Editor;
    if (editor.EditingPedigree == 1 && editor.CanvasAddsIndividuals == 1 &&
        (editor.EditorTools[1] || editor.EditorTools[2]))
        AddIndividual();
}

// ---- starting and finishing studies ----

void ShowSharingIntroduction() {
    const std::int32_t hit = RunModalWindow(win::SharingIntroduction, [] {
        SetItemText(win::SharingIntroduction, 40, 400);
        SetItemIndString(301, 11, win::SharingIntroduction, 41);
        SetItemIndString(201, 25, win::SharingIntroduction, 744);
    });
    // Counted whichever button closed the window, so going on to the tutorial counts as well.
    SharedData.Study.IntroShownCount += 1;
    if (hit == 744) {
        SharedData.Tutorials.TutorialWindowOpen = 0;
        ShowSharingTutorial(1);
    }
}

// Serves both to start a study and to act on a running one; stage 0 means a start. Only a start
// checks the genotypes and changes menus and buttons, while SharingStudy(0) is called in both
// cases.
void GeneSharingStudy() {
    const bool starting = SharedData.Study.SharingStage == 0;
    if (starting && GenotypesIncomplete()) return;
    if (starting) {
        ClearPathwayTables();
        DisableCommandMenus();
        CaptionMenuItem(menu::StudySharing, 201, 2);
        // Comes after DisableCommandMenus, so that the command stays available under its new
        // caption while the study runs.
        EnableMenuItem(menu::StudySharing, true);
        SharedData.Study.StudyIsInbreeding = 0;
        SetItemIndString(201, 2, ToolboxProgram.MainWindowId, 910);
        HideMainItem(920);
        HideMainItem(930);
    }
    if (SharingIntroductionDue()) ShowSharingIntroduction();
    SharingStudy(0);
    ClearHintedRows();
}

// Follows the pattern of GeneSharingStudy, without an introduction. StudyIsInbreeding = 1 later
// keeps command 652 from computing pair terms.
void InbreedingStudyCommand() {
    const bool starting = SharedData.Study.InbreedingStage == 0;
    if (starting && GenotypesIncomplete()) return;
    if (starting) {
        ClearPathwayTables();
        DisableCommandMenus();
        CaptionMenuItem(menu::StudyInbreeding, 201, 4);
        EnableMenuItem(menu::StudyInbreeding, true);
        SharedData.Study.StudyIsInbreeding = 1;
    }
    InbreedingStudy(0);
    ClearHintedRows();
    SharedData.Editor.EditingPedigree = 0;
}

// ---- the ordered tests ----

bool IsTourButton(std::int32_t t) {
    return t == 445 || t == 446 || t == 447 || t == 441;
}

void TourButton(std::int32_t t) {
    if (t == 445) TourBack();
    if (t == 446) TourLeave();
    if (t == 447) TourNext();
    if (t == 441) TourHelp();
}

// Any state without an inbreeding stage counts as a relationship question.
void CheckAnswer() {
    if (SharedData.Study.InbreedingStage > 0)
        CheckInbreedingAnswer();
    else
        CheckRelationshipAnswer();
}

// The first row whose test holds runs; t is the command's Tag, w its window or menu group.
void RunCommand(std::int32_t t, std::int32_t w) {
    const bool answerWindowOpen = SharedData.Study.AnswerWindowOpen == 1;
    if (t == menu::About && w == menu::InformationMenu) return ShowAbout();
    if (t == menu::Exit) return QuitProgram();
    if (t == menu::SavePedigree) return SavePedigree();
    if (t == menu::GetPedigree) return SetUpPedigree(true);
    if (t == menu::Guide) {
        // With an empty chromosome set the tour is not started, and no message is given here.
        if (!GenotypesIncomplete()) StartRelationshipTour();
        return;
    }
    if (t == menu::MultipleChromosomes || t == menu::SingleChromosome)
        return SetChromosomeModel(true);
    if (t == menu::MeasuringSharing) {
        SharedData.Tutorials.TutorialWindowOpen = 0;
        return ShowSharingTutorial(1);
    }
    // Takes every tag that reaches it from this window, so no row below sees a click in the path
    // list.
    if (w == win::PathList) return t == 631 ? ExplainPathList() : SelectListedPathway();
    if (t == menu::NewPedigree) return NewPedigree();
    // Choosing the mode already in force matches neither this row nor the next, so nothing is
    // asked or reset.
    if (t == menu::SimulationMode && !InSimulation()) return ToSimulation();
    if (t == menu::CalculationMode && InSimulation()) return ToCalculation();
    if (t == menu::NewSimulation) return NewSimulation();
    // Tags 311 to 318 become tool numbers 1 to 8; 313, for example, gives 3.
    if (t >= 311 && t <= 318) return SetToolState(t - 310);
    if (t >= 321 && t <= 359) return IndividualClick();
    // Tag 900 is used in several windows. This row must stand above the plain test for 900, or
    // help in the answer window would become context help.
    if (t == 900 && w == win::Answer) return AnswerHelp();
    // One button with two steps: it checks the answer first and, once AnswerChecked is 1, goes on.
    // Button 972 checks in either state.
    if (t == 970 && w == win::Answer)
        return SharedData.Study.AnswerChecked == 1 ? ContinueAfterAnswer() : CheckAnswer();
    if (t == 972 && w == win::Answer) return CheckAnswer();
    if (t == 880 && w == win::Answer) return ToggleIdenticals();
    if (t == 900) return ShowContextHelp();
    if (t == 930 || t == menu::EditPedigree) return Editing();
    if (t == 910 || t == menu::StudySharing) return GeneSharingStudy();
    if (t == 920 || t == menu::StudyInbreeding) return InbreedingStudyCommand();
    if (t == 781 || t == 782) return CutMarkerClick(t);
    if (t == 778 || t == 779) return PairFrameClick();
    // While the answer window is open this test fails, so the tour does not move under the
    // question.
    if (IsTourButton(t) && !answerWindowOpen) return TourButton(t);
    if (t == 650) return CheckPathwaysDone();
    if (t == 651) return ShowNextPathway();
    if (t == 652) {
        OpenCoefficientEntry();
        if (SharedData.Study.StudyIsInbreeding == 0) ComputePairTerms();
        return;
    }
    if (t == 654) return GoOnToAnotherChoice();
    if (t == 671) return ShowFormulaWindow();
    if (t == 672) return ToolboxCall(tbShowWindow, win::PathList);
    if (t == 673) return HideCoefficientWindow();
    if (t == 674) return CheckCoefficientSum();
    if (t == 675 || t == 653) return ShowCoefficientWindowAgain();
    if (t == 676) return ShowComputedAnswers();
    if (t == 777) return IndividualFrameClick();
    if (t == menu::Undo) return UndoLastStep();
    if (t == menu::Colour) return ChooseColours();
    if (t == menu::Cut) return CutSelection();
    if (t == menu::HaploDiploidy) return ToggleHaploDiploidy();
    if (t == menu::ProgramDescription) return ShowProgramDescription();
    // The argument is the distance from the ProgramDescription tag, so renumbering these menu tags
    // would change which text is asked for.
    if (t == menu::SimulationModeInfo || t == menu::CalculationModeInfo ||
        t == menu::MeasuringInbreeding)
        return ShowModeInformation(t - menu::ProgramDescription);
    if (t == menu::RepresentingPedigrees) return ShowRepresentingPedigrees();
    if (t == menu::IdentityAndHomozygosity) return RunHomozygosityTutorial();
    OtherCommand();
}

}  // namespace

void DoCommand() {
    ToolboxCall(tbInitCursor);
    // Both words are passed by value, so the tests keep seeing this command even if a handler
    // changes the globals.
    RunCommand(ToolboxGlobals.CommandTag, ToolboxGlobals.CommandMenu);
    // Cleared only after the run, because handlers such as IndividualClick get no tag passed and
    // the words must still hold it.
    ClearCommandWords();
    ToolboxCall(tbShowWindow, ToolboxProgram.MainWindowId);
}

void InstallCommandDispatcher() {
    SetDoCommand(DoCommand);
}

}  // namespace tvl
