// Cutting the selection, taking back the last step, and clearing the pedigree.
#include "pedigree/cut_undo.h"

namespace tvl {

void CutSelection() {
    // Filled when cut, undo and clear is built.
}

void UndoLastStep() {
    // Filled when cut, undo and clear is built.
}

void ClearPedigree() {
    // Filled when cut, undo and clear is built.
}

}  // namespace tvl
