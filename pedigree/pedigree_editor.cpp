// The pedigree editor: tool palette 211, adding individuals and lines, selecting for a cut.
#include "pedigree/pedigree_editor.h"

namespace tvl {

void OpenToolPalette(std::int32_t) {
    // Filled when the pedigree editor is built.
}

void SetToolState(std::int32_t) {
    // Filled when the pedigree editor is built.
}

void AddIndividual() {
    // Filled when the pedigree editor is built.
}

void EditorIndividualClick() {
    // Filled when the pedigree editor is built.
}

void EditorDoubleClick(const Rect&) {
    // Filled when the pedigree editor is built.
}

void DeselectIndividual(std::int32_t) {
    // Filled when the pedigree editor is built.
}

}  // namespace tvl
