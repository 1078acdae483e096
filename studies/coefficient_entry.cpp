// The coefficient window 340: entering the counts of terms, checking them, the computer's
// answers, and the study bar's way on after an answer.
#include "studies/coefficient_entry.h"

#include <string>
#include <vector>

#include "pedigree/command_menus.h"
#include "pedigree/pedigree_drawing.h"
#include "state/shared_data.h"
#include "studies/calculation_procedures.h"
#include "studies/floating_windows.h"
#include "studies/study_state.h"
#include "studies/tracing_view.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"
#include "toolbox/window_places.h"

namespace tvl {

namespace {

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
    SetItemIndString(group, index, win::StudyBar, kPrompt);
}

void HidePathList() {
    if (Study().PathListOpen == 1 && FindWindow(win::PathList))
        ToolboxCall(tbHideWindow, win::PathList);
}

void ShowPathList() {
    if (Study().PathListOpen == 1 && FindWindow(win::PathList))
        ToolboxCall(tbShowWindow, win::PathList);
}

// While the study runs only its own finish item comes back; the others wait for its end.
void EnableRunningStudyItem() {
    const StudyState& study = Study();
    if (study.SharingStage > 0 || study.InbreedingStage > 0)
        EnableMenuItem(Inbreeding() ? 144 : 143, true);
    else
        EnableCommandMenus();
}

// A new window goes centred at the foot of the main window, below the pedigree that the student
// counts on; one kept from an earlier choice stays where it is, also where the student moved it,
// as long as it is on the screen and leaves the individuals under study and the path list free.
// Otherwise it takes the nearest place that does.
void PlaceCoefficientWindow(bool isNew) {
    if (!isNew && StudyWindowMayStay(win::Coefficient)) return;
    const Rect frame = FrameOf(win::Coefficient);
    const std::int32_t width = RectWidth(frame), height = RectHeight(frame);
    const Rect main = MainWindowOnScreen();
    const Point wanted =
        isNew ? Point{main.left + (RectWidth(main) - width) / 2, main.bottom - height}
              : Point{frame.left, frame.top};
    const Point corner = FreePlaceForStudy(win::Coefficient, wanted, width, height, {});
    ToolboxCall(tbMoveWindow, win::Coefficient, 0, corner.v, corner.h);
}

// ---- the window's entries ----

void MoveTermItem(std::int32_t tag, std::int32_t left, std::int32_t top) {
    ToolboxCall(tbGetItem, win::Coefficient, 0, 0, tag);
    if (ToolboxGlobals.ItemIndex == 0) return;
    ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, left, top);
    ShowItem(win::Coefficient, tag);
}

// Entry, (1/2) picture and exponent of each shown power, side by side from the left.
void LayOutPowers(const PowerSpan& span) {
    for (std::int32_t k = span.lo; k <= span.hi; ++k) {
        const std::int32_t x = kEntryPitch * (k - span.lo);
        MoveTermItem(kEntryBase + k, 27 + x, kEntryTop);
        MoveTermItem(kPictureBase + k, 29 + x, kPictureTop);
        ToolboxCall(tbGetItem, win::Coefficient, 0, 0, kExponentBase + k);
        if (ToolboxGlobals.ItemIndex != 0)
            SetItemTitle(ToolboxGlobals.ItemIndex, std::to_string(k));
        MoveTermItem(kExponentBase + k, 49 + x, kExponentTop);
    }
}

void ResetEntries() {
    TermsData& terms = SharedData.Terms;
    terms.TermEntries.fill(0);
    for (std::int32_t k = 1; k <= kEntries; ++k) {
        BindItemVariable(&terms.TermEntries[k], win::Coefficient, kEntryBase + k, kWholeNumber,
                         true);
        ToolboxCall(tbEnableItem, win::Coefficient, 0, 0, kEntryBase + k);
    }
}

// The window shows as the active window with the keys in its first shown entry, ready for
// typing.
void ShowForTyping() {
    ToolboxCall(tbShowWindow, win::Coefficient);
    ToolboxCall(tbSelectItem, win::Coefficient, 0, 0, kEntryBase + ShownPowers().lo);
}

void HideAllPowers() {
    for (std::int32_t tag = kEntryBase + 1; tag <= kExponentBase + kEntries; ++tag)
        HideItem(win::Coefficient, tag);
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
    HideItem(win::StudyBar, kTryAgain);
    HideItem(win::StudyBar, kShowAnswers);
    SetItemNumber(win::StudyBar, kBarValue, 4, computed, true);
    ShowTracingAgain();
    // Only the one "Next" leads on from an answered choice.
    for (std::int32_t tag : {kBarDone, kBarClue, kBarNext}) HideItem(win::StudyBar, tag);
    ShowItem(win::StudyBar, kAnswerWindowButton);
    ShowItem(win::StudyBar, kNextChoice);
    ToolboxCall(tbShowWindow, win::StudyBar);
    ShowPathList();
    MarkAnswered();
}

