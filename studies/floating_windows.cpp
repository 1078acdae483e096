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

// The answer window is opened afresh for every question and placed before it shows, so its
// bounds hold no frame yet: room is left for one.
Rect AnswerWindowBounds() {
    ToolboxCall(tbGetWindowInfo, win::Answer);
    return WithFrameRoom(ToolboxGlobals.ItemRect);
}

}  // namespace

// The bar is placed on the screen, above the command buttons, which finish the study; the
// boxes are in the main window's client area. The bar has not been shown yet and so has no
// frame: room is left for one.
void PlaceStudyWindow() {
    constexpr std::int32_t kGap = 5;
    ToolboxCall(tbGetWindowInfo, win::StudyBar);
    const Rect bounds = WithFrameRoom(ToolboxGlobals.ItemRect);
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
    const Rect bounds = AnswerWindowBounds();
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

// Below the individual, else above it, where that leaves its box and the command buttons free;
// else the first of those that leaves the box free; else the free place nearest the screen's
// middle.
void PlaceAnswerWindowNear(std::int32_t individual) {
    constexpr int kGap = 50;
    Rect box;
    if (!BoxOf(individual, box)) return;
    const Rect bounds = AnswerWindowBounds();
    const int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
    const Point origin = ClientOriginOnScreen(ToolboxProgram.MainWindowId);
    OffsetRect(box, origin.h, origin.v);
    const std::vector<Rect> buttons = ShownCommandButtons();
    const auto inClient = [&](Point corner) {
        return Rect{corner.h - origin.h, corner.v - origin.v, corner.h - origin.h + w,
                    corner.v - origin.v + h};
    };
    const auto meetsButton = [&](const Rect& R) {
        Rect common;
        return std::any_of(buttons.begin(), buttons.end(),
                           [&](const Rect& b) { return SectRect(R, b, common); });
    };
    const auto places = PlacesNearBox(box, w, h, kGap, Screen());
    for (bool keepButtonsFree : {true, false}) {
        for (const Point& corner : places) {
            const Rect R = inClient(corner);
            if (Meets(R, individual) || (keepButtonsFree && meetsButton(R))) continue;
            MoveWindowTo(win::Answer, corner);
            return;
        }
    }
    MoveWindowTo(win::Answer, AnswerWindowPlace(bounds, [&](const Rect& R) {
                     Rect r = R;
                     OffsetRect(r, -origin.h, -origin.v);
                     return Meets(r, individual);
                 }, Screen()));
}

bool OverlapsStudiedIndividuals(const Rect& R) {
    const StudyState& study = SharedData.Study;
    if (study.SharingStage > 0) return Meets(R, study.PairFirst) || Meets(R, study.PairSecond);
    return Meets(R, study.InbreedingIndividual);
}

}  // namespace tvl
