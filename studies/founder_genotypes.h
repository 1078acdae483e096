// Founder genotypes and colours: clicks on individuals in a simulation.
#pragma once

#include <cstdint>

namespace tvl {

// A click on an individual in simulation mode while no study runs.
void SimulationIndividualClick();

}  // namespace tvl
