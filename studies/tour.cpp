// The guided tour through relationships: its offer (window 330), its tour bar (window 329) and
// its help (window 203).
#include "studies/tour.h"

#include <algorithm>
#include <vector>

#include "state/menu_tags.h"
#include "state/shared_data.h"
#include "studies/calculation_procedures.h"
#include "studies/floating_windows.h"
#include "studies/study_state.h"
#include "studies/tour_steps.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/string_table.h"
#include "toolbox/time_input.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"
#include "toolbox/window_places.h"

namespace tvl {

namespace {

constexpr std::int32_t kOfferText = 330, kHelpText = 351;
constexpr std::int32_t kHelpMemo = 41, kOfferMemo = 40;
constexpr std::int32_t kGuideButton = 980, kCancelButton = 990;
constexpr std::int32_t kHeading = 444, kCaption = 442, kBackButton = 445, kNextButton = 447;
constexpr std::int32_t kOfferDelayTicks = 30;
constexpr std::int32_t kLastCousinChild = 7;

StudyState& Study() {
    return SharedData.Study;
}

void EnableTourButton(std::int32_t tag, bool on) {
    ToolboxCall(on ? tbEnableItem : tbDisableItem, win::TourBar, 0, 0, tag);
}

void ShowStepCaption() {
    const std::int32_t index = TourCaptionIndex(SharedData.Pedigree, Study().TourRelationship);
    SetItemIndString(340, index, win::TourBar, kCaption);
}

// Beside individual 7, the first cousins' child, as long as that covers no individual and no
// other floating window; the pair under study and the windows come first where not everything
// can be kept clear.
void PlaceTourBarClear() {
    const StudyState& study = Study();
    std::vector<Rect> mustAvoid = IndividualAreas({study.PairFirst, study.PairSecond});
    const std::vector<Rect> windows = OpenFrames({win::StudyBar, win::Answer});
    mustAvoid.insert(mustAvoid.end(), windows.begin(), windows.end());
    const Rect bounds = FrameOf(win::TourBar);
    // A pedigree with fewer than 7 individuals uses its highest-numbered one instead: with 5
    // individuals, min(7, 5) asks for individual 5.
    const std::vector<Rect> child =
        IndividualAreas({std::min(kLastCousinChild, SharedData.Pedigree.IndividualCount)});
    // 40 left of the symbol and 10 above it
    Point wanted{};
    if (!child.empty()) wanted = Point{child[0].left - 35, child[0].top - 5};
    const Point corner = PlaceClearOf(wanted, RectWidth(bounds), RectHeight(bounds), mustAvoid,
                                      EveryIndividualArea(), ScreenBesideMainWindow());
    ToolboxCall(tbMoveWindow, win::TourBar, 0, corner.v, corner.h);
}

// TourRelationship must already hold the first step, because ShowStepCaption reads it. The button
// states set here fit that step: nothing lies before it, so only Next is enabled.
void OpenTourBar() {
    ToolboxCall(tbOpenWindow, -win::TourBar, 2);
    PlaceTourBarClear();
    // tbSetWTitle gets no arguments; the title travels in the global TheFileName, so nothing that
    // changes that global may come between these two lines.
    ToolboxGlobals.TheFileName = GetIndString(201, 21);
    ToolboxCall(tbSetWTitle);
    SetItemIndString(341, 1, win::TourBar, kHeading);
    ShowStepCaption();
    EnableTourButton(kBackButton, false);
    EnableTourButton(kNextButton, true);
    CheckMenuItem(menu::Guide, true);
    ToolboxCall(tbShowWindow, win::TourBar);
}

bool StudyRuns() {
    return Study().SharingStage > 0 || Study().InbreedingStage > 0;
}

}  // namespace

void PlaceTourBar() {
    // OfferRelationshipTour sets TourRelationship before it opens the bar, so a positive step
    // alone does not prove that there is a window to move.
    if (Study().TourRelationship > 0 && FindWindow(win::TourBar)) PlaceTourBarClear();
}

bool IsTourRelationship(std::int32_t x, std::int32_t y) {
    const std::int32_t step = Study().TourRelationship;
    return step == 0 || FitsTourStep(SharedData.Pedigree, step, x, y);
}

void OfferRelationshipTour() {
    ToolboxCall(tbUpdateWindow);
    Delay(kOfferDelayTicks, FinalTicks);
    ToolboxCall(tbOpenWindow, -win::TourOffer, 0);
    SetItemText(win::TourOffer, kOfferMemo, kOfferText);
    SetItemIndString(201, 7, win::TourOffer, kCancelButton);
    SetItemIndString(201, 8, win::TourOffer, kGuideButton);
    ToolboxCall(tbModalDialog, win::TourOffer);
    Study().TourOffered = 1;
    // The dialog's answer comes back in the global ItemHit. This function returns nothing, so
    // StartRelationshipTour learns the choice from TourRelationship, which a refusal leaves as it
    // was.
    if (ToolboxGlobals.ItemHit == kGuideButton) Study().TourRelationship = 1;
    ToolboxCall(tbDisposeWindow, win::TourOffer);
    if (Study().TourRelationship > 0) OpenTourBar();
}

void StartRelationshipTour() {
    // The tour runs its own gene-sharing study; it never starts beside another study.
    if (StudyRuns()) return;
    OfferRelationshipTour();
    const PedigreeData& ped = SharedData.Pedigree;
    if (Study().TourRelationship > 0) {
        ClearPathwayTables();
        // The flag may still say inbreeding from an earlier study; the tour's pairs would then
        // be judged by one individual's closed pathways.
        Study().StudyIsInbreeding = 0;
        // Stage 0 either starts a study or finishes the running one; the StudyRuns test above
        // makes this call a start.
        SharingStudy(0);
        // OpenTourBar placed the bar before this study had started, so the place is worked out
        // again with the study bar among the areas to avoid.
        PlaceTourBarClear();
        EnableMenuItem(menu::Guide, false);
        CaptionMenuItem(menu::StudySharing, 201, 2);
        EnableMenuItem(menu::StudySharing, true);
        return;
    }
    // Reached when the tour was declined. The steps name individuals by fixed numbers, such as 3
    // and 4 for the full sibs, so Guide is enabled again only on the first-cousin pedigree.
    if (ped.CousinPedigree == 1 && SharedData.Simulation.HaploDiploidyMode == 0)
        EnableMenuItem(menu::Guide, true);
}

// From step 1 to 2 Back becomes enabled, from 4 to 5 Next becomes disabled, and the steps between
// need no change. At step 0 or 5 it returns at once and leaves the choice of a pair alone.
void TourNext() {
    StudyState& study = Study();
    if (study.TourRelationship < 1 || study.TourRelationship >= TourStepCount) return;
    study.TourRelationship += 1;
    if (study.TourRelationship == TourStepCount)
        EnableTourButton(kNextButton, false);
    else if (study.TourRelationship > 1)
        EnableTourButton(kBackButton, true);
    ShowStepCaption();
    // Comes after the step has changed, since IsTourRelationship judges the next pair by the new
    // TourRelationship.
    RestartFirstChoice();
}

void TourBack() {
    StudyState& study = Study();
    if (study.TourRelationship <= 1) return;
    study.TourRelationship -= 1;
    // The mirror of TourNext: from 2 to 1 Back is disabled, from 5 to 4 Next is enabled again.
    if (study.TourRelationship == 1)
        EnableTourButton(kBackButton, false);
    else if (study.TourRelationship < TourStepCount)
        EnableTourButton(kNextButton, true);
    ShowStepCaption();
    RestartFirstChoice();
}

void TourLeave() {
    // The test is needed because SharingStudy(0) would start a new study if none were running.
    if (Study().SharingStage > 0) SharingStudy(0);
}

void TourHelp() {
    ToolboxCall(tbOpenWindow, -win::TourHelp, 0);
    SetItemText(win::TourHelp, kHelpMemo, kHelpText);
    ToolboxCall(tbModalDialog, win::TourHelp);
    ToolboxCall(tbDisposeWindow, win::TourHelp);
}

}  // namespace tvl
