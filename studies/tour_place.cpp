// Where the tour bar goes: beside the pedigree's last individual, clear of every individual and
// of the study bar, on the screen. Rectangle arithmetic only.
#include "studies/tour_place.h"

namespace tvl {

namespace {

constexpr int kMargin = 10;
// Title and menu bars of the main window with room to spare.
constexpr int kBelowAllowance = 50;
constexpr int kStep = 10;

bool MeetsAny(const Rect& r, const std::vector<Rect>& areas) {
    Rect common;
    for (const Rect& area : areas)
        if (SectRect(r, area, common)) return true;
    return false;
}

}  // namespace

Rect KeepClearArea(const Rect& box) {
    return Rect{box.left - kMargin, box.top - kMargin, box.right + kMargin,
                box.bottom + kBelowAllowance};
}

Point TourBarPlace(Point wanted, int width, int height, const std::vector<Rect>& areas,
                   UsableScreen screen) {
    const Point start = KeepOnScreen(wanted, width, height, screen);
    const auto freeAt = [&](int top) {
        const Point corner = KeepOnScreen(Point{start.h, top}, width, height, screen);
        const Rect r{corner.h, corner.v, corner.h + width, corner.v + height};
        return corner.v == top && !MeetsAny(r, areas);
    };
    if (freeAt(start.v)) return start;
    for (int shift = kStep; shift <= screen.height; shift += kStep) {
        if (freeAt(start.v + shift)) return Point{start.h, start.v + shift};
        if (freeAt(start.v - shift)) return Point{start.h, start.v - shift};
    }
    return start;
}

}  // namespace tvl
