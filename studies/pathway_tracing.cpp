// Tracing pathways on the pedigree in calculation mode, and the checks of a traced pathway.
#include "studies/pathway_tracing.h"

namespace tvl {

void CalcSharingClick(std::int32_t) {
    // Filled when pathway tracing is built.
}

void CalcInbreedingClick(std::int32_t) {
    // Filled when pathway tracing is built.
}

}  // namespace tvl
