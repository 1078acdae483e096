// Where the program's floating windows go on the screen: rectangle arithmetic on plain values.
#include "toolbox/window_placement.h"

#include <algorithm>
#include <utility>

namespace tvl {

namespace {

constexpr int kStep = 10;
constexpr int kEdge = 5;

// The near edge of a window of that size moved into lo..hi where it fits, else to lo.
int Clamp(int position, int size, int lo, int hi) {
    return std::max(std::min(position, hi - size), lo);
}

// Where a window may lie: the screen, 5 pixels in from its left and top edges, ...
Rect Placeable(const UsableScreen& s) {
    return Rect{s.screen.left + kEdge, s.screen.top + kEdge, s.screen.right, s.screen.bottom};
}

// ... and of that the part within the drawing area, or the drawing area with the menu bar
// above it. Where the area lies off the screen, the result is empty (its right left of its left, or
// its bottom above its top).
Rect InArea(const UsableScreen& s, bool withMenuBar) {
    const Rect on = Placeable(s);
    const std::int32_t top = withMenuBar ? s.menuBarTop : s.area.top;
    return Rect{std::max(on.left, s.area.left), std::max(on.top, top),
                std::min(on.right, s.area.right), std::min(on.bottom, s.area.bottom)};
}

// The places tried along one axis for a window of that size within lo..hi: every step from
// start, both ends, and the places that just clear an area (beside it either way), so that no
// free place is missed; where the window does not fit, start alone.
std::vector<int> Positions(int start, int size, int lo, int hi,
                           const std::vector<std::pair<int, int>>& spans) {
    if (hi - lo < size) return {start};
    std::vector<int> positions;
    for (int p = lo + ((start - lo) % kStep + kStep) % kStep; p + size <= hi; p += kStep)
        positions.push_back(p);
    positions.push_back(lo);
    positions.push_back(hi - size);
    // A window meets an area when its near edge is at or before the area's far edge and its
    // far edge past the area's near edge (geometry.h).
    for (const auto& [nearEdge, farEdge] : spans)
        for (int p : {farEdge + 1, nearEdge - size})
            if (p >= lo && p + size <= hi) positions.push_back(p);
    return positions;
}

int Meeting(const Rect& r, const std::vector<Rect>& areas) {
    Rect common;
    return static_cast<int>(std::count_if(
        areas.begin(), areas.end(), [&](const Rect& area) { return SectRect(r, area, common); }));
}

// The corner nearest to start among those in bounds that meet the fewest areas. With clearOnly,
// only a corner that meets none, and none where the window does not fit in bounds.
std::optional<Point> BestCorner(Point start, int width, int height, const Rect& bounds,
                                const std::vector<Rect>& areas, bool clearOnly) {
    const bool fits = RectWidth(bounds) >= width && RectHeight(bounds) >= height;
    if (clearOnly && !fits) return std::nullopt;
    std::optional<Point> best;
    int bestMet = 0;
    long bestDistance = 0;
    std::vector<std::pair<int, int>> across, down;
    for (const Rect& area : areas) {
        across.emplace_back(area.left, area.right);
        down.emplace_back(area.top, area.bottom);
    }
    for (int left : Positions(start.h, width, bounds.left, bounds.right, across)) {
        for (int top : Positions(start.v, height, bounds.top, bounds.bottom, down)) {
            const Point corner{left, top};
            const int met = Meeting(RectAt(corner, width, height), areas);
            if (clearOnly && met > 0) continue;
            const long dh = left - start.h, dv = top - start.v;
            const long distance = dh * dh + dv * dv;
            if (!best || met < bestMet || (met == bestMet && distance < bestDistance)) {
                best = corner;
                bestMet = met;
                bestDistance = distance;
            }
        }
    }
    return best;
}

bool MeetsAnyBox(const Rect& area, const std::vector<Rect>& boxes) {
    Rect inner = area;
    InsetRect(inner, 1, 1);
    return MeetsAny(inner, boxes);
}

}  // namespace

int RectWidth(const Rect& r) {
    return r.right - r.left;
}
int RectHeight(const Rect& r) {
    return r.bottom - r.top;
}

Rect RectAt(Point corner, int width, int height) {
    return Rect{corner.h, corner.v, corner.h + width, corner.v + height};
}

UsableScreen ScreenFromCorner(std::int32_t width, std::int32_t height, std::int32_t menuBarBottom) {
    return UsableScreen{Rect{0, 0, width, height}, Rect{0, menuBarBottom, width, height}, 0};
}

bool MeetsAny(const Rect& r, const std::vector<Rect>& areas) {
    return Meeting(r, areas) > 0;
}

bool MayStay(const Rect& frame, const std::vector<Rect>& mustAvoid, const UsableScreen& screen) {
    const Rect on = Placeable(screen);
    return frame.left >= on.left && frame.top >= on.top && frame.right <= on.right &&
           frame.bottom <= on.bottom && !MeetsAny(frame, mustAvoid);
}

Point MoveIntoArea(Point corner, int width, int height, const UsableScreen& screen) {
    const Rect area = InArea(screen, false);
    const Rect on = Placeable(screen);
    corner.h = Clamp(Clamp(corner.h, width, area.left, area.right), width, on.left, on.right);
    corner.v = Clamp(Clamp(corner.v, height, area.top, area.bottom), height, on.top, on.bottom);
    return corner;
}

std::array<Point, 2> PlacesNearBox(const Rect& box, int width, int height, int gap,
                                   const UsableScreen& screen) {
    const int left = box.left - (width + RectWidth(box)) / 2;
    return {MoveIntoArea(Point{left, box.bottom + gap}, width, height, screen),
            MoveIntoArea(Point{left, box.top - gap - height}, width, height, screen)};
}

Point StudyWindowPlace(const Rect& bounds, const std::vector<Rect>& boxes, const Rect& area) {
    Rect wanted = bounds;
    OffsetRect(wanted, 30, 200);
    wanted.bottom += 10;  // a margin below the window
    int best = 0;
    Rect chosen = wanted;
    for (const Rect& right : boxes) {
        for (const Rect& above : boxes) {
            if (right.left <= above.left) continue;
            const Rect candidate{area.left, above.bottom, right.left, area.bottom};
            if (MeetsAnyBox(candidate, boxes)) continue;
            const int dw = RectWidth(candidate) - RectWidth(wanted);
            const int dh = RectHeight(candidate) - RectHeight(wanted);
            const int margin = std::min(dw, dh);
            if (margin > best && dw > 0 && dh > 0) {
                best = margin;
                chosen = candidate;
            }
        }
    }
    if (best > 0) {
        InsetRect(chosen, (RectWidth(chosen) - RectWidth(wanted)) / 2,
                  (RectHeight(chosen) - RectHeight(wanted)) / 2);
        wanted = chosen;
    }
    return Point{wanted.left + 5, wanted.top - 5};
}

Point PlaceClearOf(Point wanted, int width, int height, const std::vector<Rect>& mustAvoid,
                   const std::vector<Rect>& ratherAvoid, const UsableScreen& screen,
                   RatherAvoid rather) {
    const Point start = MoveIntoArea(wanted, width, height, screen);
    std::vector<Rect> both = mustAvoid;
    both.insert(both.end(), ratherAvoid.begin(), ratherAvoid.end());
    const Rect area = InArea(screen, false), withMenuBar = InArea(screen, true);
    const Rect onScreen = Placeable(screen);
    using Pass = std::pair<const std::vector<Rect>*, Rect>;
    const std::vector<Pass> passes = rather == RatherAvoid::BeforeTheDrawingArea
                                         ? std::vector<Pass>{{&both, area},
                                                             {&both, withMenuBar},
                                                             {&both, onScreen},
                                                             {&mustAvoid, area},
                                                             {&mustAvoid, withMenuBar},
                                                             {&mustAvoid, onScreen}}
                                         : std::vector<Pass>{{&both, area},
                                                             {&mustAvoid, area},
                                                             {&mustAvoid, withMenuBar},
                                                             {&mustAvoid, onScreen}};
    for (const auto& [avoid, bounds] : passes)
        if (auto corner = BestCorner(start, width, height, bounds, *avoid, true)) return *corner;
    return *BestCorner(start, width, height, area, mustAvoid, false);
}

}  // namespace tvl
