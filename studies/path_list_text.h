// Texts of the path list's rows and the comparison of traced pathways with computed ones.
#pragma once

#include <string>

#include "state/pathway_tables.h"
#include "state/pedigree_data.h"

namespace tvl {

using ReadingRanks = Array1<std::int32_t, MaxIndividuals>;

// The letter of an individual by its reading rank: A for rank 1; "?" past Y, because the
// pedigree labels only the first 25 individuals.
char PathwayLetter(std::int32_t rank);

// Two characters per position: the letter and a blank. A closed pathway leaves out the
// individual and its parents (positions 1, 2, L-1 and L), which the header shows. A pathway
// that stands for more than one term (one through a self-fertilisation step) ends with its
// count of terms, "x2" or more.
std::string PathwayRowText(const Pathway& pathway, int length, bool closed,
                           const ReadingRanks& ranks, int terms = 1);

// The header of an inbreeding study: the individual and its parents, dots between.
std::string PathListHeaderText(const Pathway& pathway, int length, const ReadingRanks& ranks);

// Whether the traced pathways run against the finder's direction. Before any trace the
// answer is yes, so a first clue is stored reversed.
bool TracedPathwaysReversed(const PathwayTables& tables, bool inbreeding);

// PathwayMissing[k] of every stored computed pathway: 1 when no traced pathway equals it.
void FindMissingPathways(PathwayTables& tables, bool reversed);

// The first computed pathway marked missing, 0 when none is.
int FirstMissingPathway(const PathwayTables& tables);

}  // namespace tvl
