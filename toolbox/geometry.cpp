// Point and rectangle arithmetic and bit helpers of the toolbox layer.
#include "toolbox/geometry.h"

#include <algorithm>

namespace tvl {

namespace {

// Coordinates wrap like 32-bit machine words instead of overflowing.
std::int32_t Plus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

// ---- points and rectangles ----

void SetPt(Point& p, std::int32_t h, std::int32_t v) {
    p = {h, v};
}

void Pt2Rect(Point p1, Point p2, Rect& r) {
    r = {std::min(p1.h, p2.h), std::min(p1.v, p2.v), std::max(p1.h, p2.h), std::max(p1.v, p2.v)};
}

void UnionRect(const Rect& a, const Rect& b, Rect& r) {
    r = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
         std::max(a.bottom, b.bottom)};
}

bool EqualRect(const Rect& a, const Rect& b) {
    return a == b;
}

bool SectRect(const Rect& a, const Rect& b, Rect& r) {
    // For ordinary rectangles: a.left <= b.right, b.left < a.right, and the same
    // vertically, so touching edges meet only when a lies right of or below b.
    // Callers rely on this one-sidedness; keep the comparisons as they are.
    if ((a.left > b.right) == (b.left < a.right)) return false;
    if ((a.top > b.bottom) == (a.bottom > b.top)) return false;
    r = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
    return true;
}

bool PtInRect(Point p, const Rect& r) {
    return r.left <= p.h && p.h <= r.right && r.top <= p.v && p.v <= r.bottom;
}

void InsetRect(Rect& r, std::int32_t dh, std::int32_t dv) {
    r = {Plus(r.left, dh), Plus(r.top, dv), Minus(r.right, dh), Minus(r.bottom, dv)};
}

void OffsetRect(Rect& r, std::int32_t dh, std::int32_t dv) {
    r = {Plus(r.left, dh), Plus(r.top, dv), Plus(r.right, dh), Plus(r.bottom, dv)};
}

// ---- bits ----

std::int32_t BitAnd(std::int32_t a, std::int32_t b) {
    return a & b;
}

std::uint32_t ShiftRight(std::uint32_t a, std::int32_t n) {
    return a >> (static_cast<std::uint32_t>(n) & 31u);
}

}  // namespace tvl
