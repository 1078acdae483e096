// The simulation answer window 342: identity states, the checks of the fractions, the
// identical units and the help window 332.
#include "studies/identity_checks.h"

#include <algorithm>

#include "pedigree/pedigree_drawing.h"
#include "state/shared_data.h"
#include "studies/floating_windows.h"
#include "studies/identity_states.h"
#include "studies/study_state.h"
#include "studies/tour.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

constexpr std::int32_t Question = 41, ExpectedPrompt = 42, FirstEntry = 51, Entries = 4;
// These two are the ends of a run: the verdicts name marks 61 to 64 directly, and opening the
// window hides the whole run by counting through it, so the tags must stay consecutive.
constexpr std::int32_t ObservedRight = 61, ExpectedWrong = 64;
constexpr std::int32_t ComputerNum = 71, ComputerDen = 72, Message = 73;
constexpr std::int32_t ExpectedNum = 74, ExpectedDen = 75, Note = 76, Query = 79;
constexpr std::int32_t ShowAllButton = 880, HelpButton = 900, NextButton = 970;
constexpr std::int32_t ShowAnswerButton = 972;
constexpr std::int32_t HelpMemo = 40, ShowIdenticalsButton = 890;
constexpr std::int32_t IndividualMarker = 777, FirstMarker = 778, SecondMarker = 779;
constexpr std::int32_t RealCode = 5, IntegerCode = 2;
// What an emptied entry bound to a real number reads as.
constexpr double EmptyRealEntry = -0.001;

// The scale the question was asked on: the tutorial can change the study's scale while the
// window is open, and the answer is judged on the question's.
bool askedOnCoancestry = false;

StudyState& Study() {
    return SharedData.Study;
}
SimulationState& Sim() {
    return SharedData.Simulation;
}
const PedigreeData& Ped() {
    return SharedData.Pedigree;
}
// The kind of question is read from the study's stage at each call and not stored with the window,
// so the stage must stay above 0 for as long as an inbreeding answer is being handled.
bool InbreedingAnswer() {
    return Study().InbreedingStage > 0;
}
// The string group of the window's texts.
std::int32_t TextGroup() {
    return InbreedingAnswer() ? 332 : 331;
}
bool IsIndividual(std::int32_t i) {
    return i >= 1 && i <= Ped().IndividualCount;
}
bool HasNoParent(std::int32_t i) {
    return IsIndividual(i) && Ped().IndividualParents[i][1] == 0 &&
           Ped().IndividualParents[i][2] == 0;
}

bool ItemShown(std::int32_t window, std::int32_t tag) {
    // The call leaves its result in the shared ToolboxGlobals, so the fields are read before
    // another call can replace them. An item that is not found counts as not shown.
    ToolboxCall(tbGetItem, window, 0, 0, tag);
    return ToolboxGlobals.ItemIndex != 0 && ToolboxGlobals.ItemVisible != 0;
}
void EnableEntries(bool on) {
    for (std::int32_t k = 0; k < Entries; ++k)
        ToolboxCall(on ? tbEnableItem : tbDisableItem, win::Answer, 0, 0, FirstEntry + k);
}
void CaptionShowAll(std::int32_t index) {
    SetItemIndString(TextGroup(), index, win::Answer, ShowAllButton);
}
void ShowWhole(std::int32_t window, std::int32_t tag, double value) {
    SetItemNumber(window, tag, 0, value, true);
}

AnswerModel CurrentModel() {
    const SimulationState& sim = Sim();
    return AnswerModel{sim.ChromosomeCount, sim.MultipleChromosomes != 0,
                       sim.HaploDiploidyMode != 0, Ped().SelfingPedigree != 0};
}

TermCounts TermsOf(const Array1<std::int32_t, MaxTermPower>& row) {
    TermCounts terms;
    for (std::int32_t k = 1; k <= MaxTermPower; ++k) terms[k] = row[k];
    return terms;
}

// ---- the units shown ----

void ClearDimRows() {
    auto& dim = Sim().DimUnit;
    // The columns of DimUnit count from 0 while units count from 1: unit u has its flag in column
    // u - 1.
    for (std::int32_t row = 1; row <= 2; ++row)
        for (std::int32_t u = 0; u < MaxUnits; ++u) dim[row][u] = 0;
}

// Only the units where the individual's two sets agree stay visible.
void DimDifferingUnits(std::int32_t i) {
    const auto& sets = Sim().ChromosomeSets[i];
    auto& dim = Sim().DimUnit;
    const std::int32_t n = std::min<std::int32_t>(Sim().ChromosomeCount, MaxUnits);
    for (std::int32_t u = 1; u <= n; ++u) {
        const byte differ = sets[1][u] != sets[2][u] ? 1 : 0;
        // Both rows get the same flag, since a unit agrees or differs for the two sets together.
        // Columns past the chromosome count are left as they are.
        dim[1][u - 1] = differ;
        dim[2][u - 1] = differ;
    }
}

