// Tracing pathways on the pedigree in calculation mode, and the checks of a traced pathway.
#include "studies/pathway_tracing.h"

#include "pedigree/command_menus.h"
#include "pedigree/line_geometry.h"
#include "pedigree/pedigree_drawing.h"
#include "state/shared_data.h"
#include "studies/calculation_procedures.h"
#include "studies/floating_windows.h"
#include "studies/path_list.h"
#include "studies/study_state.h"
#include "studies/trace_checks.h"
#include "studies/tracing_view.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/mouse_loop.h"
#include "toolbox/time_input.h"
#include "toolbox/window_ids.h"

namespace tvl {

namespace {

constexpr std::int32_t kDoneButton = 650;
constexpr std::int32_t kClueButton = 651;
constexpr std::int32_t kFirstMarker = 778;
constexpr std::int32_t kSecondMarker = 779;
constexpr std::int32_t kIndividualMarker = 777;
constexpr std::int32_t kMostPathways = 30;
constexpr std::int32_t kPathwaysToConfirm = 20;
constexpr int kTermPowers = 10;

PedigreeData& Ped() {
    return SharedData.Pedigree;
}
StudyState& Study() {
    return SharedData.Study;
}
PathwayTables& Tables() {
    return SharedData.Pathways;
}

void InformAndRedraw(std::int32_t index) {
    AlertIndString(312, index, 1);
    ToolboxCall(tbUpdateWindow);
    RedrawTracingView();
}

void ShowClue() {
    ShowItem(win::StudyBar, kClueButton);
}

// Waits the ticks with the study bar's new prompt painted.
void PauseOnPrompt(std::int32_t ticks) {
    ToolboxCall(tbUpdateWindow);
    Delay(ticks, FinalTicks);
}

// ---- choosing ----

// Steps after the pair is known to go on: the finder and the limits on its pathways. A pair
// past the limit is refused as soon as the finder has found one pathway too many.
void TestPairPathways() {
    StudyState& study = Study();
    FindAncestorLines();
    FindDescentPathways(kMostPathways);
    const std::int32_t count = Tables().cnumpaths;
    if (count == 0) {
        ShowStudyPrompt(312, 35);
        PauseOnPrompt(150);
        study.PairFirst = 0;
        study.PairSecond = 0;
        DrawPedigreeThumbnail();
        HideMainItem(kFirstMarker);
        HideMainItem(kSecondMarker);
        study.SharingStage = 1;
        return;
    }
    if (count > kMostPathways) {
        ShowStudyPrompt(312, 39);
        PauseOnPrompt(150);
        RestartPairChoice();
        return;
    }
    if (count > kPathwaysToConfirm) {
        ConfirmByText(312, 40, [&study] {
            PlaceQuestionClearOf(win::Question, study.PairFirst, study.PairSecond);
        });
        RedrawTracingView();
        if (SharedData.App.ProceedFlag == 0) {
            RestartPairChoice();
            return;
        }
    }
    DrawPedigreeThumbnail();
    study.SharingStage = 3;
    ShowStudyPrompt(312, 23);
    PreparePathList();
    study.StudyIsInbreeding = 0;
    study.PairUsesCoancestry = study.UseCoancestry;
    study.TermsAnswered = 0;
    study.ReversalNoticeShown = 0;
    Tables().PathRowSelected = 0;
    study.PathwayTraced = 0;
    study.ConfirmHint = 1;
}

void ChooseFirstOfPair(std::int32_t p) {
    ShowStudyPrompt(301, 2);
    PlaceStudyMarker(kFirstMarker, p);
    Study().SharingStage = 2;
    Study().PairFirst = p;
    Tables().numpaths = 0;
    DrawPedigreeThumbnail();
}

void ChooseSecondOfPair(std::int32_t q) {
    StudyState& study = Study();
    if (q == study.PairFirst || ToolboxGlobals.ItemHit == kFirstMarker) return;
    study.PairSecond = q;
    PlaceStudyMarker(kSecondMarker, q);
    DrawPedigreeThumbnail();
    if (EitherInbred(study.PairFirst, q) && study.UseCoancestry == 0) {
        if (!AskCoancestryQuestion(337, study.PairFirst, q)) {
            HideMainItem(kSecondMarker);
            DrawPedigreeThumbnail();
            RestartPairChoice();
            study.IntroShownCount += 1;
            return;
        }
        study.UseCoancestry = 1;
    }
    TestPairPathways();
}

// The click counts while the pointer is on the individual's symbol, or inside the marker when
// the marker was clicked.
bool PointerStillOn(std::int32_t x) {
    Rect area = Ped().IndividualBox[x];
    if (ToolboxGlobals.ItemHit == kIndividualMarker) {
        ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, kIndividualMarker);
        if (ToolboxGlobals.ItemIndex != 0) area = ToolboxGlobals.ItemRect;
    }
    // Makes the main window current, so that GetMouse gives main-window coordinates.
    ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, DrawingAreaItem);
    Point where;
    GetMouse(where);
    return PtInRect(where, area);
}

