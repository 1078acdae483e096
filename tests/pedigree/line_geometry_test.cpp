// Geometry of the pedigree drawing: thumbnail lines, main-window lines, genotype rows, steps.
#include "pedigree/line_geometry.h"

#include <gtest/gtest.h>

namespace tvl {
namespace {

using Lines = std::vector<LineSegment>;

// Compares computed coordinates with numbers worked out by hand, without opening a window. The
// thumbnail tests share a fixture of three boxes and vary the parents or the child's place, while
// the later tests pass their boxes or pedigree directly. Whole lists of segments are compared, so
// the order of the segments and the direction of each one count too.
LineSegment Seg(std::int32_t h1, std::int32_t v1, std::int32_t h2, std::int32_t v2) {
    return LineSegment{Point{h1, v1}, Point{h2, v2}};
}

// Two founders side by side and a child below them whose box is placed by each case.
class ThumbnailLinesTest : public ::testing::Test {
  protected:
    // The boxes are 9 pixels wide and high, so middles round down: box 1 has its middle at (10 +
    // 19) div 2 = 14. The child's parents are left for each test to set.
    void SetUp() override {
        ped.IndividualCount = 3;
        ped.IndividualSex[1] = Female;
        ped.IndividualSex[2] = Male;
        ped.IndividualSex[3] = Female;
        boxes[1] = Rect{10, 10, 19, 19};
        boxes[2] = Rect{30, 10, 39, 19};
        boxes[3] = Rect{20, 40, 29, 49};
    }
    // Slot 1 takes the mother and slot 2 the father. 0 means unknown, and the same number in both
    // slots means selfing.
    void Parents(int female, int male) {
        ped.IndividualParents[3][1] = static_cast<byte>(female);
        ped.IndividualParents[3][2] = static_cast<byte>(male);
    }
    // Places the child with its middle at h.
    void CentreChildAt(std::int32_t h) { boxes[3] = Rect{h - 4, 40, h + 5, 49}; }

