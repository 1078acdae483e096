// Where the windows of a study go: rectangle arithmetic on plain values.
#include "toolbox/window_placement.h"

#include <algorithm>

namespace tvl {

namespace {

int Width(const Rect& r) {
    return r.right - r.left;
}
int Height(const Rect& r) {
    return r.bottom - r.top;
}

bool MeetsAnyBox(const Rect& area, const std::vector<Rect>& boxes) {
    Rect inner = area;
    InsetRect(inner, 1, 1);
    Rect common;
    for (const Rect& box : boxes)
        if (SectRect(inner, box, common)) return true;
    return false;
}

Rect SizedAt(int left, int top, int width, int height) {
    return Rect{left, top, left + width, top + height};
}

bool MeetsAny(const Rect& r, const std::vector<Rect>& areas) {
    Rect common;
    for (const Rect& area : areas)
        if (SectRect(r, area, common)) return true;
    return false;
}

constexpr int kStep = 10;
constexpr int kEdge = 5;

// The places tried along one axis: every step from start, and both ends.
std::vector<int> Positions(int start, int size, int first, int screenSize) {
    std::vector<int> positions;
    for (int p = start % kStep; p + size <= screenSize; p += kStep)
        if (p >= first) positions.push_back(p);
    positions.push_back(first);
    positions.push_back(screenSize - size);
    return positions;
}

}  // namespace

Rect WithFrameRoom(Rect bounds) {
    bounds.right += FrameRoomWidth;
    bounds.bottom += FrameRoomHeight;
    return bounds;
}

std::array<Point, 2> PlacesNearBox(const Rect& box, int width, int height, int gap,
                                   UsableScreen screen) {
    const int left = box.left - (width + Width(box)) / 2;
    return {KeepOnScreen(Point{left, box.bottom + gap}, width, height, screen),
            KeepOnScreen(Point{left, box.top - gap - height}, width, height, screen)};
}

Point StudyWindowPlace(const Rect& bounds, const std::vector<Rect>& boxes, UsableScreen screen) {
    Rect wanted = bounds;
    OffsetRect(wanted, 30, 200);
    wanted.bottom += 10;  // a margin below the window
    int best = 0;
    Rect chosen = wanted;
    for (const Rect& right : boxes) {
        for (const Rect& above : boxes) {
            if (right.left <= above.left) continue;
            const Rect candidate{0, above.bottom, right.left, screen.height};
            if (MeetsAnyBox(candidate, boxes)) continue;
            const int dw = Width(candidate) - Width(wanted);
            const int dh = Height(candidate) - Height(wanted);
            const int margin = std::min(dw, dh);
            if (margin > best && dw > 0 && dh > 0) {
                best = margin;
                chosen = candidate;
            }
        }
    }
    if (best > 0) {
        InsetRect(chosen, (Width(chosen) - Width(wanted)) / 2,
                  (Height(chosen) - Height(wanted)) / 2);
        wanted = chosen;
    }
    return KeepOnScreen(Point{wanted.left + 5, wanted.top - 5}, Width(bounds), Height(bounds),
                        screen);
}

Point AnswerWindowPlace(const Rect& bounds, const std::function<bool(const Rect&)>& overlaps,
                        UsableScreen screen) {
    const int w = Width(bounds);
    const int h = Height(bounds) + 10;  // a margin below the window
    const int cx = (screen.width - w) / 2;
    const int cy = (screen.height - h) / 2;
    const int nx = cx / 10;
    const int ny = cy / 10;
    Point place{bounds.left, bounds.top};
    bool found = false;
    for (int i = 0; i <= nx && !found; ++i) {
        for (int k = 0; k <= ny && !found; ++k) {
            const Point corners[] = {{cx + 10 * i, cy - 10 * k},
                                     {cx + 10 * i, cy + 10 * k},
                                     {cx - 10 * i, cy - 10 * k},
                                     {cx - 10 * i, cy + 10 * k}};
            for (const Point& corner : corners) {
                if (corner.v < screen.top || overlaps(SizedAt(corner.h, corner.v, w, h))) continue;
                place = corner;
                found = true;
                break;
            }
        }
    }
    return KeepOnScreen(place, w, Height(bounds), screen);
}

Point KeepOnScreen(Point corner, int width, int height, UsableScreen screen) {
    corner.h = std::max(std::min(corner.h, screen.width - width), 5);
    corner.v = std::max(std::min(corner.v, screen.height - height), std::max(screen.top, 5));
    return corner;
}

std::optional<Point> NearestFreeCorner(Point wanted, int width, int height,
                                       const std::vector<Rect>& areas, UsableScreen screen) {
    const Point start = KeepOnScreen(wanted, width, height, screen);
    if (!MeetsAny(SizedAt(start.h, start.v, width, height), areas)) return start;
    const int top = std::max(kEdge, screen.top);
    std::optional<Point> best;
    long bestDistance = 0;
    for (int left : Positions(start.h, width, kEdge, screen.width)) {
        for (int v : Positions(start.v, height, top, screen.height)) {
            if (left < kEdge || v < top || MeetsAny(SizedAt(left, v, width, height), areas))
                continue;
            const long dh = left - start.h, dv = v - start.v;
            const long distance = dh * dh + dv * dv;
            if (!best || distance < bestDistance) {
                bestDistance = distance;
                best = Point{left, v};
            }
        }
    }
    return best;
}

Point StudyWindowCorner(Point wanted, int width, int height, const std::vector<Rect>& studied,
                        const std::vector<Rect>& ratherAvoid, UsableScreen screen) {
    std::vector<Rect> all = studied;
    all.insert(all.end(), ratherAvoid.begin(), ratherAvoid.end());
    UsableScreen withMenuBar = screen;
    withMenuBar.top = 0;
    if (auto corner = NearestFreeCorner(wanted, width, height, all, screen)) return *corner;
    if (auto corner = NearestFreeCorner(wanted, width, height, studied, screen)) return *corner;
    if (auto corner = NearestFreeCorner(wanted, width, height, studied, withMenuBar))
        return *corner;
    return KeepOnScreen(wanted, width, height, screen);
}

}  // namespace tvl
