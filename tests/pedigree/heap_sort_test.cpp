// Heap sort of pairs: ascending keys, the order of ties, short inputs.
#include "pedigree/heap_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tvl {
namespace {

// The tests sort keys with values attached and check that each value still travels with its key.
// The lists count from 1, so the constructor shifts the vectors by one and Values reads from the
// first element on.
struct Pairs {
    IndividualList keys, values;
    Pairs(std::vector<int> k, std::vector<int> v) {
        for (std::size_t i = 0; i < k.size(); ++i) {
            keys[static_cast<long>(i) + 1] = k[i];
            values[static_cast<long>(i) + 1] = v[i];
        }
    }
    std::vector<int> Values(int n) const { return {values.begin(), values.begin() + n}; }
};

TEST(HeapSortPairs, EqualKeysEndInHeapOrder) {
    Pairs two({7, 7}, {1, 2});
    HeapSortPairs(2, two.keys, two.values);
    EXPECT_EQ(two.Values(2), (std::vector<int>{2, 1}));

    Pairs three({5, 5, 5}, {1, 2, 3});
    HeapSortPairs(3, three.keys, three.values);
    // With equal keys the heap stays as built: 1 changes places with 3, giving 3, 2, 1, then 3
    // with 2, giving 2, 3, 1.
    EXPECT_EQ(three.Values(3), (std::vector<int>{2, 3, 1}));
}

TEST(HeapSortPairs, FewerThanTwoPairsAreLeftAlone) {
    for (int n : {0, 1}) {
        // The keys are out of order on purpose, so a sort that touched the second pair would show.
        Pairs p({9, 3}, {1, 2});
        HeapSortPairs(n, p.keys, p.values);
        EXPECT_EQ(p.Values(2), (std::vector<int>{1, 2})) << "n = " << n;
        EXPECT_EQ(p.keys[1], 9);
    }
}

TEST(HeapSortPairs, SortsKeysAndCarriesValues) {
    // The fixed seed repeats the same keys in every run. Only ten keys exist, so lists longer than
    // ten must contain ties.
    std::mt19937 generator(7);
    for (int n = 2; n <= 32; ++n) {
        IndividualList keys, values;
        for (int i = 1; i <= n; ++i) {
            keys[i] = static_cast<int>(generator() % 10);
            // Key 7 at place 12 gives 712, which splits again into 7 and 12 because places stay
            // below 100.
            values[i] = 100 * keys[i] + i;  // each value remembers its key
        }
        HeapSortPairs(n, keys, values);
        std::vector<int> seen;
        for (int i = 1; i <= n; ++i) {
            if (i > 1) {
                EXPECT_LE(keys[i - 1], keys[i]);
            }
            EXPECT_EQ(values[i] / 100, keys[i]);
            seen.push_back(values[i] % 100);
        }
        // Sorted, the places must be 1 to n, so no pair was lost or doubled. The order of ties is
        // not checked here.
        std::sort(seen.begin(), seen.end());
        for (int i = 1; i <= n; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i) - 1], i);
    }
}

}  // namespace
}  // namespace tvl
