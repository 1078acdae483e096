// Where the tour bar goes: beside the pedigree's last individual, clear of the individuals and
// of the other floating windows, on the screen. Rectangle arithmetic only.
#pragma once

#include <vector>

#include "toolbox/geometry.h"
#include "toolbox/window_placement.h"

namespace tvl {

// The area a floating window keeps clear of around an individual's box, both on the screen.
Rect KeepClearArea(const Rect& box);

// Top-left corner of a window of the given outer size: the wanted corner when the window there,
// with room for a frame the window system may still add, meets none of the areas, else the
// corner nearest to it (in steps of 10 pixels, or at an edge of the screen) at which it meets
// none; on the screen, at least 5 pixels from its left and top edges. Where no place is clear
// of both lists of areas, the nearest that is clear of those it must avoid; where none is, the
// wanted corner kept on the screen.
Point TourBarPlace(Point wanted, int width, int height, const std::vector<Rect>& mustAvoid,
                   const std::vector<Rect>& ratherAvoid, UsableScreen screen);

}  // namespace tvl
