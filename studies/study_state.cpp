// The study state machine: starting, running and finishing the two studies.
#include "studies/study_state.h"

#include <algorithm>

#include "pedigree/command_menus.h"
#include "pedigree/cut_undo.h"
#include "pedigree/pedigree_drawing.h"
#include "pedigree/pedigree_procedures.h"
#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "studies/calculation_procedures.h"
#include "studies/floating_windows.h"
#include "studies/identity_checks.h"
#include "studies/tour.h"
#include "studies/tour_steps.h"
#include "studies/tracing_view.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/time_input.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

// The three marker tags must stay consecutive: IsMarker tests the range from the first to the
// last.
constexpr std::int32_t kIndividualMarker = 777;
constexpr std::int32_t kFirstMarker = 778;
constexpr std::int32_t kSecondMarker = 779;

PedigreeData& Ped() {
    return SharedData.Pedigree;
}
StudyState& Study() {
    return SharedData.Study;
}
// The choosing clicks test this before they place a marker, so a refused male leaves the stage and
// the choice so far as they were.
bool IsHaploidMale(std::int32_t i) {
    return SharedData.Simulation.HaploDiploidyMode != 0 && Ped().IndividualSex[i] == Male;
}
bool IsMarker(std::int32_t tag) {
    return tag >= kIndividualMarker && tag <= kSecondMarker;
}

// The look-up lets the closing steps run whichever windows the study got as far as opening.
void DisposeIfOpen(std::int32_t window) {
    if (FindWindow(window)) ToolboxCall(tbDisposeWindow, window);
}
void HideIfOpen(std::int32_t window) {
    if (FindWindow(window)) ToolboxCall(tbHideWindow, window);
}

// ---- units shown while only identical units are wanted ----

void ClearDimUnits() {
    auto& dim = SharedData.Simulation.DimUnit;
    // DimUnit counts units from 0 while ChromosomeSets counts them from 1. With 5 chromosomes
    // columns 0 to 4 are cleared; with none, last is -1 and the loop does nothing.
    const int last = std::min(SharedData.Simulation.ChromosomeCount, MaxUnits) - 1;
    for (int row = 0; row <= 2; ++row)
        for (int u = 0; u <= last; ++u) dim[row][u] = 0;
}

// Dims the units of set 1 and 2 of a that neither set of b holds at the same place; whether
// some unit of a equals a unit of b.
bool DimUnitsNotIn(std::int32_t a, std::int32_t b) {
    const auto& sets = SharedData.Simulation.ChromosomeSets;
    auto& dim = SharedData.Simulation.DimUnit;
    bool shared = false;
    const int count = std::min(SharedData.Simulation.ChromosomeCount, MaxUnits);
    for (int u = 1; u <= count; ++u) {
        for (int set = 1; set <= 2; ++set) {
            const std::int32_t unit = sets[a][set][u];
            // If a holds 4 and 7 at a place and b holds 7 and 9, the 4 is dimmed, the 7 is not,
            // and the result is true. Either set of b counts, but only at the same place.
            const bool inB = unit == sets[b][1][u] || unit == sets[b][2][u];
            // Both values are written for each counted unit, so no ClearDimUnits is needed between
            // two calls.
            dim[set][u - 1] = inB ? 0 : 1;
            shared = shared || inB;
        }
    }
    return shared;
}

void DrawGenotype(std::int32_t i) {
    // Callers may pass a pair member that was not chosen yet: 0 draws nothing.
    if (i >= 1 && i <= Ped().IndividualCount) DrawIndividualGenotype(i, 1);
}

// ---- the coancestry question and the windows of the start ----

void ShowNoInbreedingWindow() {
    ToolboxCall(tbOpenWindow, -win::Message, 0);
    SetItemText(win::Message, 40, 393);
    ToolboxCall(tbModalDialog, win::Message);
    ToolboxCall(tbDisposeWindow, win::Message);
}

bool SomeoneInbred() {
    for (int i = 1; i <= Ped().IndividualCount; ++i)
        if (Ped().IsInbred[i]) return true;
    return false;
}

// ---- starting ----