void DrawWhole(std::int32_t i) {
    // The range check lets callers pass 0, the value that stands for nobody chosen.
    if (IsIndividual(i)) DrawIndividualGenotype(i, 1);
}

void ShowIdenticalUnits() {
    if (!InbreedingAnswer()) {
        ShowIdenticalChromosomes();
        return;
    }
    const std::int32_t i = Study().InbreedingIndividual;
    if (!IsIndividual(i)) return;
    DimDifferingUnits(i);
    DrawWhole(i);
    CaptionShowAll(4);
}

void ShowAllUnits() {
    ClearDimRows();
    if (InbreedingAnswer()) {
        DrawWhole(Study().InbreedingIndividual);
    } else {
        DrawWhole(Study().PairFirst);
        DrawWhole(Study().PairSecond);
    }
    CaptionShowAll(3);
}

// ---- opening ----

void BindEntries(std::int32_t kind) {
    // The bound variables live in SharedData, so their addresses stay valid after this function
    // returns. Pairs use real entries and individuals whole ones, which is why there are two
    // arrays; the checks must read the same array that was bound here.
    TermsData& terms = SharedData.Terms;
    for (std::int32_t k = 1; k <= Entries; ++k) {
        if (kind == 1) {
            terms.PairAnswer[k] = 0;
            BindItemVariable(&terms.PairAnswer[k], win::Answer, FirstEntry + k - 1, RealCode, true);
        } else {
            terms.InbreedingAnswer[k] = 0;
            BindItemVariable(&terms.InbreedingAnswer[k], win::Answer, FirstEntry + k - 1,
                             IntegerCode, true);
        }
    }
    EnableEntries(true);
}

// ---- the verdicts ----

void ShowVerdict(const AnswerVerdict& v) {
    const std::int32_t g = TextGroup();
    if (v.observedMark != 0) ShowItem(win::Answer, v.observedMark);
    if (v.showComputerObserved) {
        ShowWhole(win::Answer, ComputerNum, v.computerNum);
        ShowWhole(win::Answer, ComputerDen, v.computerDen);
    }
    // The text is set even when the verdict does not ask to show the message. After a pair answer
    // of zero over a wrong denominator, message 14 is on view with the identicals shown; a right
    // answer then replaces it with message 6 although showMessage is false.
    if (v.message != 0) SetItemIndString(g, v.message, win::Answer, Message);
    if (v.showMessage) ShowItem(win::Answer, Message);
    // The verdicts ask for this only while the identicals are hidden, so the toggle can only show
    // them here. It comes before the caption because it may set the caption of the same button
    // itself.
    if (v.toggleIdenticals) ToggleIdenticals();
    if (v.identicalsCaption != 0) {
        CaptionShowAll(v.identicalsCaption);
        ShowItem(win::Answer, ShowAllButton);
    }
    if (v.disableEntries) EnableEntries(false);
    if (v.hideShowAnswer) HideItem(win::Answer, ShowAnswerButton);

    if (v.expectedMark != 0) ShowItem(win::Answer, v.expectedMark);
    if (v.showComputerExpected)
        ShowWhole(win::Answer, ExpectedNum, static_cast<double>(v.expectedNum));
    // An expected value of 0 shows its numerator alone, so the denominator has a flag of its own.
    if (v.showExpectedDen) ShowWhole(win::Answer, ExpectedDen, static_cast<double>(v.expectedDen));
    if (v.note != 0) {
        SetItemIndString(g, v.note, win::Answer, Note);
        ShowItem(win::Answer, Note);
    }
    if (v.showQuery) ShowItem(win::Answer, Query);
}

// An answered check makes the button go on; an empty one counts, and from the second the
// answer can be asked for.
void FinishCheck(bool answered) {
    StudyState& study = Study();
    if (answered) {
        SetItemIndString(201, 6, win::Answer, NextButton);
        study.AnswerChecked = 1;
    } else {
        study.AnswerAttempts += 1;
        if (study.AnswerAttempts >= 2) {
            SetItemIndString(201, 16, win::Answer, ShowAnswerButton);
            ShowItem(win::Answer, ShowAnswerButton);
        }
    }
    // An empty check that follows an answered one can have just shown this button. AnswerChecked
    // stays 1 until the next question, so the button is hidden again.
    if (study.AnswerChecked == 1) HideItem(win::Answer, ShowAnswerButton);
}

