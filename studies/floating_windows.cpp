// Where the windows of a study go on the screen, clear of the studied individuals.
#include "studies/floating_windows.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "pedigree/pedigree_editor.h"
#include "state/shared_data.h"
#include "studies/study_state.h"
#include "studies/tour.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"
#include "toolbox/window_placement.h"

namespace tvl {

namespace {

// The usable screen below the main window's menu bar, which the windows of a study leave free.
UsableScreen Screen() {
    return {ToolboxProgram.UsableWidth, ToolboxProgram.UsableHeight,
            ClientOriginOnScreen(ToolboxProgram.MainWindowId).v};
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

// The areas on the screen that the individuals named (0 names none) take up with the markers
// that frame them: their boxes with 5 pixels around, and the letters beside them while these
// are shown.
std::vector<Rect> AreasOf(std::initializer_list<std::int32_t> individuals) {
    constexpr std::int32_t kMarkerRoom = 5;
    const Point origin = ClientOriginOnScreen(ToolboxProgram.MainWindowId);
    std::vector<Rect> areas;
    for (std::int32_t i : individuals) {
        Rect box;
        if (!BoxOf(i, box)) continue;
        box.right = std::max(box.right, ShownLetterRight(i));
        OffsetRect(box, origin.h, origin.v);
        InsetRect(box, -kMarkerRoom, -kMarkerRoom);
        areas.push_back(box);
    }
    return areas;
}

std::vector<Rect> StudiedAreas() {
    const StudyState& study = SharedData.Study;
    if (study.SharingStage > 0) return AreasOf({study.PairFirst, study.PairSecond});
    return AreasOf({study.InbreedingIndividual});
}

void MoveWindowTo(std::int32_t window, Point corner) {
    ToolboxCall(tbMoveWindow, window, 0, corner.v, corner.h);
}

std::int32_t Width(const Rect& r) {
    return r.right - r.left;
}
std::int32_t Height(const Rect& r) {
    return r.bottom - r.top;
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
    const auto at = [&bounds](Point corner) {
        // with the margin below that the search keeps
        return Rect{corner.h, corner.v, corner.h + Width(bounds), corner.v + Height(bounds) + 10};
    };
    Point place = AnswerWindowPlace(bounds, taken, Screen());
    if (taken(at(place))) place = AnswerWindowPlace(bounds, overlaps, Screen());
    // Where the screen below the menu bar has no room beside the pair, the menu bar makes way;
    // where the whole screen has none, the window stays below the menu bar.
    if (overlaps(at(place))) {
        UsableScreen withMenuBar = Screen();
        withMenuBar.top = 0;
        const Point over = AnswerWindowPlace(bounds, overlaps, withMenuBar);
        if (!overlaps(at(over))) place = over;
    }
    MoveWindowTo(win::Answer, place);
    PlaceTourBar();
}

// Below the individual, else above it, where that leaves it and the command buttons free; else
// the free place nearest to the one below it, clear of the buttons where it can be.
void PlaceAnswerWindowNear(std::int32_t individual) {
    constexpr int kGap = 50;
    Rect box;
    if (!BoxOf(individual, box)) return;
    const Rect bounds = AnswerWindowBounds();
    const int w = Width(bounds), h = Height(bounds);
    const Point origin = ClientOriginOnScreen(ToolboxProgram.MainWindowId);
    OffsetRect(box, origin.h, origin.v);
    const std::vector<Rect> studied = AreasOf({individual});
    std::vector<Rect> buttons = ShownCommandButtons();
    for (Rect& button : buttons) OffsetRect(button, origin.h, origin.v);
    std::vector<Rect> taken = studied;
    taken.insert(taken.end(), buttons.begin(), buttons.end());
    const auto places = PlacesNearBox(box, w, h, kGap, Screen());
    for (const Point& corner : places) {
        const Rect R{corner.h, corner.v, corner.h + w, corner.v + h};
        Rect common;
        if (std::any_of(taken.begin(), taken.end(),
                        [&](const Rect& area) { return SectRect(R, area, common); }))
            continue;
        MoveWindowTo(win::Answer, corner);
        return;
    }
    MoveWindowTo(win::Answer, StudyWindowCorner(places[0], w, h, studied, buttons, Screen()));
}

Point FreePlaceForStudy(Point wanted, int width, int height, const std::vector<Rect>& ratherAvoid) {
    return StudyWindowCorner(wanted, width, height, StudiedAreas(), ratherAvoid, Screen());
}

void PlaceQuestionClearOf(std::int32_t window, std::int32_t first, std::int32_t second) {
    ToolboxCall(tbGetWindowInfo, ToolboxProgram.MainWindowId);
    const Rect main = ToolboxGlobals.ItemRect;
    ToolboxCall(tbGetWindowInfo, window);
    const Rect bounds = WithFrameRoom(ToolboxGlobals.ItemRect);
    const int w = Width(bounds), h = Height(bounds);
    const Point centred{main.left + (Width(main) - w) / 2, main.top + (Height(main) - h) / 2};
    const Point place = StudyWindowCorner(centred, w, h, AreasOf({first, second}), {}, Screen());
    MoveWindowTo(window, place);
}

void PlaceQuestionClearOfStudied(std::int32_t window) {
    const StudyState& study = SharedData.Study;
    if (study.SharingStage > 0)
        PlaceQuestionClearOf(window, study.PairFirst, study.PairSecond);
    else
        PlaceQuestionClearOf(window, study.InbreedingIndividual, 0);
}

bool OverlapsStudiedIndividuals(const Rect& R) {
    const StudyState& study = SharedData.Study;
    if (study.SharingStage > 0) return Meets(R, study.PairFirst) || Meets(R, study.PairSecond);
    return Meets(R, study.InbreedingIndividual);
}

}  // namespace tvl
