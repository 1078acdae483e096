// The study state machine: starting, running and finishing the two studies.
#pragma once

#include <cstdint>

namespace tvl {

// Stage 0 starts a gene-sharing study or finishes the running one; the other stages
// take a click in simulation mode.
void SharingStudy(std::int32_t stage);
// Stage 0 starts an inbreeding study or finishes the running one; the other stages
// take a click in simulation mode.
void InbreedingStudy(std::int32_t stage);
// Back to choosing a pair in a running gene-sharing study.
void RestartPairChoice();

// Whether the introduction to measuring gene sharing (window 400) comes before a gene-sharing
// study starts: at most twice a run, and never under haplo-diploidy, on the coancestry scale
// or once the tutorial has been seen.
bool SharingIntroductionDue();

}  // namespace tvl
