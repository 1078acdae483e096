// Cutting the selection and taking back the last step.
#pragma once

#include <cstdint>

namespace tvl {

// Cuts the selected individual or descent line.
void CutSelection();
// Takes back the last transfer (simulation) or editor step (calculation).
void UndoLastStep();
// Forgets a half-made cut selection and frees its markers.
void CancelPendingCut();

}  // namespace tvl
