// The path list window 220 and the study bar's buttons that work on it.
#pragma once

#include <cstdint>

namespace tvl {

// A click on a row of the path list; the row comes from ItemHit.
void SelectListedPathway();
// "Done" of the study bar.
void CheckPathwaysDone();
// "Clue" of the study bar.
void ShowNextPathway();
// "Formula" of the coefficient window.
void ShowFormulaWindow();

}  // namespace tvl
