// The path list window 220, the study bar's buttons that work on it, and the formula window.
#pragma once

#include <cstdint>

#include "toolbox/geometry.h"

namespace tvl {

// NamedColours of the rows: filled by "Clue", traced, selected by a click.
constexpr int ClueRowColour = 1, TracedRowColour = 2, SelectedRowColour = 3;

// Opens window 220 on first use, keeps it clear of the pedigree and empties it.
void PreparePathList();
// The row's number label (Tag row) and pathway label (Tag row + 40) in the colour.
void ColourPathRow(std::int32_t row, const RGBColor& colour);
// The row's own colour again: the clue colour for a row that "Clue" filled, else black.
void RestorePathRowColour(std::int32_t row);
// Writes traced pathway numpaths into its row; closed is 1 for an inbreeding study.
void ShowCurrentPathway(std::int32_t closed);
// Writes the header of an inbreeding study (label 40) from traced pathway row.
void ShowPathListHeader(std::int32_t row);
// A click on a row of the path list; the row comes from ItemHit.
void SelectListedPathway();
// PathwayMissing[k] := 1 for each stored computed pathway that has not been traced.
void MarkMissingPathways();
// "Done" of the study bar.
void CheckPathwaysDone();
// "Clue" of the study bar.
void ShowNextPathway();
// "Formula" of the coefficient window.
void ShowFormulaWindow();

}  // namespace tvl
