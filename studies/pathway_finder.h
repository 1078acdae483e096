// Pathway finder: the ancestor lines of two starts and the descent pathways that join them.
#pragma once

#include "state/shared_data.h"

namespace tvl {

// The study choice is StudyIsInbreeding with either PairFirst and PairSecond or
// InbreedingIndividual. FindDescentPathways follows FindAncestorLines with the
// same choice; cnumpaths is the true count, also past the tables' size.
void ClearPathwayTables(PathwayTables& tables);
void FindAncestorLines(const PedigreeData& pedigree, const StudyState& study,
                       PathwayTables& tables);
void FindDescentPathways(const PedigreeData& pedigree, const StudyState& study,
                         PathwayTables& tables);

}  // namespace tvl
