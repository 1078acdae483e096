// Founder genotypes and colours: clicks on individuals in a simulation, and gamete making.
#pragma once

#include <cstdint>

namespace tvl {

// A click on an individual in simulation mode while no study runs.
void SimulationIndividualClick();
// The identity and colour numbers of every founder's two sets; under haplo-diploidy a
// male's set 1 is copied into his set 2.
void AssignFounderColours();
// Forms a gamete of the clicked parent (ItemHit - 320) and drags it to an offspring.
void MakeGamete();

}  // namespace tvl
