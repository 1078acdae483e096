// The path list window 220, the study bar's buttons that work on it, and the formula window.
#include "studies/path_list.h"

#include <algorithm>
#include <string>

#include "pedigree/command_menus.h"
#include "state/shared_data.h"
#include "studies/coefficient_entry.h"
#include "studies/coefficient_terms.h"
#include "studies/floating_windows.h"
#include "studies/path_list_text.h"
#include "studies/tracing_view.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"
#include "toolbox/window_places.h"

namespace tvl {

namespace {

constexpr std::int32_t kRows = 30;
constexpr std::int32_t kHeaderLabel = 40, kPathLabelBase = 40, kMarkBase = 100;
constexpr std::int32_t kExplainButton = 631;
// Room right of the letters: a study frame stands 5 pixels round its letter, then a gap.
constexpr std::int32_t kClearance = 4;  // beyond the room of a marker
constexpr std::int32_t kPromptLabel = 50;
constexpr std::int32_t kDoneButton = 650, kClueButton = 651, kNextButton = 652;
constexpr std::int32_t kRowTextLeft = 33, kFirstRowTop = 18, kRowPitch = 12, kPositionPitch = 14;
bool Inbreeding() {
    return SharedData.Study.StudyIsInbreeding == 1;
}

void Prompt(std::int32_t index) {
    SetItemIndString(312, index, win::StudyBar, kPromptLabel);
}

// Inbreeding, coancestry or relationship: the text of that kind of study.
void PromptByKind(std::int32_t inbreeding, std::int32_t coancestry, std::int32_t relationship) {
    Prompt(ByKind(StudiedCoefficient(), inbreeding, coancestry, relationship));
}

void ErrorBox(const std::string& text) {
    ToolboxGlobals.TheText = text;
    ToolboxCall(tbStopAlert);
}

// Rows 2..30 as copies of row 1's number label, pathway label and mark.
void MakeRows() {
    for (std::int32_t k = 2; k <= kRows; ++k) {
        const std::int32_t top = kFirstRowTop + kRowPitch * (k - 1);
        for (std::int32_t base : {0, kPathLabelBase, kMarkBase}) {
            ToolboxCall(tbSetTemplateItem, win::PathList, 0, 0, base + 1);
            ToolboxCall(tbCloneItem);
            ToolboxCall(tbSetItemTag, 0, base + k);
            if (base == kMarkBase) continue;  // placed when its row is written
            ToolboxCall(tbGetItem, win::PathList, 0, 0, base + k);
            ToolboxCall(tbMoveItem, ToolboxGlobals.ItemIndex, 0, base == 0 ? 2 : kRowTextLeft, top);
            if (base == 0) SetItemTitle(ToolboxGlobals.ItemIndex, std::to_string(k) + ".");
        }
    }
}

// Where the list stands: right of the individuals' symbols, markers and letters, at the top of
// the drawing area. Where that is off the screen or covered, at the nearest place that leaves the
// individuals under study and the other windows of the study free, and the rest of the pedigree
// too where there is room, since the pathways run through the ancestors.
Point PathListPlace() {
    const Rect frame = FrameOf(win::PathList);
    const Rect area = ScreenBesideMainWindow().area;
    const std::vector<Rect> everyone = EveryIndividualArea();
    std::int32_t right = area.left;
    for (const Rect& individual : everyone) right = std::max(right, individual.right);
    return FreePlaceForStudy(win::PathList, Point{right + kClearance, area.top}, RectWidth(frame),
                             RectHeight(frame), everyone);
}

// The mark frames the letter of the turning point: each position of a row takes 14 pixels of
// its fixed-pitch text, which starts at 33, and the capital letters of the rows' font stand
// from 2 to 9 pixels below the row's top.
void PlaceMark(std::int32_t row, std::int32_t turn, std::int32_t top) {
    ToolboxCall(tbGetItem, win::PathList, 0, 0, row + kMarkBase);
    const std::int32_t index = ToolboxGlobals.ItemIndex;
    if (index == 0) return;
    ToolboxCall(tbMoveItem, index, 0, kPositionPitch * turn + kRowTextLeft - 2, top);
    ShowItem(win::PathList, row + kMarkBase);
}

// How many terms the pathway of the row stands for: two for each self-fertilisation step.
int TermsOfRow(std::int32_t row, bool closed) {
    const PathwayTables& tables = SharedData.Pathways;
    FoundPathway pathway;
    pathway.Members = tables.TracedPathways[row];
    pathway.Length = tables.TracedLength[row];
    return SelfingMultiplicity(SharedData.Pedigree, pathway, closed);
}

// The row that a click on window 220 names: its number label, pathway label or mark.
std::int32_t ClickedRow(std::int32_t tag) {
    if (tag > kMarkBase) return tag - kMarkBase;
    if (tag < kHeaderLabel) return tag;
    return tag - kPathLabelBase;
}

void AllPathwaysShown(std::int32_t inbreeding, std::int32_t coancestry, std::int32_t relationship) {
    PromptByKind(inbreeding, coancestry, relationship);
    ShowItem(win::StudyBar, kNextButton);
    HideItem(win::StudyBar, kClueButton);
    HideItem(win::StudyBar, kDoneButton);
    SharedData.Study.AllPathwaysFound = 1;
}

// Adds computed pathway n to the list as a clue row, in the traced pathways' direction.
void ListComputedPathway(std::int32_t n, bool reversed) {
    PathwayTables& tables = SharedData.Pathways;
    const std::int32_t length = tables.PathwayLength[n];
    RedrawTracingView();
    HighlightPathway(length, tables.ComputedPathways[n]);
    const std::int32_t row = ++tables.numpaths;
    tables.HintedRow[row] = 1;
    tables.TracedLength[row] = static_cast<byte>(length);
    Pathway traced{};
    for (int k = 1; k <= length; ++k)
        traced[k] = tables.ComputedPathways[n][reversed ? length + 1 - k : k];
    tables.TracedPathways[row] = traced;
    tables.CurrentPathway = traced;
    tables.CurrentPathLength = length;
    const std::int32_t position = tables.PathwayAncestorPos[n];
    tables.CurrentPathTurn = reversed ? length - 1 - position : position;
    ShowCurrentPathway(SharedData.Study.StudyIsInbreeding);
    if (Inbreeding() && row == 1) ShowPathListHeader(1);
    ColourPathRow(row, SharedData.Colours.NamedColours[ClueRowColour]);
}

}  // namespace

// ---- the list ----

void PreparePathList() {
    StudyState& study = SharedData.Study;
    if (!study.PathListOpen || !FindWindow(win::PathList)) {
        ToolboxCall(tbOpenWindow, -win::PathList, 2);
        MakeRows();
        study.PathListOpen = 1;
    }
    const Point corner = PathListPlace();
    ToolboxCall(tbMoveWindow, win::PathList, 0, corner.v, corner.h);
    // The rows of the new choice are traced ones until a clue fills one.
    SharedData.Pathways.HintedRow.fill(0);
    for (std::int32_t k = 1; k <= kRows; ++k) {
        HideItem(win::PathList, k);
        HideItem(win::PathList, k + kPathLabelBase);
        HideItem(win::PathList, k + kMarkBase);
    }
    HideItem(win::PathList, kHeaderLabel);
    HideItem(win::PathList, kExplainButton);
    ToolboxCall(tbShowWindow, win::PathList);
}

void RestorePathRowColour(std::int32_t row) {
    const bool hinted = row >= 1 && row <= MaxPathways && SharedData.Pathways.HintedRow[row] == 1;
    ColourPathRow(row, SharedData.Colours.NamedColours[hinted ? ClueRowColour : TracedRowColour]);
}

void ColourPathRow(std::int32_t row, const RGBColor& colour) {
    if (row < 1 || row > kRows) return;
    for (std::int32_t tag : {row, row + kPathLabelBase}) {
        ToolboxCall(tbGetItem, win::PathList, 0, 0, tag);
        if (ToolboxGlobals.ItemIndex == 0) continue;
        ToolboxGlobals.TheRGB = colour;
        ToolboxCall(tbSetItemColor, ToolboxGlobals.ItemIndex, 0, 2);
    }
}

void ShowCurrentPathway(std::int32_t closed) {
    const PathwayTables& tables = SharedData.Pathways;
    const std::int32_t row = tables.numpaths;
    if (row < 1 || row > kRows) return;
    const std::string text =
        PathwayRowText(tables.TracedPathways[row], tables.CurrentPathLength, closed == 1,
                       SharedData.Pedigree.ReadingRank, TermsOfRow(row, closed == 1));
    ColourPathRow(row, SharedData.Colours.NamedColours[TracedRowColour]);
    ToolboxCall(tbGetItem, win::PathList, 0, 0, row + kPathLabelBase);
    if (ToolboxGlobals.ItemIndex == 0) return;
    const std::int32_t top = ToolboxGlobals.ItemRect.top;
    SetItemTitle(ToolboxGlobals.ItemIndex, text);
    ShowItem(win::PathList, row);
    ShowItem(win::PathList, row + kPathLabelBase);
    PlaceMark(row, tables.CurrentPathTurn, top);
}

void ShowPathListHeader(std::int32_t row) {
    const PathwayTables& tables = SharedData.Pathways;
    if (row < 1 || row > kRows) return;
    const std::string text = PathListHeaderText(
        tables.TracedPathways[row], tables.TracedLength[row], SharedData.Pedigree.ReadingRank);
    ToolboxCall(tbGetItem, win::PathList, 0, 0, kHeaderLabel);
    if (ToolboxGlobals.ItemIndex == 0) return;
    SetItemTitle(ToolboxGlobals.ItemIndex, text);
    ShowItem(win::PathList, kHeaderLabel);
}

void SelectListedPathway() {
    if (SharedData.Study.TermWindowShown == 1) return;
    PathwayTables& tables = SharedData.Pathways;
    const std::int32_t row = ClickedRow(ToolboxGlobals.ItemHit);
    if (row < 1 || row > std::min(tables.numpaths, kRows)) return;
    RedrawTracingView();
    if (tables.PathRowSelected == 1) RestorePathRowColour(tables.SelectedPathRow);
    ColourPathRow(row, SharedData.Colours.NamedColours[SelectedRowColour]);
    tables.PathRowSelected = 1;
    tables.SelectedPathRow = row;
    tables.CurrentPathway = tables.TracedPathways[row];
    tables.CurrentPathLength = tables.TracedLength[row];
    HighlightPathway(tables.CurrentPathLength, tables.CurrentPathway);
}

// ---- checks against the computed pathways ----

void MarkMissingPathways() {
    PathwayTables& tables = SharedData.Pathways;
    FindMissingPathways(tables, TracedPathwaysReversed(tables, Inbreeding()));
}

void CheckPathwaysDone() {
    const PathwayTables& tables = SharedData.Pathways;
    if (tables.numpaths < tables.cnumpaths) {
        Prompt(10);
        ShowItem(win::StudyBar, kClueButton);
        return;
    }
    if (tables.numpaths > tables.cnumpaths) return ErrorBox("numpaths > cnumpaths");
    MarkMissingPathways();
    if (const int missing = FirstMissingPathway(tables); missing > 0)
        return ErrorBox("numpaths = cnumpaths,  i = " + std::to_string(missing));
    AllPathwaysShown(11, 37, 24);
}

void ShowNextPathway() {
    PathwayTables& tables = SharedData.Pathways;
    StudyState& study = SharedData.Study;
    const bool reversed = TracedPathwaysReversed(tables, Inbreeding());
    if (tables.PathRowSelected == 1) {
        RestorePathRowColour(tables.SelectedPathRow);
        tables.PathRowSelected = 0;
    }
    if (study.ConfirmHint == 1) {
        ConfirmByText(312, tables.numpaths > 0 ? 13 : 34,
                      [] { PlaceQuestionClearOfStudied(win::Question); });
        RedrawTracingView();
        if (SharedData.App.ProceedFlag == 0) return;
    }
    MarkMissingPathways();
    const int missing = FirstMissingPathway(tables);
    if (missing == 0) return AllPathwaysShown(14, 38, 25);
    if (tables.numpaths >= kRows) return;  // the list is full
    ListComputedPathway(missing, reversed);
    study.ConfirmHint = 0;
    Prompt(9);
    ShowItem(win::StudyBar, kDoneButton);
}

// ---- the formula window ----

void ShowFormulaWindow() {
    const std::int32_t shown = ByKind(StudiedCoefficient(), 41, 42, 43);
    ToolboxCall(tbOpenWindow, -win::Formula, 0);
    for (std::int32_t picture : {41, 42, 43}) {
        if (picture == shown)
            ShowItem(win::Formula, picture);
        else
            HideItem(win::Formula, picture);
    }
    ToolboxCall(tbModalDialog, win::Formula);
    ToolboxCall(tbDisposeWindow, win::Formula);
}

}  // namespace tvl
