// Where the windows of a study go on the screen, clear of the individuals they concern.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "toolbox/geometry.h"
#include "toolbox/window_placement.h"

namespace tvl {

// Where the windows of a study may stand: the screen, and the main window's drawing area on it
// below the menu bar.
UsableScreen StudyScreen();
// The main window's frame, on the screen, with the part past the screen's edges cut off.
Rect MainWindowOnScreen();

// The areas on the screen that the individuals named take up (0 names none): each symbol with
// the room that a marker framing it takes, and its letter while letters are shown.
std::vector<Rect> IndividualAreas(std::initializer_list<std::int32_t> individuals);
std::vector<Rect> EveryIndividualArea();
// Those of the individuals under study: the chosen pair, or the chosen individual.
std::vector<Rect> StudiedAreas();
// The frames of those of the windows that are open, with room for a frame where a window has
// not shown yet.
std::vector<Rect> OpenWindowFrames(std::initializer_list<std::int32_t> windows);

// Moves the study bar (window 210) into the largest free area beside the pedigree, clear of
// every individual and of the command buttons.
void PlaceStudyWindow();
// Moves the answer window (342) near the middle of the main window, clear of the studied
// individuals.
void PlaceAnswerWindow();
// Moves the answer window of an inbreeding study next to the individual, clear of its box.
void PlaceAnswerWindowNear(std::int32_t individual);
// The wanted corner for a window of that outer size when the window there leaves the studied
// individuals and the menu bar free, and ratherAvoid too; else the nearest corner that does
// (see PlaceClearOf).
Point FreePlaceForStudy(Point wanted, int width, int height, const std::vector<Rect>& ratherAvoid);
// Moves a question window, open and not shown yet, to the middle of the main window or, where
// it would cover individual first or second there (0 names none) or the menu bar, to the
// nearest place that leaves them free.
void PlaceQuestionClearOf(std::int32_t window, std::int32_t first, std::int32_t second);
// The same for the individuals under study.
void PlaceQuestionClearOfStudied(std::int32_t window);
// Whether R, on the screen, meets the area of an individual under study.
bool OverlapsStudiedIndividuals(const Rect& R);

}  // namespace tvl
