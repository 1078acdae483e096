// Shared geometry and colour types of the toolbox layer.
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

}  // namespace tvl