void RefuseAnswer() {
    Prompt(312, 20);
    ShowTracingAgain();
    ShowPathList();
    for (std::int32_t tag : {kBarNext, kAnswerWindowButton, kNextChoice, kBarValue})
        HideItem(win::StudyBar, tag);
    ShowItem(win::StudyBar, kTryAgain);
    ShowItem(win::StudyBar, kShowAnswers);
    ToolboxCall(tbShowWindow, win::StudyBar);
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

// The answered choice's value and its ways on leave the study bar with the choice.
void ClearAnswerFromStudyBar() {
    for (std::int32_t tag : {kAnswerWindowButton, kNextChoice, kBarValue})
        HideItem(win::StudyBar, tag);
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
    const bool isNew = study.TermWindowOpen == 0 || !FindWindow(win::Coefficient);
    if (isNew) {
        ToolboxCall(tbOpenWindow, -win::Coefficient, 2);
        study.TermWindowOpen = 1;
    }
    PlaceCoefficientWindow(isNew);
    // A new choice is unanswered, whatever earlier choices of the study were.
    study.TermsAnswered = 0;
    ResetEntries();
    for (std::int32_t tag : {kFormulaButton, kHideButton, kDoneButton, kMemo})
        ShowItem(win::Coefficient, tag);
    HideItem(win::Coefficient, kAnswerValue);
    HideItem(win::Coefficient, kAnswerCaption);
    HideAllPowers();
    const PowerSpan span = ShownPowers();
    LayOutPowers(span);
    SetItemText(win::Coefficient, kMemo, ByKind(StudiedCoefficient(), 340, 339, 338));
    HideItem(win::Coefficient, kHeading);
    ShowForTyping();
    study.TermWindowShown = 1;
    ToolboxCall(tbHideWindow, win::StudyBar);
}

void CheckCoefficientSum() {
    TermsData& terms = SharedData.Terms;
    for (std::int32_t k = 1; k <= kEntries; ++k) {
        ToolboxCall(tbReadItemValue, win::Coefficient, 0, 0, kEntryBase + k);
        // A count of terms is never negative: below 0 it counts as 0, as text that is no count.
        if (terms.TermEntries[k] < 0) terms.TermEntries[k] = 0;
    }
    ToolboxCall(tbHideWindow, win::Coefficient);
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
    ShowForTyping();
    DisableCommandMenus();
    Study().TermWindowShown = 1;
    ToolboxCall(tbHideWindow, win::StudyBar);
}

void ShowComputedAnswers() {
    TermsData& terms = SharedData.Terms;
    const CoefficientKind kind = StudiedCoefficient();
    RedrawTracingView();
    for (int k = 1; k <= kEntries; ++k) {
        terms.TermEntries[k] = AnsweredTermCount(kind, StudiedInbreedingRow(), terms.PairTerms, k);
        ToolboxCall(tbShowItemValue, win::Coefficient, 0, 0, kEntryBase + k);
        ToolboxCall(tbDisableItem, win::Coefficient, 0, 0, kEntryBase + k);
    }
    const double computed = kind == CoefficientKind::Inbreeding ? terms.ComputedInbreeding
                                                                : terms.ComputedPairCoefficient;
    SetItemNumber(win::Coefficient, kAnswerValue, 4, computed, true);
    SetItemIndString(312, ByKind(kind, 21, 41, 27), win::Coefficient, kAnswerCaption);
    ShowItem(win::Coefficient, kAnswerCaption);
    HideItem(win::Coefficient, kDoneButton);
    HideItem(win::Coefficient, kMemo);
    SetItemIndString(342, ByKind(kind, 3, 2, 1), win::Coefficient, kHeading);
    ShowItem(win::Coefficient, kHeading);
    ToolboxCall(tbShowWindow, win::Coefficient);
    DisableCommandMenus();
    Study().TermWindowShown = 1;
    ToolboxCall(tbHideWindow, win::StudyBar);
    MarkAnswered();
}

void HideCoefficientWindow() {
    StudyState& study = Study();
    const bool answered = study.TermsAnswered == 1;
    HideItem(win::StudyBar, kTryAgain);
    HideItem(win::StudyBar, kShowAnswers);
    if (answered) {
        DropAnsweredChoice();
        ToolboxCall(tbDisposeWindow, win::Coefficient);
        HidePathList();
        study.TermWindowOpen = 0;
        study.TermWindowShown = 0;
        EnableRunningStudyItem();
        Prompt(312, Inbreeding() ? 22 : 28);
        // The released window cannot be shown again from the study bar.
        ClearAnswerFromStudyBar();
    } else {
        ToolboxCall(tbHideWindow, win::Coefficient);
        EnableRunningStudyItem();
        study.TermWindowShown = 0;
        Prompt(312, 18);
        for (std::int32_t tag : {kBarDone, kBarClue, kBarNext}) HideItem(win::StudyBar, tag);
        ShowItem(win::StudyBar, kAnswerWindowButton);
    }
    ShowTracingAgain();
    if (answered) {
        for (std::int32_t tag : {kIndividualMarker, kFirstMarker, kSecondMarker}) HideMainItem(tag);
        DrawPedigreeThumbnail();
    }
    ToolboxCall(tbShowWindow, win::StudyBar);
}

void GoOnToAnotherChoice() {
    StudyState& study = Study();
    if (Inbreeding()) {
        study.InbreedingIndividual = 0;
        DrawPedigreeThumbnail();
        study.InbreedingStage = 1;
        Prompt(301, 15);
        HidePathList();
        ClearAnswerFromStudyBar();
        RedrawTracingView();
        HideMainItem(kIndividualMarker);
        ClearPathwayTables();
        return;
    }
    RestartPairChoice();
    Prompt(301, 14);
    HidePathList();
    ClearAnswerFromStudyBar();
}

}  // namespace tvl