    PedigreeData ped;
    Array1<Rect, MaxIndividuals> boxes;
};

// Mating line from 19 to 30 at height 14: its middle X is 24, the elbow's corner at
// 14 + (40 - 14) div 2 + 2 = 29.
TEST_F(ThumbnailLinesTest, ChildNearTheMatingLineMiddleDropsStraightElseGetsAnElbow) {
    struct Case {
        std::int32_t offset;
        bool straight;
    };
    // Two pixels to either side still count as the middle and three do not, so both signs of the
    // limit are tried.
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{-2, true}, Case{3, false},
                          Case{-3, false}, Case{11, false}}) {
        SCOPED_TRACE(c.offset);
        Parents(1, 2);
        const std::int32_t h = 24 + c.offset;
        CentreChildAt(h);
        // Checks the helper itself: h - 4 and h + 5 add up to 2h + 1, which halves to h when
        // rounded down.
        ASSERT_EQ(MidX(boxes[3]), h);
        const Lines lines = ConventionalLinesOf(ped, boxes, 3);
        // The straight drop stands at the child's own middle, not at 24. With offset 3 the elbow
        // goes down at 24, across at 29 to 27, then down to the child's top at 40.
        const Lines expected = c.straight ? Lines{Seg(19, 14, 30, 14), Seg(h, 14, h, 40)}
                                          : Lines{Seg(19, 14, 30, 14), Seg(24, 14, 24, 29),
                                                  Seg(24, 29, h, 29), Seg(h, 29, h, 40)};
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(ThumbnailLinesTest, MatingLineRunsFromTheLeftParentWhicheverSexItIs) {
    boxes[1] = Rect{30, 12, 39, 21};  // the female stands on the right, 2 pixels lower
    boxes[2] = Rect{10, 10, 19, 19};
    Parents(1, 2);
    const Lines lines = ConventionalLinesOf(ped, boxes, 3);
    // Stops the test here, as front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), Seg(19, 14, 30, 16));
    // The drop starts at the mean of all four edges, 62 div 4 = 15, halfway between the parents'
    // heights 14 and 16.
    EXPECT_EQ(lines[1].from.v, (10 + 19 + 12 + 21) / 4);
}

// A single known parent gives one line from its bottom middle to the child's top middle. Selfing
// gives two such lines, moved one pixel to the left and to the right: 13 and 15 around 14.
TEST_F(ThumbnailLinesTest, OneParentSelfingAndFounder) {
    Parents(0, 2);
    EXPECT_EQ(ConventionalLinesOf(ped, boxes, 3), (Lines{Seg(34, 19, 24, 40)}));
    Parents(1, 0);
    EXPECT_EQ(ConventionalLinesOf(ped, boxes, 3), (Lines{Seg(14, 19, 24, 40)}));
    Parents(1, 1);
    EXPECT_EQ(ConventionalLinesOf(ped, boxes, 3),
              (Lines{Seg(13, 19, 23, 40), Seg(15, 19, 25, 40)}));
    Parents(0, 0);
    EXPECT_TRUE(ConventionalLinesOf(ped, boxes, 3).empty());
}

TEST(DescentLineSegmentsTest, EndsOnePixelInsideBothBoxesAndSelfingLinesFourApart) {
    // Middles are 116 and 216. The line starts at 52 - 1 = 51 and ends at 120 + 1 = 121, and
    // selfing moves it by 2 to each side.
    const Rect parent{100, 20, 132, 52}, child{200, 120, 232, 152};
    EXPECT_EQ(DescentLineSegments(parent, child, false), (Lines{Seg(116, 51, 216, 121)}));
    EXPECT_EQ(DescentLineSegments(parent, child, true),
              (Lines{Seg(114, 51, 214, 121), Seg(118, 51, 218, 121)}));
}

TEST(GenotypeRowOriginTest, RowsTwentyApartHaploidMaleBetweenThem) {
    struct Case {
        std::int32_t row;
        bool multiple, haploidMale;
        Point origin;
    };
    // Row 1 lies 18 below the box's top and row 2 lies 38 below it; a haploid male's set lies at
    // 28. The left edge 50 becomes 49 with multiple chromosomes and 51 with a single one.
    const Rect box{50, 100, 223, 144};
    for (const Case& c : {Case{1, true, false, {49, 118}}, Case{2, true, false, {49, 138}},
                          Case{1, false, false, {51, 118}}, Case{2, false, false, {51, 138}},
                          Case{1, true, true, {49, 128}}}) {
        // Packs the case into one number: 111 is row 1, multiple chromosomes, haploid male.
        SCOPED_TRACE(c.row * 100 + c.multiple * 10 + c.haploidMale);
        EXPECT_EQ(GenotypeRowOrigin(box, c.row, c.multiple, c.haploidMale), c.origin);
    }
}

// A step is written parent first, whichever way the pathway runs through it.
TEST(StepOfPathwayTest, TheParentIsWhoeverStandsInTheOtherOnesParentSlot) {
    PedigreeData ped;
    ped.IndividualCount = 3;
    ped.IndividualSex[1] = Female;
    ped.IndividualSex[2] = Male;
    ped.IndividualSex[3] = Male;
    ped.IndividualParents[3][1] = 1;
    ped.IndividualParents[3][2] = 2;
    EXPECT_EQ(StepOfPathway(ped, 3, 1), (PathwayStep{1, 3}));  // upwards
    EXPECT_EQ(StepOfPathway(ped, 2, 3), (PathwayStep{2, 3}));  // downwards
    // A stale pathway may name someone whose sex is gone: no slot is read for it.
    ped.IndividualSex[1] = NoSex;
    // With the sex gone, 1 is no longer recognised as the mother of 3, and the two stay in the
    // order given.
    EXPECT_EQ(StepOfPathway(ped, 3, 1), (PathwayStep{3, 1}));
}

}  // namespace
}  // namespace tvl
