// The heap sort of (key, value) pairs.
#include "pedigree/heap_sort.h"

namespace tvl {

// Sorts in place with a heap that keeps the largest key at index 1. While l is above 1 the loop
// builds the heap; after that it moves the top pair to position r and shrinks r. Both phases share
// the sift-down below.
void HeapSortPairs(int n, IndividualList& keys, IndividualList& values) {
    if (n < 2) return;
    int l = n / 2 + 1;
    int r = n;
    for (;;) {
        std::int32_t k, v;
        if (l > 1) {
            --l;
            k = keys[l];
            v = values[l];
        } else {
            k = keys[r];
            v = values[r];
            keys[r] = keys[1];
            values[r] = values[1];
            if (--r == 1) {
                keys[1] = k;
                values[1] = v;
                return;
            }
        }
        int i = l;
        int j = 2 * l;
        while (j <= r) {
            // The strict comparison takes the left child on a tie, which helps fix the order of
            // equal keys.
            if (j < r && keys[j] < keys[j + 1]) ++j;
            if (k < keys[j]) {
                keys[i] = keys[j];
                values[i] = values[j];
                i = j;
                j *= 2;
            } else {
                j = r + 1;
            }
        }
        keys[i] = k;
        values[i] = v;
    }
}

}  // namespace tvl
