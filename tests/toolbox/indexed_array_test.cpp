// Checked arrays: index ranges and the failure on a bad index.
#include <gtest/gtest.h>

#include "toolbox/indexed_array.h"

using namespace tvl;

TEST(IndexedArray, HoldsItsWholeRangeAndNothingElse) {
    IndexedArray<int, 0, 20> pathway;
    pathway[0] = 7;
    pathway[20] = 9;
    EXPECT_EQ(pathway[0], 7);
    EXPECT_EQ(pathway[20], 9);
    EXPECT_DEATH(pathway[21] = 1, "index 21 outside 0..20");

    Array1<Array1<int, 2>, 32> parents;
    parents[32][2] = 5;
    EXPECT_EQ(parents[32][2], 5);
    EXPECT_DEATH(parents[0][1] = 1, "index 0 outside 1..32");
}