void StartSharingStudy() {
    OpenStudyWindow();
    CancelPendingCut();
    ShowStudyPrompt(301, 1);
    Study().SharingStage = 1;
    Study().TraceTries = 0;
    HideItem(win::StudyBar, 653);
    HideItem(win::StudyBar, 654);
    HideMainItem(920);
    SetItemIndString(201, 2, ToolboxProgram.MainWindowId, 910);
    ShowMainItem(910);
    EnableMenuItem(menu::Guide, false);
    // This follows OpenStudyWindow, which ends with DisableCommandMenus. The running study's own
    // item has to be usable, since SharingStudy(0) finishes the study once the stage is above 0.
    EnableMenuItem(menu::StudySharing, true);
}

void StartInbreedingStudy() {
    ComputeInbreedingTerms();
    // Simulation starts the study even with nobody inbred. The refusal returns before
    // InbreedingStage is set, so the study still counts as not running and the next
    // InbreedingStudy(0) tries to start it again.
    if (!InSimulation() && !SomeoneInbred()) {
        ShowNoInbreedingWindow();
        EnableCommandMenus();
        CaptionMenuItem(menu::StudyInbreeding, 201, 3);
        return;
    }
    Study().TraceTries = 0;
    // The stage is set before OpenStudyWindow, which computes the inbreeding terms only at stage
    // 0. They were computed above, so this order saves doing it twice.
    Study().InbreedingStage = 1;
    OpenStudyWindow();
    CancelPendingCut();
    HideMainItem(910);
    SetItemIndString(201, 4, ToolboxProgram.MainWindowId, 920);
    ShowStudyPrompt(302, 1);
    EnableMenuItem(menu::Guide, false);
    EnableMenuItem(menu::StudyInbreeding, true);
}

// ---- finishing ----

void CloseStudyWindows() {
    DisposeIfOpen(win::StudyBar);
    HideIfOpen(win::PathList);
    // The simulation clicks open the answer window when a choice is complete; calculation mode has
    // the coefficient window in its place.
    if (InSimulation()) {
        DisposeIfOpen(win::Answer);
        Study().AnswerWindowOpen = 0;
    } else {
        DisposeIfOpen(win::Coefficient);
    }
    Study().TermWindowShown = 0;
    Study().TermWindowOpen = 0;
    EnableCommandMenus();
}

void OfferTourAgain() {
    const bool allowed = Ped().CousinPedigree == 1 && SharedData.Simulation.HaploDiploidyMode == 0;
    // This only enables. When the conditions fail, the item keeps the state that CloseStudyWindows
    // left it in.
    if (allowed) EnableMenuItem(menu::Guide, true);
}

void FinishSharingStudy() {
    StudyState& study = Study();
    CloseStudyWindows();
    SetItemIndString(201, 1, ToolboxProgram.MainWindowId, 910);
    // A relationship above 0 means the tour is running, and finishing its study ends the tour as
    // well.
    if (study.TourRelationship > 0) {
        DisposeIfOpen(win::TourBar);
        CheckMenuItem(menu::Guide, false);
        study.TourRelationship = 0;
    }
    ShowMainItem(920);
    if (!InSimulation()) ShowMainItem(930);
    CaptionMenuItem(menu::StudySharing, 201, 1);
    OfferTourAgain();
    // The order matters up to the reset of the pair: the dim marks go first so that the genotypes
    // are redrawn in full, and the pair is zeroed last because DrawGenotype ignores 0.
    ClearDimUnits();
    if (InSimulation()) {
        DrawGenotype(study.PairFirst);
        DrawGenotype(study.PairSecond);
    }
    study.PairFirst = 0;
    study.PairSecond = 0;
    DrawPedigreeThumbnail();
    RedrawTracingView();
    HideMainItem(kFirstMarker);
    HideMainItem(kSecondMarker);
    study.SharingStage = 0;
    HideLetters();
}

