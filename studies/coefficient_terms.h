// Coefficient terms: counts per power of 1/2 of inbreeding and of coancestry.
#pragma once

#include "state/shared_data.h"

namespace tvl {

using TermRow = Array1<std::int32_t, MaxTermPower>;

// Powers 1..10 take part in values, checks and display.
constexpr int ShownTermPowers = 10;
// HaploPathwayFactor of a pathway that carries no gene under haplo-diploidy.
constexpr int ImpossibleHaploPathway = 999;

// Shows an internal consistency message; installed by the window layer.
using ConsistencyAlert = void (*)(const char* text);
void SetConsistencyAlert(ConsistencyAlert alert);

// Links of the pathway whose parent is female, or ImpossibleHaploPathway when
// a male would receive a gene from a male.
int HaploPathwayFactor(const PedigreeData& pedigree, const FoundPathway& pathway);

// How many descent pathways one found pathway stands for: a factor 2 for each
// link to a parent that fills both of the child's slots (two gametes, two
// pathways). The two closing links of a closed pathway are never doubled, nor under
// haplo-diploidy a link into a son, who takes one gamete only.
int SelfingMultiplicity(const PedigreeData& pedigree, const FoundPathway& pathway, bool closed,
                        bool haploDiploid = false);

// Rows, IsInbred and ClosedPathwayCount of every individual. Diploid pedigrees
// take them from one pass over the pedigree; under haplo-diploidy the finder
// lists the closed pathways of each offspring of related parents, parents first,
// leaving the tables as scratch. The study choice is left as it was.
void ComputeInbreedingTerms(PedigreeData& pedigree, StudyState& study, PathwayTables& tables,
                            TermsData& terms, bool haploDiploid);

// Adds to row the terms of the closed pathways the tables hold (the finder's
// inbreeding choice), each with its ancestor's row as terms holds it.
void AddClosedPathwaysTerms(const PedigreeData& pedigree, const PathwayTables& tables,
                            const TermsData& terms, bool haploDiploid, TermRow& row);

// PairTerms from the computed pathways of the pair and the rows of their ancestors.
void ComputePairTerms(const PedigreeData& pedigree, const PathwayTables& tables, TermsData& terms,
                      bool haploDiploid);

// ---- values and scales ----

// Sum of row[k] / 2^k over the shown powers.
double RowValue(const TermRow& row);
double CoancestryValue(const TermRow& pairTerms);
double RelationshipValue(const TermRow& pairTerms);
// Count shown at a power: the coancestry scale reads PairTerms[power], the
// relationship scale one power lower, PairTerms[power + 1].
int ScaleTermCount(const TermRow& pairTerms, int power, bool useCoancestry);

}  // namespace tvl
