// Tracing pathways on the pedigree in calculation mode, and the checks of a traced pathway.
#pragma once

#include <cstdint>

namespace tvl {

// A click on an individual (or its frame) in a calculation-mode gene-sharing study.
void CalcSharingClick(std::int32_t stage);
// A click on an individual (or its frame) in a calculation-mode inbreeding study.
void CalcInbreedingClick(std::int32_t stage);

// The gene-sharing trace from the clicked member of the pair to the other.
void TracePathway();
// The checks of the traced gene-sharing (closed) pathway in CurrentPathway; each refusal
// shows its reason. True when the pathway is accepted.
bool CheckTracedPathway();
bool CheckClosedPathway();
// Turns CurrentPathway into the orientation of the first traced pathway; whether an equal
// pathway has been traced already (its row is then selected in the path list).
bool IsRepeatedPathway();

}  // namespace tvl