bool HasInbreedingTerms(std::int32_t x) {
    for (int k = 1; k <= kTermPowers; ++k)
        if (SharedData.Terms.InbreedingTerms[x][k] != 0) return true;
    return false;
}

void ChooseInbredIndividual(std::int32_t x) {
    StudyState& study = Study();
    if (!PointerStillOn(x)) return;
    PlaceStudyMarker(kIndividualMarker, x);
    if (!HasInbreedingTerms(x)) {
        ShowStudyPrompt(312, 15);
        return;
    }
    const std::int32_t count = Ped().ClosedPathwayCount[x];
    if (count > kMostPathways) {
        ShowStudyPrompt(312, 17);
        return;
    }
    if (count > kPathwaysToConfirm) {
        ConfirmByText(312, 16, [x] { PlaceQuestionClearOf(win::Question, x, 0); });
        RedrawTracingView();
        if (SharedData.App.ProceedFlag == 0) return;
    }
    ShowStudyPrompt(312, 2);
    // The list is placed clear of the individual under study.
    study.InbreedingIndividual = x;
    PreparePathList();
    study.InbreedingStage = 2;
    study.TermsAnswered = 0;
    DrawPedigreeThumbnail();
    study.ReversalNoticeShown = 0;
    Tables().PathRowSelected = 0;
    study.PathwayTraced = 0;
    FindAncestorLines();
    FindDescentPathways();
    study.ConfirmHint = 1;
}

// ---- tracing ----

// The start of every trace: the previous pathway's marks go and the trace holds s alone.
void BeginTrace(std::int32_t s) {
    StudyState& study = Study();
    PathwayTables& tables = Tables();
    if (tables.CurrentPathLength > 1) RedrawTracingView();
    study.ConfirmHint = 1;
    if (tables.PathRowSelected) {
        RestorePathRowColour(tables.SelectedPathRow);
        tables.PathRowSelected = 0;
    }
    if (study.PathwayTraced) ShowStudyPrompt(312, 12);
    tables.CurrentPathway.fill(0);
    tables.CurrentPathLength = 1;
    tables.CurrentPathway[1] = static_cast<byte>(s);
}

void DrawStep(std::int32_t from, std::int32_t to, std::int32_t style) {
    const PathwayStep step = StepOfPathway(Ped(), from, to);
    DrawDescentLine(step.parent, step.child, style);
}

// Follows the pointer from relative to relative while the button is held.
void FollowPointer() {
    PathwayTables& tables = Tables();
    BeginMouseLoop();
    while (MouseLoopGoesOn()) {
        // Makes the main window current, so that GetMouse gives main-window coordinates; the
        // drawing area is searched for only when a handler that ran in between made another item
        // current, not at every turn.
        if (!CurrentItemIs(ToolboxProgram.MainWindowId, DrawingAreaItem))
            ToolboxCall(tbGetItem, ToolboxProgram.MainWindowId, 0, 0, DrawingAreaItem);
        Point where;
        GetMouse(where);
        const std::int32_t c = tables.CurrentPathway[tables.CurrentPathLength];
        const std::int32_t r = RelativeUnderPointer(Ped(), c, where);
        if (r != 0) {
            switch (StepTrace(tables.CurrentPathway, tables.CurrentPathLength, r)) {
                case TraceStep::TakenBack:
                    TakeBackTracedStep(r, c);
                    break;
                case TraceStep::Appended:
                    DrawStep(c, r, TraceLineStyle);
                    break;
                case TraceStep::Ignored:
                    break;
            }
        }
        LetMessagesRun();
    }
    EndMouseLoop();
    // A release that reached no mouse-up handler must not leave the button down.
    MouseIsDown = 0;
}

