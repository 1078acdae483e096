// Where the windows of a study go on the screen, clear of the studied individuals.
#pragma once

#include <cstdint>
#include <vector>

#include "toolbox/geometry.h"

namespace tvl {

// Moves the study bar (window 210) into the largest free area beside the pedigree.
void PlaceStudyWindow();
// Moves the answer window (342) near the screen's middle, clear of the studied individuals.
void PlaceAnswerWindow();
// Moves the answer window of an inbreeding study next to the individual, clear of its box.
void PlaceAnswerWindowNear(std::int32_t individual);
// The wanted corner for a window of that outer size, when the window there leaves the studied
// individuals and the menu bar free; else the nearest corner that does, clear of ratherAvoid
// too where it can be; where none does, the nearest that leaves the individuals free. Corners
// and areas are on the screen.
Point FreePlaceForStudy(Point wanted, int width, int height, const std::vector<Rect>& ratherAvoid);
// Moves a question window, open and not shown yet, to the middle of the main window or, where
// it would cover individual first or second there (0 names none) or the menu bar, to the
// nearest place that leaves them free.
void PlaceQuestionClearOf(std::int32_t window, std::int32_t first, std::int32_t second);
// The same for the individuals under study: the chosen pair, or the chosen individual.
void PlaceQuestionClearOfStudied(std::int32_t window);
// Whether R meets the box of an individual under study.
bool OverlapsStudiedIndividuals(const Rect& R);

}  // namespace tvl
