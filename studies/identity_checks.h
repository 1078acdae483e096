// The simulation answer window 342: identity states and the checks of the fractions.
#pragma once

#include <cstdint>

namespace tvl {

// Opens window 342 for a pair (kind 1) or an individual (kind 2).
void OpenAnswerWindow(std::int32_t kind);
// "?" of window 342.
void AnswerHelp();
// "Next" of window 342 once the answer has been checked.
void ContinueAfterAnswer();
// Checks the fractions of an inbreeding answer.
void CheckInbreedingAnswer();
// Checks the fractions of a gene-sharing answer.
void CheckRelationshipAnswer();
// "Show all" of window 342: only the identical units, or all of them.
void ToggleIdenticals();

}  // namespace tvl
