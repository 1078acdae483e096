// The heap sort of (key, value) pairs that orders individuals for the analysis.
#pragma once

#include "state/pedigree_data.h"

namespace tvl {

using IndividualList = Array1<std::int32_t, MaxIndividuals>;

// Sorts the pairs (keys[k], values[k]), k = 1..n, into ascending key order.
// Equal keys end in the order the heap leaves them; callers rely on that order.
// Fewer than two pairs are left as they are.
void HeapSortPairs(int n, IndividualList& keys, IndividualList& values);

}  // namespace tvl
