// Gamete formation: segregation, crossing-over, the sex chromosome and the identity bias.
#pragma once

#include <cstdint>

#include "pedigree/cousin_pedigree.h"
#include "studies/founder_sets.h"

namespace tvl {

using ChromosomeSetTable = Array1<Array1<ChromosomeSet, 2>, MaxIndividuals>;

// Offspring of a parent that still wait for a set from it.
struct WaitingOffspring {
    bool son = false;        // a son lacks his paternal set
    bool daughter = false;   // a daughter lacks her paternal set
    bool forMother = false;  // an offspring lacks its maternal set, or a selfed one its second
};
WaitingOffspring FindWaitingOffspring(const PedigreeData& ped, const SetFlags& present,
                                      std::int32_t p);

// One draw of a gamete from a parent's two sets over units 1..unitCount.
// Multiple chromosomes: each unit from either set, one value each.
void DrawSegregation(const Array1<ChromosomeSet, 2>& parentSets, std::int32_t unitCount,
                     const RandomSource& random, ChromosomeSet& gamete);
// One chromosome: a crossover at each boundary with chance 1/32; a draw without any
// crossover stands only when the first value allowed it (chance 1/4).
void DrawCrossingOver(const Array1<ChromosomeSet, 2>& parentSets, std::int32_t unitCount,
                      const RandomSource& random, ChromosomeSet& gamete);

// What gamete formation reads of the simulation.
struct GameteSource {
    const PedigreeData& pedigree;
    const ChromosomeSetTable& sets;
    const SetFlags& present;
    bool multipleChromosomes = true;
    std::int32_t chromosomeCount = 23;
    bool favourIdentity = false;
    // The unedited stored first-cousin pedigree, whose numbers the bias relies on.
    bool cousinPedigree = false;
};

enum class GameteOutcome { SetsMissing, NoReceiver, Formed };

struct Gamete {
    GameteOutcome outcome = GameteOutcome::SetsMissing;
    char letter = 'X';
    ChromosomeSet units;
    std::int32_t draws = 0;  // how many times the units were drawn
};

// Forms the gamete of parent p, drawing random values in the program's order: a father's
// letter (when sons and daughters both wait), then the units.
Gamete FormGamete(const GameteSource& source, std::int32_t p, const RandomSource& random);

// Whether a draw shows the identity the first simulation favours for p's first offspring.
bool FavouredDraw(const GameteSource& source, std::int32_t p, const ChromosomeSet& gamete);

}  // namespace tvl
