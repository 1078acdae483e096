// Where the study bar and the answer window go on the screen, clear of the studied individuals.
#pragma once

#include "toolbox/geometry.h"

namespace tvl {

// Moves the study bar (window 210) into the largest free area beside the pedigree.
void PlaceStudyWindow();
// Moves the answer window (342) near the screen's middle, clear of the studied individuals.
void PlaceAnswerWindow();
// Moves the answer window of an inbreeding study next to the individual, clear of its box.
void PlaceAnswerWindowNear(std::int32_t individual);
// Whether R meets the box of an individual under study.
bool OverlapsStudiedIndividuals(const Rect& R);

}  // namespace tvl
