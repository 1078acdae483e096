// Colours of the path list's rows (window 220).
#pragma once

#include <cstdint>

#include "toolbox/geometry.h"

namespace tvl {

// The row's number label (Tag row) and pathway label (Tag row + 40) in the colour.
void ColourPathRow(std::int32_t row, const RGBColor& colour);

}  // namespace tvl
