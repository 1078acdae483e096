// Where the tour bar goes: beside the pedigree's last individual, clear of the individuals and
// of the other floating windows, on the screen. Rectangle arithmetic only.
#include "studies/tour_place.h"

#include <optional>

namespace tvl {

namespace {

constexpr int kMargin = 10;
// A window moved before its first showing has no frame yet: its title bar ends up above or
// below the place it was given, depending on the window system.
constexpr int kFrameAllowance = 25;
constexpr int kStep = 10;
constexpr int kEdge = 5;

bool MeetsAny(const Rect& r, const std::vector<Rect>& areas) {
    Rect common;
    for (const Rect& area : areas)
        if (SectRect(r, area, common)) return true;
    return false;
}

}  // namespace

Rect KeepClearArea(const Rect& box) {
    return Rect{box.left - kMargin, box.top - kMargin, box.right + kMargin, box.bottom + kMargin};
}

namespace {

// The places tried along one axis: every step of 10 pixels from start, and both ends.
std::vector<int> Positions(int start, int size, int screenSize) {
    std::vector<int> positions;
    for (int p = start % kStep; p + size <= screenSize; p += kStep)
        if (p >= kEdge) positions.push_back(p);
    positions.push_back(kEdge);
    positions.push_back(screenSize - size);
    return positions;
}

// The free corner nearest to start; none when every place meets an area.
std::optional<Point> NearestFreePlace(Point start, int width, int height,
                                      const std::vector<Rect>& areas, UsableScreen screen) {
    const auto freeAt = [&](int left, int top) {
        const Rect r{left - kEdge, top - kFrameAllowance, left + width + kEdge,
                     top + height + kFrameAllowance};
        return !MeetsAny(r, areas);
    };
    if (freeAt(start.h, start.v)) return start;
    std::optional<Point> best;
    long bestDistance = 0;
    for (int left : Positions(start.h, width, screen.width)) {
        for (int top : Positions(start.v, height, screen.height)) {
            if (left < kEdge || top < kEdge || !freeAt(left, top)) continue;
            const long dh = left - start.h, dv = top - start.v;
            const long distance = dh * dh + dv * dv;
            if (!best || distance < bestDistance) {
                bestDistance = distance;
                best = Point{left, top};
            }
        }
    }
    return best;
}

}  // namespace

Point TourBarPlace(Point wanted, int width, int height, const std::vector<Rect>& mustAvoid,
                   const std::vector<Rect>& ratherAvoid, UsableScreen screen) {
    const Point start = KeepOnScreen(wanted, width, height, screen);
    std::vector<Rect> all = mustAvoid;
    all.insert(all.end(), ratherAvoid.begin(), ratherAvoid.end());
    if (auto place = NearestFreePlace(start, width, height, all, screen)) return *place;
    if (auto place = NearestFreePlace(start, width, height, mustAvoid, screen)) return *place;
    return start;
}

}  // namespace tvl
