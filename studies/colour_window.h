// The colour window 250: the founders' colours.
#pragma once

#include <cstdint>

#include "toolbox/geometry.h"
#include "toolbox/indexed_array.h"

namespace tvl {

constexpr std::int32_t SwatchCount = 12;
// Colour numbers 1..14 can be changed in the window.
constexpr std::int32_t EditableColourCount = 14;

// Runs the colour window modally.
void ChooseColours();
// A click on the swatches while the colour window runs: the swatch under the pointer takes
// a colour from the colour dialog.
void PickSwatchColour();

// ---- swatch arithmetic ----

// Swatch k (1..12) in the window's client coordinates: two columns of six.
Rect SwatchRectOf(std::int32_t k);
// The colour number swatch k shows: its own, except the last, which shows 13.
std::int32_t SwatchColourNumber(std::int32_t k);
// The first swatch containing p (edges included), 0 when none does.
std::int32_t SwatchAt(const Array1<Rect, 24>& swatches, Point p);

}  // namespace tvl
