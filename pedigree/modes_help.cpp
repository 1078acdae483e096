// Chromosome model, haplo-diploidy, entering the editor and the context help.
#include "pedigree/modes_help.h"

namespace tvl {

void SetChromosomeModel(bool) {
    // Filled when the modes and the context help is built.
}

void EnterEditMode(std::int32_t) {
    // Filled when the modes and the context help is built.
}

void ToggleHaploDiploidy() {
    // Filled when the modes and the context help is built.
}

void ShowContextHelp() {
    // Filled when the modes and the context help is built.
}

void ExplainPathList() {
    // Filled when the modes and the context help is built.
}

}  // namespace tvl
