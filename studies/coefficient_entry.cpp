// The coefficient window 340: entering the counts of terms, checking them, the computer's
// answers, and the study bar's way on after an answer.
#include "studies/coefficient_entry.h"

#include <string>

#include "pedigree/command_menus.h"
#include "pedigree/pedigree_drawing.h"
#include "state/shared_data.h"
#include "studies/calculation_procedures.h"
#include "studies/study_state.h"
#include "studies/tracing_view.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_placement.h"

namespace tvl {

namespace {

constexpr std::int32_t kCoefficientWindow = 340, kStudyBar = 210, kPathList = 220;
constexpr std::int32_t kEntryBase = 30, kPictureBase = 40, kExponentBase = 50;
constexpr std::int32_t kAnswerValue = 11, kAnswerCaption = 12, kMemo = 71, kHeading = 72;
constexpr std::int32_t kFormulaButton = 671, kHideButton = 673, kDoneButton = 674;
// The study bar's prompt, coefficient and buttons.
constexpr std::int32_t kPrompt = 50, kBarValue = 41;
constexpr std::int32_t kBarDone = 650, kBarClue = 651, kBarNext = 652, kAnswerWindowButton = 653,
                       kNextChoice = 654, kTryAgain = 675, kShowAnswers = 676;
constexpr std::int32_t kIndividualMarker = 777, kFirstMarker = 778, kSecondMarker = 779;
constexpr std::int32_t kEntries = 10;
constexpr std::int32_t kEntryTop = 175, kPictureTop = 210, kExponentTop = 205, kEntryPitch = 60;
constexpr std::int32_t kWholeNumber = 2;

StudyState& Study() {
    return SharedData.Study;
}

bool Inbreeding() {
    return Study().StudyIsInbreeding == 1;
}

const TermRow& StudiedInbreedingRow() {
    static const TermRow none{};
    const std::int32_t x = Study().InbreedingIndividual;
    return x >= 1 && x <= MaxIndividuals ? SharedData.Terms.InbreedingTerms[x] : none;
}

PowerSpan ShownPowers() {
    const CoefficientKind kind = StudiedCoefficient();
    return kind == CoefficientKind::Inbreeding ? InbreedingSpan(StudiedInbreedingRow())
                                               : PairSpan(kind == CoefficientKind::Coancestry);
}

void Prompt(std::int32_t group, std::int32_t index) {
    SetItemIndString(group, index, kStudyBar, kPrompt);
}

void HidePathList() {
    if (Study().PathListOpen == 1 && FindWindow(kPathList)) ToolboxCall(tbHideWindow, kPathList);
}

void ShowPathList() {
    if (Study().PathListOpen == 1 && FindWindow(kPathList)) ToolboxCall(tbShowWindow, kPathList);
}

// While the study runs only its own finish item comes back; the others wait for its end.
void EnableRunningStudyItem() {
    const StudyState& study = Study();
    if (study.SharingStage > 0 || study.InbreedingStage > 0)
        EnableMenuItem(Inbreeding() ? 144 : 143, true);
    else
        EnableCommandMenus();
}

// Centred at the foot of the screen, below the pedigree that the student counts on. The window
// system's frame is not known before the window is first shown, so room is left for its title.
void PlaceAtTheFoot() {
    constexpr std::int32_t kTitleRoom = 32;
    ToolboxCall(tbGetWindowInfo, kCoefficientWindow);
    const Rect r = ToolboxGlobals.ItemRect;
    const std::int32_t width = r.right - r.left, height = r.bottom - r.top;
    const Point corner =
        KeepOnScreen({(ToolboxProgram.UsableWidth - width) / 2,
                      ToolboxProgram.UsableHeight - height - kTitleRoom},
                     width, height, {ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight});
    ToolboxCall(tbMoveWindow, kCoefficientWindow, 0, corner.v, corner.h);
}

// ---- the window's entries ----

void MoveTermItem(std::int32_t tag, std::int32_t left, std::int32_t top) {
    ToolboxCall(tbGetItem, kCoefficientWindow, 0, 0, tag);
    if (ToolboxGlobals.ItemIndex == 0) return;
    ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, left, top);
    ShowItem(kCoefficientWindow, tag);
}

// Entry, (1/2) picture and exponent of each shown power, side by side from the left.
void LayOutPowers(const PowerSpan& span) {
    for (std::int32_t k = span.lo; k <= span.hi; ++k) {
        const std::int32_t x = kEntryPitch * (k - span.lo);
        MoveTermItem(kEntryBase + k, 27 + x, kEntryTop);
        MoveTermItem(kPictureBase + k, 29 + x, kPictureTop);
        ToolboxCall(tbGetItem, kCoefficientWindow, 0, 0, kExponentBase + k);
        if (ToolboxGlobals.ItemIndex != 0)
            SetItemTitle(ToolboxGlobals.ItemIndex, std::to_string(k));
        MoveTermItem(kExponentBase + k, 49 + x, kExponentTop);
    }
}

void ResetEntries() {
    TermsData& terms = SharedData.Terms;
    terms.TermEntries.fill(0);
    for (std::int32_t k = 1; k <= kEntries; ++k) {
        BindItemVariable(&terms.TermEntries[k], kCoefficientWindow, kEntryBase + k, kWholeNumber,
                         true);
        ToolboxCall(tbEnableItem, kCoefficientWindow, 0, 0, kEntryBase + k);
    }
}

void HideAllPowers() {
    for (std::int32_t tag = kEntryBase + 1; tag <= kExponentBase + kEntries; ++tag)
        HideItem(kCoefficientWindow, tag);
}

double ComputedCoefficient() {
    TermsData& terms = SharedData.Terms;
    const CoefficientKind kind = StudiedCoefficient();
    if (kind == CoefficientKind::Inbreeding)
        return terms.ComputedInbreeding = ComputedInbreedingValue(StudiedInbreedingRow());
    return terms.ComputedPairCoefficient =
               ComputedPairValue(terms.PairTerms, kind == CoefficientKind::Coancestry);
}

// ---- the verdict ----

void ShowTracingAgain() {
    ToolboxCall(tbShowWindow, ToolboxProgram.MainWindowId);
    ToolboxCall(tbUpdateWindow);
    RedrawTracingView();
}

// The choice is answered: it takes no traces and no clues until the next choice.
void MarkAnswered() {
    StudyState& study = Study();
    study.TermsAnswered = 1;
    study.AllPathwaysFound = 0;
    study.TraceTries = 0;
}

void AcceptAnswer(double computed) {
    Prompt(312, ByKind(StudiedCoefficient(), 19, 42, 26));
    HideItem(kStudyBar, kTryAgain);
    HideItem(kStudyBar, kShowAnswers);
    SetItemNumber(kStudyBar, kBarValue, 4, computed, true);
    ShowTracingAgain();
    // Only the one "Next" leads on from an answered choice.
    for (std::int32_t tag : {kBarDone, kBarClue, kBarNext}) HideItem(kStudyBar, tag);
    ShowItem(kStudyBar, kAnswerWindowButton);
    ShowItem(kStudyBar, kNextChoice);
    ToolboxCall(tbShowWindow, kStudyBar);
    ShowPathList();
    MarkAnswered();
}

void RefuseAnswer() {
    Prompt(312, 20);
    ShowTracingAgain();
    ShowPathList();
    for (std::int32_t tag : {kBarNext, kAnswerWindowButton, kNextChoice, kBarValue})
        HideItem(kStudyBar, tag);
    ShowItem(kStudyBar, kTryAgain);
    ShowItem(kStudyBar, kShowAnswers);
    ToolboxCall(tbShowWindow, kStudyBar);
}

// ---- after an answer ----

// The answered choice is dropped, so nothing stays marked as chosen.
void DropAnsweredChoice() {
    StudyState& study = Study();
    study.AllPathwaysFound = 0;
    study.TraceTries = 0;
    if (Inbreeding()) {
        study.InbreedingStage = 1;
        study.InbreedingIndividual = 0;
    } else {
        study.SharingStage = 1;
        study.PairFirst = 0;
        study.PairSecond = 0;
    }
    SharedData.Pathways.numpaths = 0;
}

}  // namespace