void FinishInbreedingStudy() {
    StudyState& study = Study();
    CloseStudyWindows();
    CaptionMenuItem(menu::StudyInbreeding, 201, 3);
    // The button got the finish caption when the study started.
    SetItemIndString(201, 3, ToolboxProgram.MainWindowId, 920);
    ShowMainItem(910);
    if (!InSimulation()) ShowMainItem(930);
    CheckMenuItem(menu::StudyInbreeding, false);
    OfferTourAgain();
    // An individual is on record only at stage 2. At stage 1 none is chosen and no unit has been
    // dimmed for one, so there is nothing to restore.
    if (study.InbreedingStage == 2) {
        ClearDimUnits();
        if (InSimulation()) DrawGenotype(study.InbreedingIndividual);
        study.InbreedingIndividual = 0;
        DrawPedigreeThumbnail();
    }
    RedrawTracingView();
    HideMainItem(kIndividualMarker);
    study.InbreedingStage = 0;
    HideLetters();
}

// ---- clicks of a simulation gene-sharing study ----

// The pair is not taken: the second marker goes and the choice starts again.
void DropSecondChoice() {
    HideMainItem(kSecondMarker);
    DrawPedigreeThumbnail();
    RestartFirstChoice();
}

void SimulationFirstIndividual(std::int32_t p) {
    if (IsHaploidMale(p)) {
        AlertIndString(301, 18, 4);
        return;
    }
    ShowStudyPrompt(301, 2);
    PlaceStudyMarker(kFirstMarker, p);
    DrawGenotype(p);
    Study().SharingStage = 2;
    Study().PairFirst = p;
    DrawPedigreeThumbnail();
}

// During the tour: whether the pair may go on (the tour's step and its inbred member).
bool TourAcceptsPair(std::int32_t p, std::int32_t q) {
    StudyState& study = Study();
    // A pair that does not fit the tour's step loses both members, and the choice starts again
    // from the first.
    if (!IsTourRelationship(p, q)) {
        AlertIndString(341, TourRefusalIndex(study.TourRelationship, p, q), 4);
        HideMainItem(kSecondMarker);
        DrawPedigreeThumbnail();
        TourPairReset();
        RestartFirstChoice();
        return false;
    }
    if (EitherInbred(p, q) && !AskCoancestryQuestion(335, p, q)) {
        DropSecondChoice();
        return false;
    }
    return true;
}

void SimulationSecondIndividual(std::int32_t q) {
    StudyState& study = Study();
    const std::int32_t p = study.PairFirst;
    // A second click on the first individual, or on its marker, takes the first choice back.
    // ChooseSecondOfPair in calculation mode ignores the same click instead.
    if (q == p || ToolboxGlobals.ItemHit == kFirstMarker) {
        RestartFirstChoice();
        return;
    }
    if (IsHaploidMale(q)) {
        AlertIndString(301, 18, 4);
        return;
    }
    PlaceStudyMarker(kSecondMarker, q);
    // PairSecond is set for the redraw of the thumbnail and then goes back to 0 until the pair is
    // accepted, so the refusals below leave no second member behind.
    study.PairSecond = q;
    DrawPedigreeThumbnail();
    study.PairSecond = 0;
    if (study.TourRelationship > 0 && !TourAcceptsPair(p, q)) return;
    // A yes sets UseCoancestry, and while it stays set further inbred pairs pass without this
    // question. A no adds to IntroShownCount, and from 2 on SharingIntroductionDue is false.
    if (EitherInbred(p, q) && study.UseCoancestry == 0) {
        if (!AskCoancestryQuestion(337, p, q)) {
            DropSecondChoice();
            study.IntroShownCount += 1;
            return;
        }
        study.UseCoancestry = 1;
    }
    study.PairSecond = q;
    ToolboxCall(tbHideWindow, win::StudyBar);
    OpenAnswerWindow(1);
    study.SharingStage = 3;
    // Both members must be stored by now, because FindAncestorLines takes its starts from the
    // study, and FindDescentPathways joins the lines it leaves in the tables. No limit is passed,
    // so the search runs to its end, unlike in TestPairPathways.
    FindAncestorLines();
    FindDescentPathways();
    ComputePairTerms();
}

