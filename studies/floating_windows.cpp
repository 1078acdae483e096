// Where the study bar and the answer window go on the screen, clear of the studied individuals.
#include "studies/floating_windows.h"

#include <algorithm>
#include <vector>

#include "pedigree/pedigree_editor.h"
#include "state/shared_data.h"
#include "studies/tour.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"
#include "toolbox/window_placement.h"

namespace tvl {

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

// The bar is placed on the screen, above the command buttons, which finish the study; the
// boxes are in the main window's client area. The bar has not been shown yet and so has no
// frame: room is left for one.
void PlaceStudyWindow() {
    constexpr std::int32_t kFrameRoom = 8, kTitleRoom = 32, kGap = 5;
    ToolboxCall(tbGetWindowInfo, win::StudyBar);
    Rect bounds = ToolboxGlobals.ItemRect;
    bounds.right += kFrameRoom;
    bounds.bottom += kTitleRoom;
    const Point origin = ClientOriginOnScreen(ToolboxProgram.MainWindowId);
    std::vector<Rect> boxes;
    const PedigreeData& ped = SharedData.Pedigree;
    for (int i = 1; i <= ped.IndividualCount; ++i) {
        Rect box = ped.IndividualBox[i];
        OffsetRect(box, origin.h, origin.v);
        boxes.push_back(box);
    }
    UsableScreen above = Screen();
    for (const Rect& button : ShownCommandButtons())
        above.height = std::min(above.height, origin.v + button.top - kGap);
    MoveWindowTo(win::StudyBar, StudyWindowPlace(bounds, boxes, above));
}

void PlaceAnswerWindow() {
    ToolboxCall(tbGetWindowInfo, win::Answer);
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
    MoveWindowTo(win::Answer, place);
    PlaceTourBar();
}

bool OverlapsStudiedIndividuals(const Rect& R) {
    const StudyState& study = SharedData.Study;
    if (study.SharingStage > 0) return Meets(R, study.PairFirst) || Meets(R, study.PairSecond);
    return Meets(R, study.InbreedingIndividual);
}

}  // namespace tvl