CoefficientKind StudiedCoefficient() {
    if (Inbreeding()) return CoefficientKind::Inbreeding;
    return Study().PairUsesCoancestry == 1 ? CoefficientKind::Coancestry
                                           : CoefficientKind::Relationship;
}

void OpenCoefficientEntry() {
    StudyState& study = Study();
    RedrawTracingView();
    if (study.TermWindowOpen == 0 || !FindWindow(kCoefficientWindow)) {
        ToolboxCall(tbOpenWindow, -kCoefficientWindow, 2);
        PlaceAtTheFoot();
        study.TermWindowOpen = 1;
    }
    // A new choice is unanswered, whatever earlier choices of the study were.
    study.TermsAnswered = 0;
    ResetEntries();
    for (std::int32_t tag : {kFormulaButton, kHideButton, kDoneButton, kMemo})
        ShowItem(kCoefficientWindow, tag);
    HideItem(kCoefficientWindow, kAnswerValue);
    HideItem(kCoefficientWindow, kAnswerCaption);
    HideAllPowers();
    const PowerSpan span = ShownPowers();
    LayOutPowers(span);
    SetItemText(kCoefficientWindow, kMemo, ByKind(StudiedCoefficient(), 340, 339, 338));
    HideItem(kCoefficientWindow, kHeading);
    ToolboxCall(tbShowWindow, kCoefficientWindow);
    ToolboxCall(tbSelectItem, kCoefficientWindow, 0, 0, kEntryBase + span.lo);
    study.TermWindowShown = 1;
    ToolboxCall(tbHideWindow, kStudyBar);
}

