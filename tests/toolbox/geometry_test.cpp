// Tests of the point and rectangle arithmetic and the bit helpers.
#include "toolbox/geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace tvl {
namespace {

// A marker with right below left and bottom below top, which no meeting case expects, so any write
// to the result shows.
constexpr Rect Untouched{-1, -2, -3, -4};

struct SectCase {
    Rect a, b;
    bool meet;
    Rect result;  // Untouched when the rectangles do not meet
};

// The order of the arguments matters: the cases agree with a.left <= b.right but b.left < a.right,
// and likewise for top and bottom. With a from 0 to 10 and b from 10 to 20, 10 < 10 fails and they
// do not meet; swapped, 10 <= 10 holds and the result is a strip of no width at 10.
TEST(SectRect, TouchingEdgesMeetOnOneSideOnly) {
    const SectCase cases[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false, Untouched},       // b touches a on a's right
        {{10, 0, 20, 10}, {0, 0, 10, 10}, true, {10, 0, 10, 10}},  // a touches b on b's right
        {{0, 0, 10, 10}, {0, 10, 10, 20}, false, Untouched},       // b touches a below
        {{0, 10, 10, 20}, {0, 0, 10, 10}, true, {0, 10, 10, 10}},  // a touches b below
        {{0, 0, 10, 10}, {5, 5, 15, 15}, true, {5, 5, 10, 10}},
        {{5, 5, 15, 15}, {0, 0, 10, 10}, true, {5, 5, 10, 10}},
        {{0, 0, 10, 10}, {2, 2, 4, 4}, true, {2, 2, 4, 4}},   // b inside a
        {{2, 2, 4, 4}, {0, 0, 10, 10}, true, {2, 2, 4, 4}},   // a inside b
        {{0, 0, 10, 10}, {20, 0, 30, 10}, false, Untouched},  // apart horizontally
        {{20, 0, 30, 10}, {0, 0, 10, 10}, false, Untouched},
        {{0, 0, 10, 10}, {0, 20, 10, 30}, false, Untouched},  // apart vertically
        {{0, 20, 10, 30}, {0, 0, 10, 10}, false, Untouched},
        {{0, 0, 10, 10}, {5, 20, 15, 30}, false, Untouched},   // overlap in h only
        {{0, 0, 10, 10}, {10, 10, 20, 20}, false, Untouched},  // corners touching
        {{10, 10, 20, 20}, {0, 0, 10, 10}, true, {10, 10, 10, 10}},
    };
    for (const auto& c : cases) {
        // Set afresh for each case, so a result left over from an earlier meeting cannot pass for
        // an untouched one.
        Rect r = Untouched;
        EXPECT_EQ(SectRect(c.a, c.b, r), c.meet)
            << c.a.left << "," << c.a.top << " with " << c.b.left << "," << c.b.top;
        EXPECT_EQ(r, c.result) << c.a.left << "," << c.a.top << " with " << c.b.left << ","
                               << c.b.top;
    }
}

TEST(SectRect, ResultMayBeAnInput) {
    Rect a{0, 0, 10, 10};
    // The larger left and top and the smaller right and bottom win, giving 5, 5, 10, 10 even
    // though the result overwrites the first input.
    EXPECT_TRUE(SectRect(a, {5, 5, 15, 15}, a));
    EXPECT_EQ(a, (Rect{5, 5, 10, 10}));
}

