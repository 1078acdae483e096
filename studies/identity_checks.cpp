// The simulation answer window 342: identity states and the checks of the fractions.
#include "studies/identity_checks.h"

namespace tvl {

void OpenAnswerWindow(std::int32_t) {
    // Filled when the simulation answer window is built.
}

void AnswerHelp() {
    // Filled when the simulation answer window is built.
}

void ContinueAfterAnswer() {
    // Filled when the simulation answer window is built.
}

void CheckInbreedingAnswer() {
    // Filled when the simulation answer window is built.
}

void CheckRelationshipAnswer() {
    // Filled when the simulation answer window is built.
}

void ToggleIdenticals() {
    // Filled when the simulation answer window is built.
}

}  // namespace tvl