void CheckCoefficientSum() {
    for (std::int32_t k = 1; k <= kEntries; ++k)
        ToolboxCall(tbReadItemValue, kCoefficientWindow, 0, 0, kEntryBase + k);
    ToolboxCall(tbHideWindow, kCoefficientWindow);
    EnableRunningStudyItem();
    Study().TermWindowShown = 0;
    const double computed = ComputedCoefficient();
    if (CoefficientAnswerRight(SharedData.Terms.TermEntries, computed))
        AcceptAnswer(computed);
    else
        RefuseAnswer();
}

void ShowCoefficientWindowAgain() {
    if (Study().TermWindowOpen == 0) return;  // released after an answer
    RedrawTracingView();
    ToolboxCall(tbShowWindow, kCoefficientWindow);
    DisableCommandMenus();
    Study().TermWindowShown = 1;
    ToolboxCall(tbHideWindow, kStudyBar);
}

void ShowComputedAnswers() {
    TermsData& terms = SharedData.Terms;
    const CoefficientKind kind = StudiedCoefficient();
    RedrawTracingView();
    for (int k = 1; k <= kEntries; ++k) {
        terms.TermEntries[k] = AnsweredTermCount(kind, StudiedInbreedingRow(), terms.PairTerms, k);
        ToolboxCall(tbShowItemValue, kCoefficientWindow, 0, 0, kEntryBase + k);
        ToolboxCall(tbDisableItem, kCoefficientWindow, 0, 0, kEntryBase + k);
    }
    const double computed = kind == CoefficientKind::Inbreeding ? terms.ComputedInbreeding
                                                                : terms.ComputedPairCoefficient;
    SetItemNumber(kCoefficientWindow, kAnswerValue, 4, computed, true);
    SetItemIndString(312, ByKind(kind, 21, 41, 27), kCoefficientWindow, kAnswerCaption);
    ShowItem(kCoefficientWindow, kAnswerCaption);
    HideItem(kCoefficientWindow, kDoneButton);
    HideItem(kCoefficientWindow, kMemo);
    SetItemIndString(342, ByKind(kind, 3, 2, 1), kCoefficientWindow, kHeading);
    ShowItem(kCoefficientWindow, kHeading);
    ToolboxCall(tbShowWindow, kCoefficientWindow);
    DisableCommandMenus();
    Study().TermWindowShown = 1;
    ToolboxCall(tbHideWindow, kStudyBar);
    MarkAnswered();
}

void HideCoefficientWindow() {
    StudyState& study = Study();
    const bool answered = study.TermsAnswered == 1;
    HideItem(kStudyBar, kTryAgain);
    HideItem(kStudyBar, kShowAnswers);
    if (answered) {
        DropAnsweredChoice();
        ToolboxCall(tbDisposeWindow, kCoefficientWindow);
        HidePathList();
        study.TermWindowOpen = 0;
        study.TermWindowShown = 0;
        EnableRunningStudyItem();
        Prompt(312, Inbreeding() ? 22 : 28);
        // The released window cannot be shown again from the study bar.
        HideItem(kStudyBar, kAnswerWindowButton);
        HideItem(kStudyBar, kNextChoice);
    } else {
        ToolboxCall(tbHideWindow, kCoefficientWindow);
        EnableRunningStudyItem();
        study.TermWindowShown = 0;
        Prompt(312, 18);
        for (std::int32_t tag : {kBarDone, kBarClue, kBarNext}) HideItem(kStudyBar, tag);
        ShowItem(kStudyBar, kAnswerWindowButton);
    }
    ShowTracingAgain();
    if (answered) {
        for (std::int32_t tag : {kIndividualMarker, kFirstMarker, kSecondMarker}) HideMainItem(tag);
        DrawPedigreeThumbnail();
    }
    ToolboxCall(tbShowWindow, kStudyBar);
}

void GoOnToAnotherChoice() {
    StudyState& study = Study();
    if (Inbreeding()) {
        study.InbreedingIndividual = 0;
        DrawPedigreeThumbnail();
        HideItem(kStudyBar, kAnswerWindowButton);
        study.InbreedingStage = 1;
        Prompt(301, 15);
        HidePathList();
        HideItem(kStudyBar, kNextChoice);
        HideItem(kStudyBar, kBarValue);
        RedrawTracingView();
        HideMainItem(kIndividualMarker);
        ClearPathwayTables();
        return;
    }
    RestartPairChoice();
    Prompt(301, 14);
    HidePathList();
    for (std::int32_t tag : {kAnswerWindowButton, kNextChoice, kBarValue}) HideItem(kStudyBar, tag);
}

}  // namespace tvl