// Counts of units are never negative: a number below 0 reads as 0, as text that is no number
// does. An emptied real entry keeps the value it reads as.
template <typename Entry>
void ReadEntries(Array1<Entry, Entries>& entries) {
    for (std::int32_t k = 1; k <= Entries; ++k) {
        ToolboxCall(tbReadItemValue, win::Answer, 0, 0, FirstEntry + k - 1);
        // Whole entries can't equal -0.001, so a negative one becomes 0. The value kept for an
        // emptied real entry lies within the judging tolerance of 0.0025, yet it differs from 0
        // and so makes the check count as answered.
        if (entries[k] < 0 && entries[k] != EmptyRealEntry) entries[k] = 0;
    }
}

}  // namespace

// ---- the window ----

void OpenAnswerWindow(std::int32_t kind) {
    StudyState& study = Study();
    if (study.AnswerWindowOpen == 0) {
        ToolboxCall(tbOpenWindow, -win::Answer, 2);
        // The flag records whether the window can really be found, not that opening was attempted,
        // so a failed opening takes the way out below.
        study.AnswerWindowOpen = FindWindow(win::Answer) ? 1 : 0;
    }
    // Without the window the study bar stays, so the study can always be finished.
    if (study.AnswerWindowOpen == 0) {
        ToolboxCall(tbShowWindow, win::StudyBar);
        return;
    }
    ToolboxCall(tbEnableItem, win::Answer, 0, 0, NextButton);
    if (study.SharingStage > 0)
        PlaceAnswerWindow();
    else
        PlaceAnswerWindowNear(study.InbreedingIndividual);
    // A window that was already open still carries the marks, numbers and notes of the last
    // question, so they are hidden before the new one is set up.
    for (std::int32_t tag : {ShowAllButton, ShowAnswerButton, Query}) HideItem(win::Answer, tag);
    for (std::int32_t tag = ObservedRight; tag <= ExpectedWrong; ++tag) HideItem(win::Answer, tag);
    for (std::int32_t tag = ComputerNum; tag <= Note; ++tag) HideItem(win::Answer, tag);
    BindEntries(kind);
    SetItemIndString(201, 5, win::Answer, NextButton);
    const std::int32_t g = TextGroup();
    askedOnCoancestry = study.SharingStage > 0 && study.UseCoancestry == 1;
    SetItemIndString(g, askedOnCoancestry ? 17 : 1, win::Answer, Question);
    SetItemIndString(g, 2, win::Answer, ExpectedPrompt);
    ShowItem(win::Answer, Question);
    ShowItem(win::Answer, ExpectedPrompt);
    ToolboxCall(tbShowWindow, win::Answer);
    study.AnswerChecked = 0;
    study.AnswerAttempts = 0;
}

void CountIdentityStates() {
    const StudyState& study = Study();
    TermsData& terms = SharedData.Terms;
    // Cleared before the range check, so a pair that is not fully chosen leaves zeros and not the
    // counts of an earlier pair.
    terms.IdentityStateCounts.fill(0);
    if (!IsIndividual(study.PairFirst) || !IsIndividual(study.PairSecond)) return;
    const auto& sets = Sim().ChromosomeSets;
    terms.IdentityStateCounts =
        CountIdentityClasses(sets[study.PairFirst], sets[study.PairSecond], Sim().ChromosomeCount);
}

void CheckRelationshipAnswer() {
    const StudyState& study = Study();
    HideItem(win::Answer, Note);
    // Read before the verdict is shown, because ShowVerdict and FinishCheck can change this
    // button. While it is visible, even an answer of four zeros counts as answered and gets the
    // computer's fractions.
    const bool showAnswer = ItemShown(win::Answer, ShowAnswerButton);
    ReadEntries(SharedData.Terms.PairAnswer);
    CountIdentityStates();
    PairAnswerInput in;
    in.counts = SharedData.Terms.IdentityStateCounts;
    in.entries = SharedData.Terms.PairAnswer;
    in.showAnswerVisible = showAnswer;
    in.identicalsShown = Sim().IdenticalsShown != 0;
    in.coancestry = askedOnCoancestry;
    in.model = CurrentModel();
    const std::int32_t p = study.PairFirst, q = study.PairSecond;
    const std::int32_t u = in.model.UnitApart();
    // The judge may also accept a fraction with this unit left out. With 23 units, ten of them in
    // class 2 including this one and the rest sharing nothing, the relationship sum is 5: both
    // 5/23 and 4.5/22 are right, while 5/22 leaves the unit out of the total only and gets its own
    // message.
    if (in.model.SetsUnitApart() && IsIndividual(p) && IsIndividual(q) && u >= 1 && u <= MaxUnits) {
        const auto& sets = Sim().ChromosomeSets;
        in.unitApartClass =
            IdentityClass(sets[p][1][u], sets[p][2][u], sets[q][1][u], sets[q][2][u]);
    }
    in.pairTerms = TermsOf(SharedData.Terms.PairTerms);
    // This only chooses between notes 13 and 12 when nothing was entered and nothing is expected.
    in.founderInPair = HasNoParent(p) || HasNoParent(q);
    const AnswerVerdict verdict = JudgePairAnswer(in);
    ShowVerdict(verdict);
    FinishCheck(verdict.answered);
}

