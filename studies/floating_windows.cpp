// Where the windows of a study go on the screen, clear of the individuals they concern.
#include "studies/floating_windows.h"

#include <algorithm>
#include <vector>

#include "pedigree/pedigree_editor.h"
#include "state/shared_data.h"
#include "studies/study_state.h"
#include "studies/tour.h"
#include "toolbox/item_helpers.h"
#include "toolbox/item_steps.h"
#include "toolbox/toolbox_ops.h"
#include "toolbox/window_ids.h"
#include "toolbox/window_places.h"

namespace tvl {

namespace {

// The room around a symbol that a marker framing it takes.
constexpr std::int32_t kMarkerRoom = 5;

Point MainOrigin() {
    return ClientOriginOnScreen(ToolboxProgram.MainWindowId);
}

// A rectangle of the drawing area carried to the screen.
Rect CarriedToScreen(Rect r) {
    const Point origin = MainOrigin();
    OffsetRect(r, origin.h, origin.v);
    return r;
}

// The command buttons shown in the main window, on the screen.
std::vector<Rect> CommandButtonsOnScreen() {
    std::vector<Rect> buttons = ShownCommandButtons();
    for (Rect& button : buttons) button = CarriedToScreen(button);
    return buttons;
}

// Where a window of that outer size stands centred over the main window.
Point CentredOverMainWindow(std::int32_t width, std::int32_t height) {
    const Rect main = MainWindowOnScreen();
    return Point{main.left + (RectWidth(main) - width) / 2,
                 main.top + (RectHeight(main) - height) / 2};
}

// The frames of the windows of a study that show, but window placed.
std::vector<Rect> OtherStudyWindows(std::int32_t placed) {
    std::vector<Rect> frames;
    for (std::int32_t window : {win::StudyBar, win::PathList, win::Coefficient}) {
        if (window == placed) continue;
        const std::vector<Rect> frame = ShownFrames({window});
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return frames;
}

std::vector<Rect> Joined(std::vector<Rect> first, const std::vector<Rect>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void MoveWindowTo(std::int32_t window, Point corner) {
    ToolboxCall(tbMoveWindow, window, 0, corner.v, corner.h);
}

}  // namespace

// ---- the usable screen and the areas to leave free ----

std::vector<Rect> IndividualAreas(std::initializer_list<std::int32_t> individuals) {
    std::vector<Rect> areas;
    for (std::int32_t i : individuals) {
        if (i < 1 || i > SharedData.Pedigree.IndividualCount) continue;
        Rect box = SharedData.Pedigree.IndividualBox[i];
        box.right = std::max(box.right, ShownLetterRight(i));
        InsetRect(box, -kMarkerRoom, -kMarkerRoom);
        areas.push_back(CarriedToScreen(box));
    }
    return areas;
}

std::vector<Rect> EveryIndividualArea() {
    std::vector<Rect> areas;
    for (std::int32_t i = 1; i <= SharedData.Pedigree.IndividualCount; ++i) {
        const std::vector<Rect> area = IndividualAreas({i});
        areas.insert(areas.end(), area.begin(), area.end());
    }
    return areas;
}

std::vector<Rect> StudiedAreas() {
    const StudyState& study = SharedData.Study;
    if (study.SharingStage > 0) return IndividualAreas({study.PairFirst, study.PairSecond});
    return IndividualAreas({study.InbreedingIndividual});
}

// ---- the windows of a study ----

// The bar stands above the command buttons, which finish the study, in the largest free area
// beside the pedigree; where that covers an individual, as on a pedigree drawn in one column,
// at the nearest place that covers none. Its own place, where the search finds no area, counts
// from the main window's corner.
void PlaceStudyWindow() {
    constexpr std::int32_t kGap = 5;
    const UsableScreen screen = ScreenBesideMainWindow();
    const Rect main = FrameOf(ToolboxProgram.MainWindowId);
    Rect bounds = FrameOf(win::StudyBar);
    OffsetRect(bounds, main.left, main.top);
    std::vector<Rect> boxes;
    for (std::int32_t i = 1; i <= SharedData.Pedigree.IndividualCount; ++i)
        boxes.push_back(CarriedToScreen(SharedData.Pedigree.IndividualBox[i]));
    Rect aboveButtons = screen.area;
    std::vector<Rect> taken = EveryIndividualArea();
    for (Rect button : CommandButtonsOnScreen()) {
        aboveButtons.bottom = std::min(aboveButtons.bottom, button.top - kGap);
        InsetRect(button, -kGap, -kGap);
        taken.push_back(button);
    }
    const Point wanted = StudyWindowPlace(bounds, boxes, aboveButtons);
    MoveWindowTo(win::StudyBar,
                 PlaceClearOf(wanted, RectWidth(bounds), RectHeight(bounds), taken, {}, screen));
}

// During the guided tour the window keeps clear of the tour bar as well where it can; the bar
// is then placed again, clear of the window.
void PlaceAnswerWindow() {
    constexpr std::int32_t kMargin = 10;  // kept free below the window
    const Rect bounds = FrameOf(win::Answer);
    const std::int32_t width = RectWidth(bounds), height = RectHeight(bounds) + kMargin;
    std::vector<Rect> tourBar;
    if (SharedData.Study.TourRelationship > 0) tourBar = OpenFrames({win::TourBar});
    MoveWindowTo(win::Answer, PlaceClearOf(CentredOverMainWindow(width, height), width, height,
                                           StudiedAreas(), tourBar, ScreenBesideMainWindow()));
    PlaceTourBar();
}

// Below the individual, else above it, where that leaves it and the command buttons free; else
// the free place nearest to the one below it, clear of the buttons where it can be.
void PlaceAnswerWindowNear(std::int32_t individual) {
    constexpr int kGap = 50;
    if (individual < 1 || individual > SharedData.Pedigree.IndividualCount) return;
    const Rect box = CarriedToScreen(SharedData.Pedigree.IndividualBox[individual]);
    const Rect bounds = FrameOf(win::Answer);
    const int w = RectWidth(bounds), h = RectHeight(bounds);
    const UsableScreen screen = ScreenBesideMainWindow();
    const std::vector<Rect> studied = IndividualAreas({individual});
    const std::vector<Rect> buttons = CommandButtonsOnScreen();
    const auto places = PlacesNearBox(box, w, h, kGap, screen);
    for (const Point& corner : places) {
        const Rect R = RectAt(corner, w, h);
        if (MeetsAny(R, studied) || MeetsAny(R, buttons)) continue;
        MoveWindowTo(win::Answer, corner);
        return;
    }
    MoveWindowTo(win::Answer, PlaceClearOf(places[0], w, h, studied, buttons, screen));
}

// Where nothing is clear of both the individuals and the windows, the individuals come first.
// A place beside the main window comes before one over the pedigree, which the student traces on.
Point FreePlaceForStudy(std::int32_t placed, Point wanted, int width, int height,
                        const std::vector<Rect>& ratherAvoid) {
    const UsableScreen screen = ScreenBesideMainWindow();
    const std::vector<Rect> studied = StudiedAreas(), windows = OtherStudyWindows(placed);
    const std::vector<Rect> mustAvoid = Joined(studied, windows);
    const Point corner = PlaceClearOf(wanted, width, height, mustAvoid, ratherAvoid, screen,
                                      RatherAvoid::BeforeTheDrawingArea);
    if (!MeetsAny(RectAt(corner, width, height), mustAvoid)) return corner;
    return PlaceClearOf(wanted, width, height, studied, Joined(windows, ratherAvoid), screen,
                        RatherAvoid::BeforeTheDrawingArea);
}

bool StudyWindowMayStay(std::int32_t placed) {
    return MayStay(FrameOf(placed), Joined(StudiedAreas(), OtherStudyWindows(placed)),
                   ScreenBesideMainWindow());
}

void PlaceQuestionClearOf(std::int32_t window, std::int32_t first, std::int32_t second) {
    const Rect bounds = FrameOf(window);
    const int w = RectWidth(bounds), h = RectHeight(bounds);
    MoveWindowTo(window,
                 PlaceClearOf(CentredOverMainWindow(w, h), w, h, IndividualAreas({first, second}),
                              {}, ScreenBesideMainWindow()));
}

void PlaceQuestionClearOfStudied(std::int32_t window) {
    const StudyState& study = SharedData.Study;
    if (study.SharingStage > 0)
        PlaceQuestionClearOf(window, study.PairFirst, study.PairSecond);
    else
        PlaceQuestionClearOf(window, study.InbreedingIndividual, 0);
}

}  // namespace tvl
