// Founder sets: their identity and colour numbers, and what a click on an individual gives.
#pragma once

#include <cstdint>

#include "pedigree/genotype_row.h"
#include "state/pedigree_data.h"
#include "state/shared_data.h"
#include "toolbox/geometry.h"
#include "toolbox/indexed_array.h"

namespace tvl {

using ChromosomeSet = Array1<std::int32_t, MaxUnits>;
using SetFlags = Array1<Array1<byte, 2>, MaxIndividuals>;

// ---- numbering ----

// An individual with at least one parent outside the pedigree.
bool IsFounder(const PedigreeData& ped, std::int32_t i);

// Both sets of every founder: a distinct identity number per set (1, 2, 3, ... in the
// order they are given) and the colour number that set is drawn in. Non-founders keep 0.
struct FounderSetNumbers {
    Array1<Array1<std::int32_t, 2>, MaxIndividuals> identity;
    Array1<Array1<std::int32_t, 2>, MaxIndividuals> colour;
    FounderSetColourTable colourOfIdentity;
    std::int32_t setCount = 0;
};
FounderSetNumbers NumberFounderSets(const PedigreeData& ped);

// ---- a click on an individual with no study running ----

struct FounderClickPlan {
    bool makesGamete = false;
    // Sets the click gives: drawn ones are drawn before they count as present; a haploid
    // male's second set is only marked present.
    Array1<bool, 2> gives;
    Array1<bool, 2> draws;
    // A haploid male given his first set also gets it as his second (a copy).
    bool copiesFirstSet = false;
    bool enablesNewSimulation = false;
    // STR# 301 index of the explanation when the click gives nothing, else 0.
    std::int32_t message = 0;
};
FounderClickPlan PlanIndividualClick(const PedigreeData& ped, const SetFlags& present,
                                     bool haploDiploidy, bool dragRunning, std::int32_t i);

}  // namespace tvl
