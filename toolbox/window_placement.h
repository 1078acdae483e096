// Where the windows of a study go: rectangle arithmetic on plain values.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "toolbox/geometry.h"

namespace tvl {

// The usable screen that every floating window must stay on; a window whose frame must leave
// the main window's menu bar free stays at or below top, the menu bar's bottom edge.
struct UsableScreen {
    int width = 1024;
    int height = 768;
    int top = 0;
};

// Room for the frame of a window not shown yet, whose bounds count only its client area: a
// window manager adds its borders and title bar when the window first shows.
constexpr int FrameRoomWidth = 8, FrameRoomHeight = 32;

// The bounds with room for a frame added to their right and bottom.
Rect WithFrameRoom(Rect bounds);

// Top-left corners, best first, for a window of the given outer size next to a box (both on
// the screen): gap below the box, then gap above it; the window's left edge half its own and
// half the box's width left of the box's left edge. Each is kept on the screen, which can
// bring it onto the box: the caller checks.
std::array<Point, 2> PlacesNearBox(const Rect& box, int width, int height, int gap,
                                   UsableScreen screen);

// Top-left corner for the study bar whose bounds are given, in the largest free area left of
// one individual and below another; boxes are the individuals' boxes in screen coordinates.
// Without such an area it goes 35 right and 195 down from where it is.
Point StudyWindowPlace(const Rect& bounds, const std::vector<Rect>& boxes, UsableScreen screen);

// Top-left corner for the answer window whose bounds are given: the free place nearest the
// screen's middle, searched in steps of 10 pixels and never above the screen's top; where it
// is, when no place is free.
Point AnswerWindowPlace(const Rect& bounds, const std::function<bool(const Rect&)>& overlaps,
                        UsableScreen screen);

// The corner moved so that a window of that size lies on the screen, at least 5 pixels from
// its left and top edges and not above its top.
Point KeepOnScreen(Point corner, int width, int height, UsableScreen screen);

// The wanted corner, kept on the screen, when a window of the given outer size meets none of
// the areas there; else the corner nearest to it (in steps of 10 pixels from it, or at an edge
// of the screen) that is on the screen and meets none; none when there is no such corner.
std::optional<Point> NearestFreeCorner(Point wanted, int width, int height,
                                       const std::vector<Rect>& areas, UsableScreen screen);

// Top-left corner for a window that a study shows: the nearest free corner to the wanted one
// that leaves the studied areas and the menu bar above the screen's top free, clear of
// ratherAvoid too where it can be; where the screen below the menu bar has no such corner, the
// nearest that leaves the studied areas free; where there is none, the wanted corner kept on
// the screen.
Point StudyWindowCorner(Point wanted, int width, int height, const std::vector<Rect>& studied,
                        const std::vector<Rect>& ratherAvoid, UsableScreen screen);

}  // namespace tvl
