// The pedigree editor: tool palette 211, adding individuals and lines, selecting for a cut.
#pragma once

#include <cstdint>

#include "toolbox/geometry.h"

namespace tvl {

// Opens window 211 with tool 1..4 highlighted.
void OpenToolPalette(std::int32_t tool);
// k 1..4 highlights tool k; k 5..8 takes the highlight off tool k - 4.
void SetToolState(std::int32_t k);
// Adds a female or a male at the mouse position.
void AddIndividual();
// A click on the symbol ItemHit with the highlighted tool.
void EditorIndividualClick();
// A double-click on a symbol whose rectangle is r: no tool, the individual selected.
void EditorDoubleClick(const Rect& r);
// Drops the individual from a two-individual cut selection.
void DeselectIndividual(std::int32_t individual);

// An individual or a line was added or cut: the pedigree is changed and edited, no longer
// the stored first-cousin pedigree, and its thumbnail is hidden.
void MarkStructuralEdit();
// Frees cut marker 781 or 782.
void FreeCutMarker(std::int32_t tag);

}  // namespace tvl
