// Where the tour bar goes: beside the pedigree's last individual, clear of the individuals and
// of the other floating windows, on the screen. Rectangle arithmetic only.
#include "studies/tour_place.h"

namespace tvl {

namespace {

constexpr int kMargin = 10;
// A window moved before its first showing has no frame yet: its title bar ends up above or
// below the place it was given, depending on the window system.
constexpr int kFrameAllowance = 25;
constexpr int kEdge = 5;

// The areas grown by the room a window keeps from them.
std::vector<Rect> WithAllowance(std::vector<Rect> areas) {
    for (Rect& area : areas) InsetRect(area, -kEdge, -kFrameAllowance);
    return areas;
}

}  // namespace

Rect KeepClearArea(const Rect& box) {
    return Rect{box.left - kMargin, box.top - kMargin, box.right + kMargin, box.bottom + kMargin};
}

Point TourBarPlace(Point wanted, int width, int height, const std::vector<Rect>& mustAvoid,
                   const std::vector<Rect>& ratherAvoid, UsableScreen screen) {
    const std::vector<Rect> must = WithAllowance(mustAvoid);
    std::vector<Rect> all = must;
    const std::vector<Rect> rather = WithAllowance(ratherAvoid);
    all.insert(all.end(), rather.begin(), rather.end());
    if (auto place = NearestFreeCorner(wanted, width, height, all, screen)) return *place;
    if (auto place = NearestFreeCorner(wanted, width, height, must, screen)) return *place;
    return KeepOnScreen(wanted, width, height, screen);
}

}  // namespace tvl
