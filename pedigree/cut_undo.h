// Cutting the selection, taking back the last step, and clearing the pedigree.
#pragma once

#include <cstdint>

namespace tvl {

// Cuts the selected individual or descent line.
void CutSelection();
// Takes back the last transfer (simulation) or editor step (calculation).
void UndoLastStep();
// Empties the pedigree, ends a running study and clears the drawing area.
void ClearPedigree();
// Ends the study that runs, if any.
void EndRunningStudy();

}  // namespace tvl
