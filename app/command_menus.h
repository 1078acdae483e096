// Command menu items, placement of the study bar and the answer window, confirmations, and two
// information windows.
#pragma once

#include <cstdint>

#include "toolbox/geometry.h"

namespace tvl {

// ---- command menu items ----

// A study needs two individuals and no line of eight ancestors.
bool PedigreeCanBeStudied();

// All command items off while a study, the editor or the coefficient window holds the user.
void DisableCommandMenus();
// Command items on again as the mode and the pedigree allow; never disables anything.
void EnableCommandMenus();

// ---- placement of floating windows ----

// Moves the study bar (window 210) into the largest free area beside the pedigree.
void PlaceStudyWindow();
// Moves the answer window (342) near the screen's middle, clear of the studied individuals.
void PlaceAnswerWindow();
// Whether R meets the box of an individual under study.
bool OverlapsStudiedIndividuals(const Rect& R);

// ---- questions and messages ----

// Asks the string-list text in window 223; ProceedFlag := 1 for OK, 0 for Cancel.
void ConfirmByText(std::int32_t group, std::int32_t index);
// The string-list text in a message box: kind 1 or 2 information, 3 warning, 4 error; any
// other kind shows nothing.
void AlertIndString(std::int32_t group, std::int32_t index, std::int32_t kind);

// ---- editor and information windows ----

// Forgets a half-made cut selection and frees its markers.
void CancelPendingCut();
// Window 230 with the program description.
void ShowProgramDescription();
// Window 260 with a pedigree in the conventional and in the genetical representation.
void ShowRepresentingPedigrees();

}  // namespace tvl
