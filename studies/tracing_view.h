// The study overlays on the pedigree drawing: traced and highlighted pathways, the study
// frames and the colour of the selected path-list row.
#pragma once

#include <cstdint>

#include "state/found_pathways.h"

namespace tvl {

// The lines of the pathway's individuals 1..n in green.
void HighlightPathway(std::int32_t n, const Pathway& pathway);
// The step between x and y, no longer in the current pathway, back in its normal look; the
// steps still traced stay red.
void TakeBackTracedStep(std::int32_t x, std::int32_t y);
// Redraws the lines without the current pathway's red marks, the study frames 777-779 and
// the colour of the selected path-list row.
void RedrawTracingView();

}  // namespace tvl
