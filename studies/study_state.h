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
// Ends the study that runs, if any.
void EndRunningStudy();

// The common start of every study: the study bar, the letters and the inbreeding terms.
void OpenStudyWindow();
// Back to choosing the first individual of a pair (simulation).
void RestartFirstChoice();
// Back to choosing a pair in a running gene-sharing study (calculation).
void RestartPairChoice();
// After a pair that does not fit the guided tour: the choice always restarts.
bool TourPairReset();
// Simulation pair study: only the units that the pair shares stay visible; the prompt says
// whether any is shared.
void ShowIdenticalChromosomes();

// Whether the introduction to measuring gene sharing (window 400) comes before a gene-sharing
// study starts: at most twice a run, and never under haplo-diploidy, on the coancestry scale
// or once the tutorial has been seen.
bool SharingIntroductionDue();

// ---- shared with the tracing of pathways ----

// The study bar's prompt := string-list item index of group.
void ShowStudyPrompt(std::int32_t group, std::int32_t index);
// The right edge of the letter beside individual i while it is shown (a calculation study),
// else 0.
std::int32_t ShownLetterRight(std::int32_t i);
// Frames individual i with marker 777, 778 or 779 and shows it.
void PlaceStudyMarker(std::int32_t marker, std::int32_t i);
// The individual that the clicked symbol or marker (ItemHit) stands for; 0 when none. A
// marker stands for the individual it was last placed around.
std::int32_t ClickedIndividual();
// Window 335 with the TEXT about the pair p, q, which it leaves in sight: true for "Continue",
// false for "Go back".
bool AskCoancestryQuestion(std::int32_t textId, std::int32_t p, std::int32_t q);
// Whether i or j is inbred (has a closed pathway).
bool EitherInbred(std::int32_t i, std::int32_t j);

}  // namespace tvl
