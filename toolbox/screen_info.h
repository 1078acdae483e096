// The screen as the start-up reads it, and the seed it gives the random generator.
#pragma once

#include <cstdint>

#include "toolbox/geometry.h"

namespace tvl {

// (0, 0, screen width, screen height) in pixels.
Rect ScreenRectangle();
// The screen's horizontal logical resolution in pixels per inch.
std::int32_t ScreenLogicalResolution();
// The tick count at start-up (or the seed a test has fixed).
std::int32_t StartupSeed();

}  // namespace tvl