// Right and bottom edges belong to the rectangle here, so 0 to 10 holds eleven positions each way:
// 10 is inside, 11 and -1 are not.
TEST(PtInRect, AllFourEdgesInside) {
    const Rect r{0, 0, 10, 10};
    const struct {
        Point p;
        bool inside;
    } cases[] = {
        {{10, 10}, true},  {{0, 0}, true},    {{0, 10}, true},  {{5, 5}, true},
        {{11, 10}, false}, {{10, 11}, false}, {{-1, 5}, false}, {{5, -1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(PtInRect(c.p, r), c.inside) << c.p.h << "," << c.p.v;
}

TEST(Pt2Rect, OppositeCornersInAnyOrder) {
    Rect r;
    // Neither point is the top left corner: left 20 comes from the second and top 10 from the
    // first, so each coordinate must be sorted by itself.
    Pt2Rect({50, 10}, {20, 40}, r);
    EXPECT_EQ(r, (Rect{20, 10, 50, 40}));
    Pt2Rect({20, 40}, {50, 10}, r);
    EXPECT_EQ(r, (Rect{20, 10, 50, 40}));
    // Two equal points give a rectangle without size at that point.
    Pt2Rect({7, 8}, {7, 8}, r);
    EXPECT_EQ(r, (Rect{7, 8, 7, 8}));
}

TEST(UnionRect, EmptyRectanglesCountAndResultMayBeAnInput) {
    Rect r;
    // The empty rectangle at the origin still pulls the left and top to 0; were it skipped, the
    // result would be 5, 5, 10, 10.
    UnionRect({0, 0, 0, 0}, {5, 5, 10, 10}, r);
    EXPECT_EQ(r, (Rect{0, 0, 10, 10}));
    Rect box{5, 5, 10, 10};
    // Two edges come from each input: left 2 and bottom 20 from the second, top 5 and right 10
    // from box itself.
    UnionRect(box, {2, 7, 8, 20}, box);
    EXPECT_EQ(box, (Rect{2, 5, 10, 20}));
}

TEST(EqualRect, ComparesAllFourFields) {
    const Rect a{1, 2, 3, 4};
    EXPECT_TRUE(EqualRect(a, {1, 2, 3, 4}));
    // Each candidate differs from a in just one field, so a comparison that forgot a field would
    // be caught by one of them.
    for (const Rect& b : {Rect{0, 2, 3, 4}, Rect{1, 0, 3, 4}, Rect{1, 2, 0, 4}, Rect{1, 2, 3, 0}})
        EXPECT_FALSE(EqualRect(a, b));
}

TEST(InsetAndOffsetRect, MoveEdges) {
    Rect r{0, 0, 10, 10};
    // An inset moves opposite edges towards each other: left 0 + 2, right 10 - 2, top 0 + 3,
    // bottom 10 - 3. Negative amounts grow the rectangle.
    InsetRect(r, 2, 3);
    EXPECT_EQ(r, (Rect{2, 3, 8, 7}));
    r = {0, 0, 10, 10};
    InsetRect(r, -2, -3);
    EXPECT_EQ(r, (Rect{-2, -3, 12, 13}));
    // An offset adds the same amount to both edges of a direction: -2 + 5 and 12 + 5 across, -3 -
    // 7 and 13 - 7 down.
    OffsetRect(r, 5, -7);
    EXPECT_EQ(r, (Rect{3, -10, 17, 6}));
}

TEST(InsetAndOffsetRect, WrapLikeMachineWordsAtTheLimits) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    Rect r{0, 0, max, max};
    // The right edge goes from the largest value to the smallest. Plain signed addition would be
    // undefined in C++ here, so the wrap is a rule the arithmetic has to provide.
    OffsetRect(r, 1, 0);
    EXPECT_EQ(r, (Rect{1, 0, min, max}));
    InsetRect(r, -1, 0);
    EXPECT_EQ(r, (Rect{0, 0, min + 1, max}));
}

// Only the count modulo 32 matters: 36 shifts by 4, and 32 leaves the value alone. A bare C++
// shift by a negative count or by 32 or more is undefined for this type.
TEST(BitHelpers, LogicalShiftByCountModThirtyTwo) {
    const struct {
        std::uint32_t value;
        std::int32_t count;
        std::uint32_t result;
    } cases[] = {
        {0x80000000u, 4, 0x08000000u},  // no sign extension
        {0x80000000u, 36, 0x08000000u}, {0x80000000u, 32, 0x80000000u},
        {0x80000000u, -1, 1u},  // -1 mod 32 is 31
        {0xFFFFFFFFu, 0, 0xFFFFFFFFu},  {0xFFFFFFFFu, 31, 1u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShiftRight(c.value, c.count), c.result) << c.value << " by " << c.count;
    // -1 has every bit set, so the other operand comes back unchanged.
    EXPECT_EQ(BitAnd(-1, 0x55), 0x55);
    EXPECT_EQ(BitAnd(0x0F0, 0x3C), 0x30);
}

}  // namespace
}  // namespace tvl
