// The path list window 220 and the study bar's buttons that work on it.
#include "studies/path_list.h"

namespace tvl {

void SelectListedPathway() {
    // Filled when the path list window is built.
}

void CheckPathwaysDone() {
    // Filled when the path list window is built.
}

void ShowNextPathway() {
    // Filled when the path list window is built.
}

void ShowFormulaWindow() {
    // Filled when the path list window is built.
}

}  // namespace tvl
