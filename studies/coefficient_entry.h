// The coefficient window 340: entering the counts of terms, checking them, the computer's
// answers, and the study bar's way on after an answer.
#pragma once

#include <cstdint>

#include "studies/coefficient_check.h"

namespace tvl {

// The coefficient that the running calculation study asks for: inbreeding, or the chosen
// pair's coefficient on the scale it was accepted with.
CoefficientKind StudiedCoefficient();

// Prepares and shows window 340 for the current study.
void OpenCoefficientEntry();
// "Done" of window 340.
void CheckCoefficientSum();
// "Try again" and "Answer window": window 340 again, its entries as they were.
void ShowCoefficientWindowAgain();
// "Show answers": the computed counts and coefficient in window 340.
void ShowComputedAnswers();
// "Hide window": after an answer the choice is over; before one the window only hides.
void HideCoefficientWindow();
// The study bar's "Next" after a right answer: on to another individual or pair.
void GoOnToAnotherChoice();

}  // namespace tvl
