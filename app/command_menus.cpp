// Command menu items, placement of the study bar and the answer window, confirmations, and two
// information windows.
#include "app/command_menus.h"

#include "app/representing_pictures.h"
#include "pedigree/pedigree_analysis.h"
#include "state/shared_data.h"
#include "studies/tour.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_placement.h"

namespace tvl {

namespace {

bool InSimulation() {
    return SharedData.App.SimulationMode == 1;
}

}  // namespace

// ---- command menu items ----

bool PedigreeCanBeStudied() {
    const int status = SharedData.Pedigree.PedigreeStatus;
    return status >= 1 && status <= 4;
}

void DisableCommandMenus() {
    for (int tag : {131, 132, 133, 134, 138, 139, 143, 144, 146, 148, 149, 150})
        EnableMenuItem(tag, false);
    if (InSimulation()) {
        EnableMenuItem(141, false);
        EnableMenuItem(142, false);
    }
}

void EnableCommandMenus() {
    const PedigreeData& ped = SharedData.Pedigree;
    EnableMenuItem(131, true);
    if (InSimulation()) {
        for (int tag : {133, 141, 142, 150}) EnableMenuItem(tag, true);
    } else {
        EnableMenuItem(132, true);
        EnableMenuItem(148, true);
        if (ped.PedigreeChanged == 1 && (ped.PedigreeStatus == 2 || ped.PedigreeStatus == 3))
            EnableMenuItem(134, true);
    }
    if (SharedData.Simulation.HaploDiploidyMode == 0 && ped.SelfingPedigree == 0) {
        EnableMenuItem(138, true);
        EnableMenuItem(139, true);
        if (ped.CousinPedigree == 1) EnableMenuItem(146, true);
    }
    if (InSimulation() || StudiesPossible(SharedData.Pedigree.PedigreeStatus)) {
        EnableMenuItem(143, true);
        EnableMenuItem(144, true);
    }
    if (InSimulation() && ped.SelfingPedigree == 0) EnableMenuItem(149, true);
}

// ---- placement of floating windows ----

namespace {

UsableScreen Screen() {
    return {ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight};
}

// The box of individual i, when i names one of the pedigree.
bool BoxOf(std::int32_t i, Rect& box) {
    if (i < 1 || i > SharedData.Pedigree.IndividualCount) return false;
    box = SharedData.Pedigree.IndividualBox[i];
    return true;
}

bool Meets(const Rect& r, std::int32_t individual) {
    Rect box, common;
    return BoxOf(individual, box) && SectRect(r, box, common);
}

void MoveWindowTo(std::int32_t window, Point corner) {
    ToolboxCall(tbMoveWindow, window, 0, corner.v, corner.h);
}

}  // namespace

void PlaceStudyWindow() {
    ToolboxCall(tbGetWindowInfo, 210);
    const Rect bounds = ToolboxGlobals.ItemRect;
    std::vector<Rect> boxes;
    const PedigreeData& ped = SharedData.Pedigree;
    for (int i = 1; i <= ped.IndividualCount; ++i) boxes.push_back(ped.IndividualBox[i]);
    MoveWindowTo(210, StudyWindowPlace(bounds, boxes, Screen()));
}

void PlaceAnswerWindow() {
    ToolboxCall(tbGetWindowInfo, 342);
    const Rect bounds = ToolboxGlobals.ItemRect;
    // The window's place is on the screen, the boxes are in the main window's client area.
    const Point origin = ClientOriginOnScreen(ToolboxProgram.MainWindowId);
    const auto overlaps = [origin](const Rect& R) {
        Rect inClient = R;
        OffsetRect(inClient, -origin.h, -origin.v);
        return OverlapsStudiedIndividuals(inClient);
    };
    // During the guided tour it keeps clear of the tour bar as well, with room for the frames
    // that a window not yet shown does not count in its bounds; where that leaves no place, the
    // tour bar makes way.
    Rect tourBar;
    const bool touring = TourBarBounds(tourBar);
    InsetRect(tourBar, -10, -30);
    const auto taken = [&](const Rect& R) {
        Rect common;
        return overlaps(R) || (touring && SectRect(R, tourBar, common));
    };
    Point place = AnswerWindowPlace(bounds, taken, Screen());
    const int h = bounds.bottom - bounds.top + 10;  // with the margin below that the search keeps
    if (taken(Rect{place.h, place.v, place.h + bounds.right - bounds.left, place.v + h}))
        place = AnswerWindowPlace(bounds, overlaps, Screen());
    MoveWindowTo(342, place);
    PlaceTourBar();
}

bool OverlapsStudiedIndividuals(const Rect& R) {
    const StudyState& study = SharedData.Study;
    if (study.SharingStage > 0) return Meets(R, study.PairFirst) || Meets(R, study.PairSecond);
    return Meets(R, study.InbreedingIndividual);
}

// ---- questions and messages ----

void ConfirmByText(std::int32_t group, std::int32_t index) {
    SharedData.App.ProceedFlag = 1;
    ToolboxCall(tbOpenWindow, -223, 0);
    SetItemIndString(group, index, 223, 40);
    ToolboxCall(tbModalDialog, 223);
    if (ToolboxGlobals.ItemHit == 990) SharedData.App.ProceedFlag = 0;
    ToolboxCall(tbDisposeWindow, 223);
}

void AlertIndString(std::int32_t group, std::int32_t index, std::int32_t kind) {
    static constexpr std::int32_t kAlerts[] = {tbAlert, tbNoteAlert, tbCautionAlert, tbStopAlert};
    if (kind < 1 || kind > 4) return;
    ToolboxCall(tbGetIndString, group, index);
    ToolboxCall(kAlerts[kind - 1]);
}

// ---- editor and information windows ----

void CancelPendingCut() {
    EditorState& editor = SharedData.Editor;
    if (editor.CutSelectionFirst > 0) {
        editor.CutSelectionFirst = 0;
        ToolboxCall(tbDisposeItem, ToolboxProgram.MainWindowId, 0, 0, 781);
        EnableMenuItem(171, false);
    }
    if (editor.CutSelectionSecond > 0) {
        editor.CutSelectionSecond = 0;
        ToolboxCall(tbDisposeItem, ToolboxProgram.MainWindowId, 0, 0, 782);
        EnableMenuItem(171, false);
    }
}

void ShowProgramDescription() {
    ToolboxCall(tbOpenWindow, -230, 0);
    SetItemText(230, 40, 1001);
    RunModalAndRelease(230);
}

void ShowRepresentingPedigrees() {
    ToolboxCall(tbOpenWindow, -260, 0);
    SetItemText(260, 60, 461);
    SetItemIndString(260, 1, 260, 41);
    SetItemIndString(260, 2, 260, 42);
    SetItemIndString(260, 3, 260, 43);
    HideItem(260, 41);
    DrawRepresentingPictures();
    RunModalAndRelease(260);
}

}  // namespace tvl