void SimulationPairAgain(std::int32_t i) {
    StudyState& study = Study();
    const std::int32_t hit = ToolboxGlobals.ItemHit;
    const bool onPair = i == study.PairFirst || i == study.PairSecond;
    // With a pair chosen, only a click on one of its members or markers starts a new choice.
    if (!onPair && hit != kFirstMarker && hit != kSecondMarker) return;
    ShowStudyPrompt(301, 1);
    // Clearing comes before the two redraws, and these before the pair is zeroed, or the genotypes
    // would stay dimmed.
    ClearDimUnits();
    DrawGenotype(study.PairFirst);
    DrawGenotype(study.PairSecond);
    study.SharingStage = 1;
    study.PairFirst = 0;
    study.PairSecond = 0;
    HideMainItem(kFirstMarker);
    HideMainItem(kSecondMarker);
}

// ---- clicks of a simulation inbreeding study ----

// Dims the units whose two sets differ; whether some unit has equal sets.
bool DimUnitsNotIdentical(std::int32_t x) {
    const auto& sets = SharedData.Simulation.ChromosomeSets;
    auto& dim = SharedData.Simulation.DimUnit;
    // The loop below writes only ones, so marks of an earlier individual must be cleared first.
    ClearDimUnits();
    bool found = false;
    const int count = std::min(SharedData.Simulation.ChromosomeCount, MaxUnits);
    for (int u = 1; u <= count; ++u) {
        // Sets holding 3 and 8 at unit 2 dim column 1 in both rows; 3 and 3 leave it undimmed and
        // make the result true.
        if (sets[x][1][u] != sets[x][2][u]) {
            dim[1][u - 1] = 1;
            dim[2][u - 1] = 1;
        } else {
            found = true;
        }
    }
    return found;
}

void SimulationIndividualChosen(std::int32_t x) {
    if (IsHaploidMale(x)) {
        AlertIndString(302, 7, 4);
        return;
    }
    PlaceStudyMarker(kIndividualMarker, x);
    // The update comes before the pause so that the new marker can be seen during the wait, before
    // the units are dimmed.
    ToolboxCall(tbUpdateWindow);
    Delay(30, FinalTicks);
    const bool found = DimUnitsNotIdentical(x);
    const bool single = SharedData.Simulation.MultipleChromosomes == 0;
    // The index runs from 2 to 5: 2 when an identical unit is found among multiple chromosomes, 5
    // (2 + 1 + 2) when none is found and the mode is single.
    ShowStudyPrompt(302, 2 + (found ? 0 : 1) + (single ? 2 : 0));
    ToolboxCall(tbHideWindow, win::StudyBar);
    Study().InbreedingIndividual = x;
    OpenAnswerWindow(2);
    Study().InbreedingStage = 2;
}

void SimulationIndividualAgain(std::int32_t i) {
    StudyState& study = Study();
    // The number is kept in x because the genotype is redrawn and the study's field is then
    // zeroed.
    const std::int32_t x = study.InbreedingIndividual;
    if (i != x && ToolboxGlobals.ItemHit != kIndividualMarker) return;
    ShowStudyPrompt(302, 1);
    ClearDimUnits();
    DrawGenotype(x);
    study.InbreedingStage = 1;
    study.InbreedingIndividual = 0;
    HideMainItem(kIndividualMarker);
}

}  // namespace

// ---- the two studies ----

void SharingStudy(std::int32_t stage) {
    StudyState& study = Study();
    // Stage 0 is a switch: it starts the study when none is running and finishes it otherwise.
    // SharingStage itself is 1 while the first individual is awaited, 2 while the second is, and 3
    // once the pair is accepted.
    if (stage == 0) {
        if (study.SharingStage == 0)
            StartSharingStudy();
        else
            FinishSharingStudy();
        return;
    }
    const std::int32_t i = ClickedIndividual();
    if (i == 0) return;
    // The tests read the caller's stage, not SharingStage, so a handler that moves the study from
    // 1 to 2 does not set off the next line with the same click.
    if (stage == 1) SimulationFirstIndividual(i);
    if (stage == 2) SimulationSecondIndividual(i);
    if (stage == 3) SimulationPairAgain(i);
}

