// The recessives chart: first-cousin frequencies, bar heights, label decimals and refusals.
#include "tutorials/recessive_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tvl {
namespace {

// Checks the chart's arithmetic without a window: RecessiveBarsFor turns a frequency into bar
// heights and decimals, and the last test turns that result into rectangles and label points. The
// result is an optional that is empty outside 0 to 1, so it has to be tested before its fields are
// read.
TEST(RecessiveChart, BarsAndDecimalsFollowTheFrequency) {
    struct Case {
        double a;
        double cousin;
        int height1, height2, decimals;
    };
    // The cousin value is a + q(1 - q) / 16 with q the square root of a: for 0.01, q = 0.1 and
    // 0.01 + 0.09 / 16 = 0.015625. The heights keep the ratio of the two, 64 to 100.
    const Case cases[] = {
        {0.01, 0.015625, 64, 100, 4},  // the inbred bar is the taller one
        {0.25, 0.265625, 67, 71, 4},
        {1, 1, 67, 67, 4},  // the highest frequency
        {0.0001, 0.00071875, 14, 100, 4},
        {0.00005, 0.000488816738, 10, 100, 5},  // five decimals below 0.0001
        {0.000001, 0.0000634375, 2, 100, 6},
        {0, 0, 0, 0, 6},  // two empty bars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        const auto bars = RecessiveBarsFor(c.a);
        ASSERT_TRUE(bars.has_value());
        EXPECT_DOUBLE_EQ(bars->general, c.a);
        EXPECT_NEAR(bars->cousin, c.cousin, 1e-9);
        EXPECT_EQ(bars->height1, c.height1);
        EXPECT_EQ(bars->height2, c.height2);
        EXPECT_EQ(bars->decimals, c.decimals);
    }
}

TEST(RecessiveChart, FrequencyBelowZeroOrAboveOneGivesNoChart) {
    // Both limits are exact, with no tolerance even for the next double above 1. NaN fails every
    // comparison, so a check for "below 0 or above 1" alone would let it through.
    for (double a :
         {-0.5, -0.001, -std::numeric_limits<double>::min(), std::nextafter(1.0, 2.0), 1.5, 2.0,
          4.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(RecessiveBarsFor(a).has_value()) << a;
}

TEST(RecessiveChart, BarsStandOnTheChartBottomAndLabelsSitAboveThem) {
    const Rect chart{156, 220, 408, 356};
    const auto bars = *RecessiveBarsFor(0.01);
    const Rect general = GeneralBar(chart, bars);
    const Rect cousin = CousinBar(chart, bars);
    // Bars grow up from the bottom at 356: 356 - 64 = 292 and 356 - 100 = 256.
    EXPECT_EQ(general, (Rect{176, 292, 216, 356}));
    EXPECT_EQ(cousin, (Rect{348, 256, 388, 356}));
    EXPECT_EQ(BarLabelPoint(general, 4), (Point{172, 282}));
    EXPECT_EQ(BarLabelPoint(cousin, 6), (Point{356, 246}));
}

}  // namespace
}  // namespace tvl
