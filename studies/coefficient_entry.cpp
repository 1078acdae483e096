// The coefficient window 340: entering the counts of terms and checking them.
#include "studies/coefficient_entry.h"

#include <string>

#include "app/command_menus.h"
#include "toolbox/item_steps.h"
#include "app/shared_data.h"
#include "pedigree/pedigree_drawing.h"
#include "studies/coefficient_check.h"
#include "toolbox/item_helpers.h"
#include "toolbox/toolbox_ops.h"

namespace tvl {

namespace {

constexpr std::int32_t kTermWindow = 340, kStudyBar = 210, kPathList = 220;
constexpr std::int32_t kEntryBase = 30, kPictureBase = 40, kExponentBase = 50;
constexpr std::int32_t kAnswerValue = 11, kAnswerCaption = 12, kMemo = 71, kHeading = 72;
constexpr std::int32_t kFormulaButton = 671, kHideButton = 673, kDoneButton = 674;
constexpr std::int32_t kEntries = 10;
constexpr std::int32_t kEntryTop = 175, kPictureTop = 210, kExponentTop = 205, kEntryPitch = 60;
constexpr std::int32_t kWholeNumber = 2;

bool Inbreeding() {
    return SharedData.Study.StudyIsInbreeding == 1;
}

const TermRow& StudiedInbreedingRow() {
    static const TermRow none{};
    const std::int32_t x = SharedData.Study.InbreedingIndividual;
    return x >= 1 && x <= MaxIndividuals ? SharedData.Terms.InbreedingTerms[x] : none;
}

PowerSpan ShownPowers() {
    return Inbreeding() ? InbreedingSpan(StudiedInbreedingRow())
                        : PairSpan(SharedData.Study.UseCoancestry == 1);
}

void MoveTermItem(std::int32_t tag, std::int32_t left, std::int32_t top) {
    ToolboxCall(tbGetItem, kTermWindow, 0, 0, tag);
    if (ToolboxGlobals.ItemIndex == 0) return;
    ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, left, top);
    ShowItem(kTermWindow, tag);
}

// Entry, (1/2) picture and exponent of each shown power, side by side from the left.
void LayOutPowers(const PowerSpan& span) {
    for (std::int32_t k = span.lo; k <= span.hi; ++k) {
        const std::int32_t x = kEntryPitch * (k - span.lo);
        MoveTermItem(kEntryBase + k, 27 + x, kEntryTop);
        MoveTermItem(kPictureBase + k, 29 + x, kPictureTop);
        ToolboxCall(tbGetItem, kTermWindow, 0, 0, kExponentBase + k);
        if (ToolboxGlobals.ItemIndex != 0)
            SetItemTitle(ToolboxGlobals.ItemIndex, std::to_string(k));
        MoveTermItem(kExponentBase + k, 49 + x, kExponentTop);
    }
}

void ResetEntries() {
    TermsData& terms = SharedData.Terms;
    terms.TermEntries.fill(0);
    for (std::int32_t k = 1; k <= kEntries; ++k) {
        BindItemVariable(&terms.TermEntries[k], kTermWindow, kEntryBase + k, kWholeNumber, true);
        ToolboxCall(tbEnableItem, kTermWindow, 0, 0, kEntryBase + k);
    }
}

void HideAllPowers() {
    for (std::int32_t tag = kEntryBase + 1; tag <= kExponentBase + kEntries; ++tag)
        HideItem(kTermWindow, tag);
}

// While the study runs only its own finish item comes back; the others wait for its end.
void EnableStudyMenus() {
    const StudyState& study = SharedData.Study;
    if (study.SharingStage > 0 || study.InbreedingStage > 0)
        EnableMenuItem(Inbreeding() ? 144 : 143, true);
    else
        EnableCommandMenus();
}

double ComputedCoefficient() {
    TermsData& terms = SharedData.Terms;
    if (Inbreeding())
        return terms.ComputedInbreeding = ComputedInbreedingValue(StudiedInbreedingRow());
    return terms.ComputedPairCoefficient =
               ComputedPairValue(terms.PairTerms, SharedData.Study.UseCoancestry == 1);
}

void Prompt(std::int32_t index) {
    SetItemIndString(312, index, kStudyBar, 50);
}

void ShowTracingAgain() {
    ToolboxCall(tbShowWindow, ToolboxProgram.MainWindowId);
    ToolboxCall(tbUpdateWindow);
    RedrawTracingView();
}

void ShowPathList() {
    if (SharedData.Study.PathListOpen == 1 && FindWindow(kPathList))
        ToolboxCall(tbShowWindow, kPathList);
}

void AcceptAnswer(double computed) {
    StudyState& study = SharedData.Study;
    Prompt(Inbreeding() ? 19 : study.UseCoancestry ? 42 : 26);
    HideItem(kStudyBar, 675);
    HideItem(kStudyBar, 676);
    SetItemNumber(kStudyBar, 41, 4, computed, true);
    ShowTracingAgain();
    HideItem(kStudyBar, 652);
    ShowItem(kStudyBar, 653);
    ShowItem(kStudyBar, 654);
    ToolboxCall(tbShowWindow, kStudyBar);
    ShowPathList();
    study.TermsAnswered = 1;
    study.AllPathwaysFound = 0;
    study.TraceTries = 0;
}

void RefuseAnswer() {
    Prompt(20);
    ShowTracingAgain();
    ShowPathList();
    for (std::int32_t tag : {652, 653, 654, 41}) HideItem(kStudyBar, tag);
    ShowItem(kStudyBar, 675);
    ShowItem(kStudyBar, 676);
    ToolboxCall(tbShowWindow, kStudyBar);
}

}  // namespace

void OpenCoefficientEntry() {
    StudyState& study = SharedData.Study;
    RedrawTracingView();
    if (study.TermWindowOpen == 0 || !FindWindow(kTermWindow)) {
        ToolboxCall(tbOpenWindow, -kTermWindow, 2);
        // Centred at the foot of the screen, below the pedigree that the student counts on.
        ToolboxCall(tbMoveWindow, kTermWindow, 0, 3, 1);
        study.TermWindowOpen = 1;
    }
    // A new choice is unanswered, whatever earlier choices of the study were.
    study.TermsAnswered = 0;
    ResetEntries();
    for (std::int32_t tag : {kFormulaButton, kHideButton, kDoneButton, kMemo})
        ShowItem(kTermWindow, tag);
    HideItem(kTermWindow, kAnswerValue);
    HideItem(kTermWindow, kAnswerCaption);
    HideAllPowers();
    const PowerSpan span = ShownPowers();
    LayOutPowers(span);
    SetItemText(kTermWindow, kMemo, Inbreeding() ? 340 : study.UseCoancestry ? 339 : 338);
    HideItem(kTermWindow, kHeading);
    ToolboxCall(tbShowWindow, kTermWindow);
    ToolboxCall(tbSelectItem, kTermWindow, 0, 0, kEntryBase + span.lo);
    study.TermWindowShown = 1;
    ToolboxCall(tbHideWindow, kStudyBar);
}

void CheckCoefficientSum() {
    StudyState& study = SharedData.Study;
    for (std::int32_t k = 1; k <= kEntries; ++k)
        ToolboxCall(tbReadItemValue, kTermWindow, 0, 0, kEntryBase + k);
    ToolboxCall(tbHideWindow, kTermWindow);
    EnableStudyMenus();
    study.TermWindowShown = 0;
    const double computed = ComputedCoefficient();
    if (CoefficientAnswerRight(SharedData.Terms.TermEntries, computed))
        AcceptAnswer(computed);
    else
        RefuseAnswer();
}

}  // namespace tvl