void InbreedingStudy(std::int32_t stage) {
    // The same switch as in SharingStudy. InbreedingStage is 1 while an individual is awaited and
    // 2 once one is chosen.
    if (stage == 0) {
        if (Study().InbreedingStage == 0)
            StartInbreedingStudy();
        else
            FinishInbreedingStudy();
        return;
    }
    const std::int32_t i = ClickedIndividual();
    if (i == 0) return;
    if (stage == 1) SimulationIndividualChosen(i);
    if (stage == 2) SimulationIndividualAgain(i);
}

void EndRunningStudy() {
    // The tests are needed because the same call with 0 would start a study if none were running.
    if (SharedData.Study.SharingStage > 0)
        SharingStudy(0);
    else if (SharedData.Study.InbreedingStage > 0)
        InbreedingStudy(0);
}

void OpenStudyWindow() {
    StudyState& study = Study();
    ToolboxCall(tbOpenWindow, -win::StudyBar, 2);
    // The letters first: the bar is placed clear of them.
    if (!InSimulation()) LabelIndividuals(true);
    PlaceStudyWindow();
    HideItem(win::StudyBar, 41);
    HideMainItem(930);
    EnableMenuItem(menu::Undo, false);
    // These are hidden before the bar is shown and come back when they apply: StoreTracedPathway
    // shows 650 after the first accepted pathway, and JudgeTrace shows 651 after repeated failed
    // tries.
    for (std::int32_t tag : {650, 651, 652, 653, 654, 675, 676}) HideItem(win::StudyBar, tag);
    ToolboxCall(tbShowWindow, win::StudyBar);
    // Traces of the previous study are forgotten by count alone; StoreTracedPathway clears each
    // row before it fills it again.
    SharedData.Pathways.numpaths = 0;
    SharedData.Simulation.IdenticalsShown = 0;
    if (study.InbreedingStage == 0) ComputeInbreedingTerms();
    if (SharedData.Editor.EditingPedigree) {
        HideIfOpen(win::ToolPalette);
        SharedData.Editor.EditingPedigree = 0;
    }
    study.TermsAnswered = 0;
    study.AllPathwaysFound = 0;
    DisableCommandMenus();
}

void RestartFirstChoice() {
    // PairSecond is not touched here, since SimulationSecondIndividual holds it at 0 until the
    // pair is accepted. A second marker already placed is hidden by the caller.
    HideMainItem(kFirstMarker);
    Study().PairFirst = 0;
    Study().SharingStage = 1;
    ShowStudyPrompt(301, 1);
    DrawPedigreeThumbnail();
}

void RestartPairChoice() {
    StudyState& study = Study();
    // Unlike RestartFirstChoice, this drops both members and both markers, because
    // TestPairPathways refuses a pair after PairSecond has been stored.
    study.PairFirst = 0;
    study.PairSecond = 0;
    DrawPedigreeThumbnail();
    study.SharingStage = 1;
    ShowStudyPrompt(301, 1);
    RedrawTracingView();
    HideMainItem(kFirstMarker);
    HideMainItem(kSecondMarker);
}

bool TourPairReset() {
    return true;
}

void ShowIdenticalChromosomes() {
    const std::int32_t p = Study().PairFirst;
    const std::int32_t q = Study().PairSecond;
    // DimUnitsNotIn indexes the chromosome sets with both numbers unchecked, so an incomplete pair
    // has to stop here.
    if (p < 1 || q < 1 || p > Ped().IndividualCount || q > Ped().IndividualCount) return;
    ClearDimUnits();
    const bool found = DimUnitsNotIn(p, q);
    // DimUnit has room for one individual's marks, so p must be drawn before the next call
    // overwrites them with those of q. The second result is not needed: a unit shared by p with q
    // is also shared by q with p.
    DrawGenotype(p);
    DimUnitsNotIn(q, p);
    DrawGenotype(q);
    const bool single = SharedData.Simulation.MultipleChromosomes == 0;
    // The index runs from 3 (shared unit, multiple chromosomes) to 6 (3 + 1 + 2, no shared unit,
    // single).
    ShowStudyPrompt(301, 3 + (found ? 0 : 1) + (single ? 2 : 0));
    SetItemIndString(331, 4, win::Answer, 880);
    ShowItem(win::Answer, 880);
}

