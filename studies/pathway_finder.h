// Pathway finder: the ancestor lines of two starts and the descent pathways that join them.
#pragma once

#include <limits>

#include "state/shared_data.h"

namespace tvl {

// The study choice is StudyIsInbreeding with either PairFirst and PairSecond or
// InbreedingIndividual. FindDescentPathways follows FindAncestorLines with the
// same choice; cnumpaths is the true count, also past the tables' size. With
// stopPast the search ends at the first pathway past that many: cnumpaths is
// then stopPast + 1, enough to refuse the pair without finding the rest.
void ClearPathwayTables(PathwayTables& tables);
void FindAncestorLines(const PedigreeData& pedigree, const StudyState& study,
                       PathwayTables& tables);
void FindDescentPathways(const PedigreeData& pedigree, const StudyState& study,
                         PathwayTables& tables, int stopPast = std::numeric_limits<int>::max());

}  // namespace tvl
