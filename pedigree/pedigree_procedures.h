// The program's pedigree procedures on the shared store.
#pragma once

#include <cstdint>

#include "pedigree/generation_layout.h"
#include "pedigree/pedigree_check.h"

namespace tvl {

// ---- analysis ----

// Analyses SharedData.Pedigree: reading order, generations, status, double lines.
void AnalysePedigree();

// Layout rows, reading ranks and letters of the drawn boxes. The analysis's
// IndividualAtRank is left as it is. Needs at least two individuals.
void LabelIndividuals(bool show);

// Founder, inherited and empty chromosome sets of the pedigree.
void CountGeneSets();

// ---- stored pedigrees and the first-cousin pedigree ----

// Integer of item index of string list group of the program's string table.
std::int32_t GetIndNumber(std::int32_t group, std::int32_t index);

// Reads and checks stored pedigree k (1..4) and puts it in place of the
// current pedigree's links and boxes; a refused one changes nothing.
PedigreeFault LoadStoredPedigree(int k);

// New random sexes for the loaded first-cousin pedigree, from RandomValue.
void RandomiseCousinSexes();

}  // namespace tvl