void StoreTracedPathway(bool closed) {
    StudyState& study = Study();
    PathwayTables& tables = Tables();
    if (tables.numpaths >= MaxPathways) return;
    const std::int32_t length = tables.CurrentPathLength;
    tables.numpaths += 1;
    const std::int32_t row = tables.numpaths;
    HighlightPathway(length, tables.CurrentPathway);
    tables.TracedPathways[row].fill(0);
    for (int k = 1; k <= length; ++k) tables.TracedPathways[row][k] = tables.CurrentPathway[k];
    tables.TracedLength[row] = static_cast<byte>(length);
    const bool reversed = study.PathwayReversed == 1;
    if (reversed) tables.CurrentPathTurn = length - 1 - tables.CurrentPathTurn;
    if (closed && row == 1) {
        ShowPathListHeader(1);
        ShowItem(win::PathList, 631);
    }
    ShowCurrentPathway(closed ? 1 : 0);
    if (study.PathwayTraced == 0) {
        study.PathwayTraced = 1;
        ShowStudyPrompt(312, 9);
        ShowItem(win::StudyBar, kDoneButton);
    }
    if (reversed && study.ReversalNoticeShown == 0) {
        AlertIndString(312, 7, 1);
        ToolboxCall(tbUpdateWindow);
        DrawDescentLines();
        study.ReversalNoticeShown = 1;
        HighlightPathway(length, tables.CurrentPathway);
    }
}

// The checks after the release; target is where the pathway must end.
void JudgeTrace(std::int32_t target, bool closed) {
    StudyState& study = Study();
    const PathwayTables& tables = Tables();
    const std::int32_t length = tables.CurrentPathLength;
    if (length <= 1) return;
    if (tables.CurrentPathway[length] != target) {
        AlertIndString(312, closed ? 3 : 29, 1);
        if (!closed) study.TraceTries += 1;
        if (study.TraceTries > 2) ShowClue();
        RedrawTracingView();
        return;
    }
    const bool accepted = closed ? CheckClosedPathway() : CheckTracedPathway();
    if (accepted) {
        StoreTracedPathway(closed);
        return;
    }
    if (!closed) study.TraceTries += 1;
    if (study.TraceTries > 2) ShowClue();
}

// The start, the loop and the checks of one trace from s. A choice whose pathways are all
// found, or whose coefficient is answered, takes no more traces.
void RunTrace(std::int32_t s, bool closed) {
    StudyState& study = Study();
    if (study.AllPathwaysFound || study.TermsAnswered) return;
    if (closed) {
        study.TraceTries += 1;
        if (study.TraceTries > 4) ShowClue();
    }
    BeginTrace(s);
    std::int32_t target = 0;
    if (closed && s == study.InbreedingIndividual) target = s;
    if (!closed && s == study.PairFirst) target = study.PairSecond;
    if (!closed && s == study.PairSecond) target = study.PairFirst;
    if (target == 0) return;
    FollowPointer();
    JudgeTrace(target, closed);
}

bool CheckShape(bool closed) {
    PathwayTables& tables = Tables();
    const TraceVerdict verdict = CheckPathwayShape(
        Ped(), tables.CurrentPathway, tables.CurrentPathLength, closed, tables.CurrentPathTurn);
    switch (verdict) {
        case TraceVerdict::BothParents:
            InformAndRedraw(8);
            return false;
        case TraceVerdict::IndividualTwice:
            InformAndRedraw(5);
            return false;
        case TraceVerdict::NotSimple:
            InformAndRedraw(4);
            return false;
        default:
            break;
    }
    if (IsRepeatedPathway()) {
        InformAndRedraw(6);
        return false;
    }
    return true;
}

}  // namespace

// ---- choosing ----

void CalcSharingClick(std::int32_t stage) {
    const std::int32_t i = ClickedIndividual();
    if (i == 0) return;
    if (stage == 1) ChooseFirstOfPair(i);
    if (stage == 2) ChooseSecondOfPair(i);
    if (stage == 3) TracePathway();
}

void CalcInbreedingClick(std::int32_t stage) {
    const std::int32_t i = ClickedIndividual();
    if (i == 0) return;
    if (stage == 1) ChooseInbredIndividual(i);
    if (stage == 2) RunTrace(i, true);
}

// ---- tracing and the checks ----

void TracePathway() {
    const std::int32_t s = ClickedIndividual();
    if (s != 0) RunTrace(s, false);
}

bool CheckTracedPathway() {
    return CheckShape(false);
}

bool CheckClosedPathway() {
    return CheckShape(true);
}

bool IsRepeatedPathway() {
    StudyState& study = Study();
    PathwayTables& tables = Tables();
    const std::int32_t length = tables.CurrentPathLength;
    study.PathwayReversed = 0;
    if (RunsAgainstFirstTraced(tables, tables.CurrentPathway, study.StudyIsInbreeding == 1)) {
        study.PathwayReversed = 1;
        ReversePathway(tables.CurrentPathway, length);
    }
    const int row = TracedRowOf(tables, tables.CurrentPathway, length);
    if (row == 0) return false;
    ColourPathRow(row, SharedData.Colours.NamedColours[ClueRowColour]);
    tables.PathRowSelected = 1;
    tables.SelectedPathRow = row;
    return true;
}

}  // namespace tvl
