// Founder genotypes and colours: clicks on individuals in a simulation.
#include "studies/founder_genotypes.h"

namespace tvl {

void SimulationIndividualClick() {
    // Filled when the founder genotypes is built.
}

void AssignFounderColours() {
    // Filled when the founder genotypes is built.
}

}  // namespace tvl
