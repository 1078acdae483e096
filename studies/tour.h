// The guided tour through relationships and its tour bar 329.
#pragma once

#include <cstdint>

namespace tvl {

// Whether the pair x, y fits the tour's current step; true while no tour runs.
bool IsTourRelationship(std::int32_t x, std::int32_t y);
// Offers the tour and, on Guide, starts its gene-sharing study.
void StartRelationshipTour();
// Back of the tour bar.
void TourBack();
// Leave of the tour bar.
void TourLeave();
// Next of the tour bar.
void TourNext();
// "?" of the tour bar.
void TourHelp();

}  // namespace tvl
