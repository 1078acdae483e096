// Generation layout: the worked examples, gaps, rounding and the limits.
#include "pedigree/generation_layout.h"

#include <gtest/gtest.h>

#include "pedigree/pedigree_analysis.h"
#include "pedigree_fixtures.h"

namespace tvl {
namespace {

// The tests lay out analysed pedigrees in this frame, or in a smaller one for the rounding, and
// compare the boxes with worked positions. The thumbnail area spans 632 to 732 across, so its
// middle is 682, and 368 to 458 down, a height of 90. Each test analyses the pedigree before
// laying it out, and the result code is checked before the boxes are.
const LayoutFrame Screen{1024, 768, {632, 368, 732, 458}};

std::unique_ptr<PedigreeData> AnalysedStored(int k) {
    auto ped = test::MakePedigree(test::StoredTable(k));
    AnalysePedigreeData(*ped);
    return ped;
}

// Individuals count from 1 and the lists from 0, so lefts[0] belongs to individual 1. The length
// of lefts sets how many are checked; tops must be at least as long.
void ExpectBoxes(const Array1<Rect, MaxIndividuals>& boxes, const std::vector<int>& lefts,
                 const std::vector<int>& tops, int w, int h) {
    for (std::size_t i = 1; i <= lefts.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect& box = boxes[static_cast<long>(i)];
        EXPECT_EQ(box.left, lefts[i - 1]);
        EXPECT_EQ(box.top, tops[i - 1]);
        // Measured from the box's own left, so a shifted box fails on its position and not on its
        // width as well.
        EXPECT_EQ(box.right, box.left + w);
        EXPECT_EQ(box.bottom, box.top + h);
    }
}

// Neighbours stand 197 apart, a width of 173 and 24 between, and rows 120 apart. The single
// individual 7 is centred under the pair at 317 and 514: their middle, 415.5, becomes 415.
TEST(LayOutGenerations, FirstCousinSimulationLayout) {
    auto ped = AnalysedStored(1);
    ASSERT_EQ(LayOutGenerationsIn(*ped, ped->IndividualBox, SimulationLayout, Screen),
              LayoutResult::Done);
    // Individuals 1..9; generation 2 holds 8, 3, 4, 9 from the left.
    ExpectBoxes(ped->IndividualBox, {317, 514, 317, 514, 317, 514, 415, 120, 711},
                {34, 34, 154, 154, 274, 274, 394, 154, 154}, 173, 44);
}

TEST(LayOutGenerations, FirstCousinThumbnail) {
    auto ped = AnalysedStored(1);
    ASSERT_EQ(LayOutGenerationsIn(*ped, ped->AlternateBox, ThumbnailLayout, Screen),
              LayoutResult::Done);
    // Four generations in a height of 90 give a step of 0.9 x (80 div 3) = 23.4, so 23: tops 375,
    // 398, 421, 444. Individual 3 stands at 666 but 1 and 5 at 665, so the columns of different
    // generations may be a pixel apart.
    ExpectBoxes(ped->AlternateBox, {665, 690, 666, 690, 665, 690, 677, 640, 715},
                {375, 375, 398, 398, 421, 421, 444, 398, 398}, 9, 9);
}

TEST(LayOutGenerations, SelfingLaysOutAsOneColumn) {
    auto ped = AnalysedStored(4);
    ASSERT_EQ(LayOutGenerationsIn(*ped, ped->IndividualBox, SimulationLayout, Screen),
              LayoutResult::Done);
    // A lone individual in every row stands at 416 here, not at the 415 of the cousin layout.
    ExpectBoxes(ped->IndividualBox, {416, 416, 416, 416, 416, 416}, {10, 130, 250, 370, 490, 610},
                173, 44);
}

TEST(LayOutGenerations, ThumbnailGapFollowsTheLargestGeneration) {
    auto sibs = AnalysedStored(2);  // at most 2 a generation: gap 20
    ASSERT_EQ(LayOutGenerationsIn(*sibs, sibs->AlternateBox, ThumbnailLayout, Screen),
              LayoutResult::Done);
    // The gap lies on each side of the middle: 682 - 20 - 9 = 653 and 682 + 20 = 702, which leaves
    // 40 between the two boxes.
    EXPECT_EQ(sibs->AlternateBox[1].left, 653);
    EXPECT_EQ(sibs->AlternateBox[2].left, 702);

    auto multiple = AnalysedStored(3);  // 3 in generation 1, 4 in generation 2: gap 8
    ASSERT_EQ(LayOutGenerationsIn(*multiple, multiple->AlternateBox, ThumbnailLayout, Screen),
              LayoutResult::Done);
    // In a row of three the middle box starts at 682 - 4. The box to its left lies twice the gap
    // of 8 away and is 9 wide, so it starts at 653.
    EXPECT_EQ(multiple->AlternateBox[6].left, 682 - 9 - 16 - 4);
    EXPECT_EQ(multiple->AlternateBox[6].top, 387);
    // 72 is 0.9 x 80, the height less 10. The expected step is 30 shorter than that, so the second
    // row starts at 429.
    EXPECT_EQ(multiple->AlternateBox[2].top, 387 + 72 - 30);

    // The multiple mating without one offspring: generations of 3 give gap 15.
    const test::PersonTable three = {
        {1, {298, 65, 330, 97}, 0, 0, {2, 3, 4}}, {1, {179, 161, 211, 193}, 1, 5, {}},
        {1, {251, 161, 283, 193}, 1, 5, {}},      {1, {356, 161, 388, 193}, 1, 6, {}},
        {2, {214, 67, 246, 99}, 0, 0, {3, 2}},    {2, {374, 66, 406, 98}, 0, 0, {4}},
    };
    auto ped = test::MakePedigree(three);
    AnalysePedigreeData(*ped);
    // The gap of 15 rests on this count, so a table that gave another would make the positions
    // below meaningless.
    ASSERT_EQ(ped->PerGenerationCount[2], 3);
    ASSERT_EQ(LayOutGenerationsIn(*ped, ped->AlternateBox, ThumbnailLayout, Screen),
              LayoutResult::Done);
    for (int i : {5, 2}) EXPECT_EQ(ped->AlternateBox[i].left, 682 - 9 - 30 - 4) << i;
    for (int i : {1, 3}) EXPECT_EQ(ped->AlternateBox[i].left, 682 - 4) << i;
    // The three boxes start at 639, 678 and 716. Half of the odd width 9 is taken as 4, so 30
    // pixels lie left of the middle box but 29 right of it.
    for (int i : {6, 4}) EXPECT_EQ(ped->AlternateBox[i].left, 682 + 4 + 30) << i;
}

TEST(LayOutGenerations, ThumbnailStepRoundsHalvesToEven) {
    // Four generations: step = nearest integer to 0.9 x ((height - 10) div 3).
    test::PersonTable line;
    // Each individual has the one before as its only parent and the first has none, which makes
    // four generations of one.
    for (int i = 1; i <= 4; ++i) line.push_back({1, test::Box(100, 80 * i), i - 1, 0, {}});
    auto ped = test::MakePedigree(test::WithOffspring(line));
    AnalysePedigreeData(*ped);
    struct Case {
        int height, step;
    };
    // Height 25 gives 0.9 x 5 = 4.5 and so 4, height 55 gives 0.9 x 15 = 13.5 and so 14. Rounding
    // halves up would fail the first and cutting them off the second; height 40 gives 9 exactly.
    for (Case c : {Case{25, 4}, Case{55, 14}, Case{40, 9}}) {
        SCOPED_TRACE(c.height);
        LayoutFrame frame{1024, 768, {0, 0, 100, c.height}};
        ASSERT_EQ(LayOutGenerationsIn(*ped, ped->AlternateBox, ThumbnailLayout, frame),
                  LayoutResult::Done);
        EXPECT_EQ(ped->AlternateBox[1].top, 7);
        EXPECT_EQ(ped->AlternateBox[2].top, 7 + c.step);
    }
}

TEST(LayOutGenerations, NothingIsLaidOutBeyondTheLimitsOrBelowTwoGenerations) {
    test::PersonTable five = {{1, test::Box(100, 10), 0, 0, {}}, {2, test::Box(200, 10), 0, 0, {}}};
    // All five are children of 1 and 2 and so share a generation, one more than the four that the
    // cousin pedigree lays out.
    for (int i = 0; i < 5; ++i) five.push_back({1, test::Box(40 * i, 100), 1, 2, {}});
    test::PersonTable unlinked = {{1, test::Box(100, 10), 0, 0, {}},
                                  {2, test::Box(200, 10), 0, 0, {}}};
    struct Case {
        const char* name;
        test::PersonTable table;
        LayoutResult result;
    };
    const Case cases[] = {
        {"five in a generation", test::WithOffspring(five), LayoutResult::BeyondLimits},
        {"no descent lines", unlinked, LayoutResult::TooFewGenerations},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ped = test::MakePedigree(c.table);
        AnalysePedigreeData(*ped);
        // A refused layout must leave the boxes as they were, not half moved.
        const auto before = ped->IndividualBox;
        EXPECT_EQ(LayOutGenerationsIn(*ped, ped->IndividualBox, SimulationLayout, Screen),
                  c.result);
        EXPECT_EQ(ped->IndividualBox, before);
    }
}

TEST(LayOutGenerations, AnAncestorAboveGenerationOneStaysOnScreen) {
    // Individual 6 is the parent of 7, who has child 8 with 1, so 6 belongs one row above the
    // founders 1 and 2.
    auto ped = test::MakePedigree(test::WithOffspring({{1, test::Box(100, 90), 0, 0, {}},
                                                       {2, test::Box(200, 90), 0, 0, {}},
                                                       {2, test::Box(150, 170), 1, 2, {}},
                                                       {1, test::Box(250, 170), 0, 0, {}},
                                                       {1, test::Box(200, 250), 4, 3, {}},
                                                       {1, test::Box(300, 10), 0, 0, {}},
                                                       {2, test::Box(300, 90), 6, 0, {}},
                                                       {1, test::Box(50, 170), 1, 7, {}}}));
    AnalysePedigreeData(*ped);
    ASSERT_EQ(LayOutGenerationsIn(*ped, ped->IndividualBox, SimulationLayout, Screen),
              LayoutResult::Done);
    for (int i = 1; i <= 8; ++i) {
        const Rect& box = ped->IndividualBox[i];
        EXPECT_GE(box.left, 0) << i;
        EXPECT_GE(box.top, 0) << i;
        EXPECT_LE(box.right, Screen.UsableWidth) << i;
        // This bound of 618 holds for the four rows here; the six rows of the selfing layout reach
        // down to 654.
        EXPECT_LE(box.bottom, Screen.UsableHeight - 150) << i;
    }
    // 34 is also the top row of the four-generation cousin layout, so the extra ancestor takes the
    // first row and the others move down.
    EXPECT_EQ(ped->IndividualBox[6].top, 34);
}

}  // namespace
}  // namespace tvl