bool SharingIntroductionDue() {
    const SharedDataRecord& data = SharedData;
    return data.Simulation.HaploDiploidyMode == 0 && data.Study.UseCoancestry == 0 &&
           data.Tutorials.TutorialSeen == 0 && data.Study.SharingStage == 0 &&
           data.Study.IntroShownCount < 2;
}

// ---- shared with the tracing of pathways ----

void ShowStudyPrompt(std::int32_t group, std::int32_t index) {
    SetItemIndString(group, index, win::StudyBar, 50);
}

std::int32_t ShownLetterRight(std::int32_t i) {
    ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0,
                LetterItemBase + Ped().ReadingRank[i]);
    // A missing or hidden letter gives 0, so the maximum in PlaceStudyMarker falls back to the
    // right edge of the symbol.
    if (ToolboxGlobals.ItemIndex == 0 || !ToolboxGlobals.ItemVisible) return 0;
    return ToolboxGlobals.ItemRect.right + 1;
}

void PlaceStudyMarker(std::int32_t marker, std::int32_t i) {
    if (!IsMarker(marker) || i < 1 || i > Ped().IndividualCount) return;
    // ClickedIndividual reads this back to turn a click on the marker into the individual it
    // frames.
    Study().MarkedIndividual[marker] = i;
    const Rect& box = Ped().IndividualBox[i];
    // The marker takes the letter in, so that its frame does not cross it.
    const std::int32_t right = std::max(box.right, ShownLetterRight(i));
    // This look-up must follow ShownLetterRight, whose own tbGetItem overwrites the same
    // ToolboxGlobals fields.
    ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, marker);
    const std::int32_t index = ToolboxGlobals.ItemIndex;
    if (index == 0) return;
    // The frame leaves 5 on each side: a box from 100 to 130 across, with no letter shown, gets a
    // marker 40 wide starting at 95.
    ToolboxCall(tbSizeItem, index, 0, right - box.left + 10, box.bottom - box.top + 10);
    ToolboxCall(tbMoveItem, index, 0, box.left - 5, box.top - 5);
    ShowMainItem(marker);
}

std::int32_t ClickedIndividual() {
    const std::int32_t hit = ToolboxGlobals.ItemHit;
    // Symbol tags are SymbolItemBase plus the individual's number, so base + 7 gives 7. A tag that
    // leads outside the pedigree gives 0, which the callers take as no click.
    const std::int32_t i = IsMarker(hit) ? Study().MarkedIndividual[hit] : hit - SymbolItemBase;
    return i >= 1 && i <= Ped().IndividualCount ? i : 0;
}

bool AskCoancestryQuestion(std::int32_t textId, std::int32_t p, std::int32_t q) {
    ToolboxCall(tbOpenWindow, -win::CoancestryQuestion, 0);
    SetItemText(win::CoancestryQuestion, 40, textId);
    SetItemIndString(201, 22, win::CoancestryQuestion, 990);
    SetItemIndString(201, 23, win::CoancestryQuestion, 1000);
    PlaceQuestionClearOf(win::CoancestryQuestion, p, q);
    ToolboxCall(tbModalDialog, win::CoancestryQuestion);
    // Only item 990 means yes; any other item that ends the dialog counts as no. The dialog
    // replaces ItemHit, so a caller that needs the original click must test it before asking.
    const bool goOn = ToolboxGlobals.ItemHit == 990;
    ToolboxCall(tbDisposeWindow, win::CoancestryQuestion);
    return goOn;
}

bool EitherInbred(std::int32_t i, std::int32_t j) {
    const auto inbred = [](std::int32_t k) {
        // The range test comes first, so an unchosen member, 0, counts as not inbred and is never
        // used as an index.
        return k >= 1 && k <= Ped().IndividualCount && Ped().IsInbred[k] != 0;
    };
    return inbred(i) || inbred(j);
}

}  // namespace tvl
