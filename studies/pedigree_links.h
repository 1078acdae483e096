// Parent look-ups for the calculation core; numbers outside the pedigree read as none.
#pragma once

#include "state/pedigree_data.h"

namespace tvl::calc {

// The parent in slot 1 (female) or 2 (male); 0 when absent.
inline int ParentOf(const PedigreeData& pedigree, int who, int slot) {
    if (who < 1 || who > pedigree.IndividualCount) return 0;
    int parent = pedigree.IndividualParents[who][slot];
    return parent <= pedigree.IndividualCount ? parent : 0;
}

inline bool HasBothParents(const PedigreeData& pedigree, int who) {
    return ParentOf(pedigree, who, 1) != 0 && ParentOf(pedigree, who, 2) != 0;
}

}  // namespace tvl::calc
