// The simulation answer window 342: identity states, the checks of the fractions, the
// identical units and the help window 332.
#pragma once

#include <cstdint>

namespace tvl {

// Opens window 342 for a pair (kind 1) or an individual (kind 2), entries at 0.
void OpenAnswerWindow(std::int32_t kind);
// IdentityStateCounts := the classes of the pair's units.
void CountIdentityStates();
// "?" of window 342: the help window 332, which can show the identical units.
void AnswerHelp();
// "Next" of window 342 once the answer has been checked: back to choosing, or on in the tour.
void ContinueAfterAnswer();
// Checks the fractions of an inbreeding answer and shows the verdicts.
void CheckInbreedingAnswer();
// Checks the fractions of a gene-sharing answer and shows the verdicts.
void CheckRelationshipAnswer();
// "Show identicals" / "Show all" of window 342.
void ToggleIdenticals();

}  // namespace tvl
