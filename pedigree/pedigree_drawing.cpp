// Drawing the pedigree on the main window through the toolbox drawing routines.
#include "pedigree/pedigree_drawing.h"

namespace tvl {

void DrawIndividualSymbol(std::int32_t) {}
void RedrawIndividualSymbols() {}
void DrawIndividualGenotype(std::int32_t, std::int32_t) {}
void DrawPedigreeThumbnail() {}
void DrawConventionalLines(Array1<Rect, MaxIndividuals>) {}
void DrawDescentLine(std::int32_t, std::int32_t, std::int32_t) {}
void DrawDescentLines() {}
void HighlightPathway(std::int32_t, const Pathway&) {}
void RedrawTracingView() {}

}  // namespace tvl
