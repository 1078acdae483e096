// Tracing pathways on the pedigree in calculation mode, and the checks of a traced pathway.
#pragma once

#include <cstdint>

namespace tvl {

// A click on an individual (or its frame) in a calculation-mode gene-sharing study.
void CalcSharingClick(std::int32_t stage);
// A click on an individual (or its frame) in a calculation-mode inbreeding study.
void CalcInbreedingClick(std::int32_t stage);

}  // namespace tvl
