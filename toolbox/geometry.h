// Shared geometry and colour types of the toolbox layer, and the arithmetic on them.
#pragma once

#include <cstdint>

namespace tvl {

// left, top, right, bottom: the class library's order, in client pixels.
struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    std::int32_t h = 0, v = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Channels on a 16-bit scale; -1 is full intensity.
struct RGBColor {
    std::int32_t red = 0, green = 0, blue = 0;
    friend constexpr bool operator==(const RGBColor&, const RGBColor&) = default;
};

// ---- points and rectangles ----
// No routine normalises a rectangle whose left exceeds its right (or top its
// bottom). Result arguments may be the same objects as the inputs.

void SetPt(Point& p, std::int32_t h, std::int32_t v);

// The rectangle with p1 and p2 as opposite corners.
void Pt2Rect(Point p1, Point p2, Rect& r);

// Smallest lefts and tops, largest rights and bottoms; empty rectangles count too.
void UnionRect(const Rect& a, const Rect& b, Rect& r);

bool EqualRect(const Rect& a, const Rect& b);

// True when a and b meet, with r := their intersection; false leaves r as it was.
// Touching edges meet only when a lies to the right of or below b.
bool SectRect(const Rect& a, const Rect& b, Rect& r);

// All four edges belong to the rectangle.
bool PtInRect(Point p, const Rect& r);

// Moves each edge inwards by dh and dv; negative values enlarge the rectangle.
void InsetRect(Rect& r, std::int32_t dh, std::int32_t dv);

void OffsetRect(Rect& r, std::int32_t dh, std::int32_t dv);

// ---- bits ----

std::int32_t BitAnd(std::int32_t a, std::int32_t b);

// Logical shift by n mod 32 bits: zeros come in at the top.
std::uint32_t ShiftRight(std::uint32_t a, std::int32_t n);

}  // namespace tvl
