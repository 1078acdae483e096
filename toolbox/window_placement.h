// Where the program's floating windows go on the screen: rectangle arithmetic on plain values.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "toolbox/geometry.h"

namespace tvl {

// Where a window placed beside the main window may stand, all on the screen. It lies wholly on
// the screen, at least 5 pixels from its left and top edges; where there is room, inside the
// main window's drawing area, whose top is the bottom of the menu bar.
struct UsableScreen {
    Rect screen{0, 0, 1024, 768};
    // The main window's drawing area on the screen; it may reach past the screen's edges.
    Rect area{0, 0, 1024, 768};
    // The top of the main window's menu bar, which ends where the area starts.
    std::int32_t menuBarTop = 0;
};

int RectWidth(const Rect& r);
int RectHeight(const Rect& r);
// The rectangle of that size with its top-left corner there.
Rect RectAt(Point corner, int width, int height);

// The usable screen of a main window standing at the screen's top-left corner, its drawing
// area filling the screen below a menu bar that ends at menuBarBottom.
UsableScreen ScreenFromCorner(std::int32_t width, std::int32_t height,
                              std::int32_t menuBarBottom = 0);

// Whether r meets any of the areas.
bool MeetsAny(const Rect& r, const std::vector<Rect>& areas);

// The corner moved so that a window of that outer size lies in the drawing area below the menu
// bar where it fits there (else at the area's left or top), and then on the screen, which comes
// first: on a screen too small for it, at 5 pixels from its left or top edge.
Point MoveIntoArea(Point corner, int width, int height, const UsableScreen& screen);

// Whether a window whose frame is there may stay: it lies on the screen (5 pixels from its left
// and top edges) and meets none of the areas.
bool MayStay(const Rect& frame, const std::vector<Rect>& mustAvoid, const UsableScreen& screen);

// Top-left corners, best first, for a window of the given outer size next to a box (both on
// the screen): gap below the box, then gap above it; the window's left edge half its own and
// half the box's width left of the box's left edge. Each is kept on the screen, which can
// bring it onto the box: the caller checks.
std::array<Point, 2> PlacesNearBox(const Rect& box, int width, int height, int gap,
                                   const UsableScreen& screen);

// Top-left corner for the study bar whose bounds are given (carried to the main window's
// place), in the largest free area of the drawing area (down to its bottom) left of one
// individual and below another; boxes are the individuals' boxes on the screen. Without such
// an area it goes 35 right and 195 down from the bounds' corner.
Point StudyWindowPlace(const Rect& bounds, const std::vector<Rect>& boxes, const Rect& area);

// How much leaving ratherAvoid free counts: less than standing in the drawing area, or more
// (a window over the pedigree that the student traces on blocks the study).
enum class RatherAvoid { InTheDrawingArea, BeforeTheDrawingArea };

// Top-left corner for a window of the given outer size, as near as can be to the wanted one
// (in steps of 10 pixels from it, at an edge, or just clear of an area), on the screen. In turn,
// the first that finds a corner:
// - in the drawing area, clear of mustAvoid and of ratherAvoid;
// - in the drawing area, clear of mustAvoid;
// - in the drawing area with the menu bar above it, clear of mustAvoid;
// - anywhere on the screen, clear of mustAvoid;
// - in the drawing area (on the screen where it does not fit there), meeting as few of
//   mustAvoid as can be.
// With RatherAvoid::BeforeTheDrawingArea, the places in the drawing area with the menu bar and
// anywhere on the screen are tried clear of both lists before those clear of mustAvoid alone.
Point PlaceClearOf(Point wanted, int width, int height, const std::vector<Rect>& mustAvoid,
                   const std::vector<Rect>& ratherAvoid, const UsableScreen& screen,
                   RatherAvoid rather = RatherAvoid::InTheDrawingArea);

}  // namespace tvl
