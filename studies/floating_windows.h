// Where the windows of a study go on the screen, clear of the individuals they concern.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "toolbox/geometry.h"
#include "toolbox/window_places.h"

namespace tvl {

// The areas on the screen that the individuals named take up (0 names none): each symbol with
// the room that a marker framing it takes, and its letter while letters are shown.
std::vector<Rect> IndividualAreas(std::initializer_list<std::int32_t> individuals);
std::vector<Rect> EveryIndividualArea();
// Those of the individuals under study: the chosen pair, or the chosen individual.
std::vector<Rect> StudiedAreas();

// Moves the study bar (window 210) into the largest free area beside the pedigree, clear of
// every individual and of the command buttons.
void PlaceStudyWindow();
// Moves the answer window (342) near the middle of the main window, clear of the studied
// individuals.
void PlaceAnswerWindow();
// Moves the answer window of an inbreeding study next to the individual, clear of its box.
void PlaceAnswerWindowNear(std::int32_t individual);
// The wanted corner for a window of that outer size when the window there leaves free the
// studied individuals and the windows of the study that show (the study bar, the path list,
// the coefficient window) but window placed itself, the menu bar, and ratherAvoid too; else the
// nearest corner that does (see PlaceClearOf).
Point FreePlaceForStudy(std::int32_t placed, Point wanted, int width, int height,
                        const std::vector<Rect>& ratherAvoid);
// Whether window placed, shown before and kept, may stay where it is: on the screen and clear
// of what FreePlaceForStudy leaves free.
bool StudyWindowMayStay(std::int32_t placed);
// Moves a question window, open and not shown yet, to the middle of the main window or, where
// it would cover individual first or second there (0 names none) or the menu bar, to the
// nearest place that leaves them free.
void PlaceQuestionClearOf(std::int32_t window, std::int32_t first, std::int32_t second);
// The same for the individuals under study.
void PlaceQuestionClearOfStudied(std::int32_t window);

}  // namespace tvl
