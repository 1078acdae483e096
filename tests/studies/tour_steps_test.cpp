// The guided tour's steps on the first-cousin pedigree, and the caption of its fifth step over
// every draw of the pedigree's sexes.
#include "studies/tour_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "pedigree/cousin_pedigree.h"
#include "pedigree_fixture.h"

namespace tvl {
namespace {

using Pair = std::pair<int, int>;

// The first-cousin pedigree with the sexes of one of the 32 draws (bit k of the draw gives
// the k-th sex drawn: grandparents, 3 and his or her mate 8, 4 and mate 9, the cousins, 7).
PedigreeData CousinsOfDraw(int draw) {
    PedigreeData ped = testing::FirstCousinPedigree();
    int k = 0;
    RandomiseCousinSexesWith(ped, [&] { return (draw >> k++) & 1; });
    return ped;
}

// Every pair each step takes, written out from the pedigree: 1 and 2 the grandparents, 3 and 4
// their children, 8 and 9 the children's mates, 5 and 6 the first cousins, 7 their child.
const std::array<std::set<Pair>, 6> kTaken = {{
    {},
    {{1, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 5}, {5, 8}, {4, 6}, {6, 9}, {5, 7}, {6, 7}},
    {{3, 4}},
    {{1, 5}, {2, 5}, {1, 6}, {2, 6}, {3, 7}, {4, 7}, {7, 8}, {7, 9}},
    {{5, 6}},
    {{3, 6}, {4, 5}},
}};

TEST(TourSteps, EachStepTakesExactlyItsPairsInEitherOrder) {
    for (int draw : {0, 13, 31}) {
        const PedigreeData ped = CousinsOfDraw(draw);
        for (int step = 1; step <= TourStepCount; ++step) {
            for (int x = 1; x <= 9; ++x) {
                for (int y = 1; y <= 9; ++y) {
                    const bool taken = kTaken[step].count({std::min(x, y), std::max(x, y)}) > 0;
                    EXPECT_EQ(FitsTourStep(ped, step, x, y), taken)
                        << "draw " << draw << " step " << step << ": " << x << " and " << y;
                }
            }
        }
    }
}

TEST(TourSteps, NumbersOutsideThePedigreeOrTheStepsFitNothing) {
    const PedigreeData ped = CousinsOfDraw(0);
    // A founder's empty parent slot must not make individual 0 its parent.
    EXPECT_FALSE(IsParentOf(ped, 0, 1));
    EXPECT_FALSE(IsParentOf(ped, 3, 0));
    EXPECT_FALSE(IsParentOf(ped, 3, 33));
    EXPECT_FALSE(FitsTourStep(ped, 1, 0, 1));
    EXPECT_FALSE(FitsTourStep(ped, 3, 10, 7));
    EXPECT_FALSE(FitsTourStep(ped, 0, 1, 3));
    EXPECT_FALSE(FitsTourStep(ped, 6, 1, 3));
}

TEST(TourSteps, OnlyTheMatesPairsOfStepFiveAreRelatedByMarriage) {
    struct Case {
        int step, x, y, index;
    };
    const Case cases[] = {
        {5, 5, 9, 3}, {5, 9, 5, 3}, {5, 6, 8, 3}, {5, 8, 6, 3},  // an aunt's or uncle's mate
        {5, 1, 5, 2}, {5, 3, 5, 2}, {5, 7, 8, 2},                // other wrong pairs
        {4, 5, 9, 2}, {1, 6, 8, 2},                              // other steps
    };
    for (const Case& c : cases)
        EXPECT_EQ(TourRefusalIndex(c.step, c.x, c.y), c.index)
            << "step " << c.step << ": " << c.x << " and " << c.y;
}

// String list 340: 5 "Aunt - niece", 6 "Aunt - nephew", 7 "Uncle - niece", 8 "Uncle - nephew".
TEST(TourSteps, StepFiveCaptionNamesOneOfItsPairsForEveryDrawOfSexes) {
    struct Case {
        int sex3, sex4, sex5;  // 6 is always of the opposite sex to 5
        int caption;
    };
    const int F = Female, M = Male;
    const Case cases[] = {
        {F, F, F, 5},  // 4 and 5: aunt and niece (3 and 6: aunt and nephew)
        {F, F, M, 5},  // 3 and 6: aunt and niece
        {F, M, F, 7},  // 4 and 5: uncle and niece (3 and 6: aunt and nephew)
        {F, M, M, 8},  // 4 and 5: uncle and nephew
        {M, F, F, 8},  // 3 and 6: uncle and nephew
        {M, F, M, 7},  // 3 and 6: uncle and niece (4 and 5: aunt and nephew)
        {M, M, F, 8},  // 3 and 6: uncle and nephew
        {M, M, M, 8},  // 4 and 5: uncle and nephew
    };
    for (int draw = 0; draw < 32; ++draw) {
        const PedigreeData ped = CousinsOfDraw(draw);
        ASSERT_EQ(ped.IndividualSex[5] + ped.IndividualSex[6], F + M) << draw;
        int expected = 0;
        for (const Case& c : cases)
            if (c.sex3 == ped.IndividualSex[3] && c.sex4 == ped.IndividualSex[4] &&
                c.sex5 == ped.IndividualSex[5])
                expected = c.caption;
        EXPECT_EQ(TourCaptionIndex(ped, 5), expected) << "draw " << draw;
        for (int step = 1; step <= 4; ++step) EXPECT_EQ(TourCaptionIndex(ped, step), step);
    }
}

}  // namespace
}  // namespace tvl
