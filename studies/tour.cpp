// The guided tour through relationships and its tour bar 329.
#include "studies/tour.h"

namespace tvl {

bool IsTourRelationship(std::int32_t, std::int32_t) {
    // Filled when the guided tour is built.
    return true;
}

void StartRelationshipTour() {
    // Filled when the guided tour is built.
}

void TourBack() {
    // Filled when the guided tour is built.
}

void TourLeave() {
    // Filled when the guided tour is built.
}

void TourNext() {
    // Filled when the guided tour is built.
}

void TourHelp() {
    // Filled when the guided tour is built.
}

}  // namespace tvl
