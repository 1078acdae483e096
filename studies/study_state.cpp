// The study state machine: starting, running and finishing the two studies.
#include "studies/study_state.h"

namespace tvl {

void SharingStudy(std::int32_t) {
    // Filled when the study state machine is built.
}

void InbreedingStudy(std::int32_t) {
    // Filled when the study state machine is built.
}

void RestartPairChoice() {
    // Filled when the study state machine is built.
}

}  // namespace tvl