void CheckInbreedingAnswer() {
    const std::int32_t i = Study().InbreedingIndividual;
    ReadEntries(SharedData.Terms.InbreedingAnswer);
    HideItem(win::Answer, Note);
    InbreedingAnswerInput in;
    in.showAnswerVisible = ItemShown(win::Answer, ShowAnswerButton);
    in.entries = SharedData.Terms.InbreedingAnswer;
    in.identicalsShown = Sim().IdenticalsShown != 0;
    in.model = CurrentModel();
    if (IsIndividual(i)) {
        const auto& sets = Sim().ChromosomeSets[i];
        const std::int32_t n = std::min<std::int32_t>(in.model.unitCount, MaxUnits);
        for (std::int32_t u = 1; u <= n; ++u)
            if (sets[1][u] == sets[2][u]) ++in.identicalUnits;
        const std::int32_t apart = in.model.UnitApart();
        // The range tests stand first so that the unit number is proved usable before it indexes
        // the sets.
        in.unitApartIdentical = apart >= 1 && apart <= MaxUnits && sets[1][apart] == sets[2][apart];
        in.inbreedingTerms = TermsOf(SharedData.Terms.InbreedingTerms[i]);
    }
    in.founder = HasNoParent(i);
    const AnswerVerdict verdict = JudgeInbreedingAnswer(in);
    ShowVerdict(verdict);
    FinishCheck(verdict.answered);
}

void ToggleIdenticals() {
    SimulationState& sim = Sim();
    if (sim.IdenticalsShown == 0)
        ShowIdenticalUnits();
    else
        ShowAllUnits();
    sim.IdenticalsShown = sim.IdenticalsShown ? 0 : 1;
}

void ContinueAfterAnswer() {
    StudyState& study = Study();
    SimulationState& sim = Sim();
    // The window's own work is done before it goes.
    if (sim.IdenticalsShown) ToggleIdenticals();
    ClearDimRows();
    sim.IdenticalsShown = 0;
    ToolboxCall(tbDisposeWindow, win::Answer);
    study.AnswerWindowOpen = 0;

    if (InbreedingAnswer()) {
        HideMainItem(IndividualMarker);
        study.InbreedingIndividual = 0;
    } else {
        HideMainItem(FirstMarker);
        HideMainItem(SecondMarker);
        study.PairFirst = 0;
        study.PairSecond = 0;
    }
    DrawPedigreeThumbnail();

    if (study.TourRelationship > 0) {
        // Tour steps 1 to 4 lead on to the next one; from step 5 on the tour ends.
        if (study.TourRelationship < 5)
            TourNext();
        else
            TourLeave();
    } else if (InbreedingAnswer()) {
        SetItemIndString(302, 6, win::StudyBar, 50);
    } else {
        SetItemIndString(301, 14, win::StudyBar, 50);
    }
    // The stages are tested afresh because a tour call may have come in between. Going back to 1
    // keeps the same kind of study and returns it to choosing.
    if (study.InbreedingStage > 0) {
        ToolboxCall(tbShowWindow, win::StudyBar);
        study.InbreedingStage = 1;
    } else if (study.SharingStage > 0) {
        ToolboxCall(tbShowWindow, win::StudyBar);
        study.SharingStage = 1;
    }
}

void AnswerHelp() {
    ToolboxCall(tbOpenWindow, -win::AnswerHelp, 0);
    SetItemText(win::AnswerHelp, HelpMemo, InbreedingAnswer() ? 332 : 331);
    ToolboxCall(tbModalDialog, win::AnswerHelp);
    // The hit is saved before the window is disposed of, since that call works through the same
    // shared globals.
    const bool showIdenticals = ToolboxGlobals.ItemHit == ShowIdenticalsButton;
    ToolboxCall(tbDisposeWindow, win::AnswerHelp);
    if (!showIdenticals) return;
    if (InbreedingAnswer()) {
        ShowIdenticalUnits();
        ShowItem(win::Answer, ShowAllButton);
    } else {
        ShowIdenticalChromosomes();
    }
    // Set to 1 and not toggled: asking for the identicals from the help window while they are
    // already shown must not hide them.
    Sim().IdenticalsShown = 1;
}

}  // namespace tvl
