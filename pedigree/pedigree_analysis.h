// Pedigree analysis: reading order, generations, status and double lines.
#pragma once

#include "pedigree/heap_sort.h"

namespace tvl {

// Values of PedigreeStatus.
enum PedigreeStatusValue : std::int32_t {
    StatusNotAnalysed = -1,
    StatusAtMostOne = 0,
    StatusNoOffspring = 1,
    StatusConsistent = 2,
    StatusLayoutRows = 3,
    StatusTooLargeForSimulation = 4,
    StatusTooLargeForCalculation = 5,
};

// The largest simulated pedigree: generations, and individuals in one generation.
constexpr int MaxSimulatedGenerations = 6;
constexpr int MaxSimulatedPerGeneration = 4;

// Rows from the boxes (a bottom more than 20 pixels below the previous one in
// top order starts a new row), then reading order: rows from the top, within a
// row from the left. Fills LayoutRow and ReadingRank; order[p] is the
// individual read at position p. Needs at least two individuals.
void ComputeReadingOrder(PedigreeData& pedigree, IndividualList& order);

// The whole analysis of the pedigree in place; see PedigreeStatusValue.
void AnalysePedigreeData(PedigreeData& pedigree);

// Studies need two or more individuals and no line of eight ancestors.
bool StudiesPossible(std::int32_t status);

// Every pedigree of two or more individuals is written whole to a file and read back as it
// was, those that simulation or calculation cannot take included.
bool SavePossible(std::int32_t status);

struct GeneSetCounts {
    std::int32_t founder = 0, inherited = 0, empty = 0;
};

// Chromosome sets filled in an unknown-parent slot, in a known-parent slot,
// and not yet filled; present[i][s] is 1 when set s of i is filled.
GeneSetCounts CountPedigreeGeneSets(const PedigreeData& pedigree,
                                    const Array1<Array1<byte, 2>, MaxIndividuals>& present);

}  // namespace tvl
