// The guided tour through relationships: its offer (window 330), its tour bar (window 329) and
// its help (window 203).
#pragma once

#include <cstdint>

namespace tvl {

// While the tour runs, moves the tour bar clear of the pair under study, the study bar and the
// answer window, and of the other individuals where there is room.
void PlaceTourBar();
// Whether the pair x, y fits the tour's current step; true while no tour runs.
bool IsTourRelationship(std::int32_t x, std::int32_t y);
// Asks whether the student wants the tour and, on Guide, opens the tour bar at its first step.
void OfferRelationshipTour();
// Offers the tour and, on Guide, starts its gene-sharing study.
void StartRelationshipTour();
// Back of the tour bar: the step before, and the choice of a pair starts again.
void TourBack();
// Leave of the tour bar: ends the tour's study and with it the tour.
void TourLeave();
// Next of the tour bar: the following step, and the choice of a pair starts again.
void TourNext();
// "?" of the tour bar: the tour's help in window 203.
void TourHelp();

}  // namespace tvl
