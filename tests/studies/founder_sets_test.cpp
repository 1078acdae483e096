// Founder sets: identity and colour numbers, unit colours, and what a click gives.
#include "pedigree/genotype_row.h"
#include "studies/founder_sets.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "pedigree_fixture.h"

namespace tvl {
namespace {

using testing::F;
using testing::M;
using testing::MakePedigree;
using SetPair = std::pair<int, int>;

// Checks two calculations on small hand-made pedigrees: how NumberFounderSets gives identity and
// colour numbers to the two sets of a founder, and what PlanIndividualClick decides for a click.
// Identity numbers keep sets apart, while colour numbers may repeat; colourOfIdentity leads from
// the first to the second, and UnitColour on to the table's colour. PlanIndividualClick takes the
// pedigree and the flags of the sets already there and returns a plan, which the tests compare
// field by field.
std::vector<SetPair> FounderColours(const PedigreeData& ped, const FounderSetNumbers& numbers) {
    std::vector<SetPair> colours;
    for (int i = 1; i <= ped.IndividualCount; ++i)
        if (IsFounder(ped, i)) colours.emplace_back(numbers.colour[i][1], numbers.colour[i][2]);
    return colours;
}

// Founders 1 and 2 with two offspring, then six founders with one (three couples).
PedigreeData TwoLargeSixSmallFounders() {
    // A row is sex, mother, father, and its position is the individual's number; 0 is a parent
    // outside the pedigree. {F, 5, 6} in row 11 is a daughter of 5 and 6.
    return MakePedigree({{F, 0, 0},
                         {M, 0, 0},
                         {F, 1, 2},
                         {M, 1, 2},
                         {F, 0, 0},
                         {M, 0, 0},
                         {F, 0, 0},
                         {M, 0, 0},
                         {F, 0, 0},
                         {M, 0, 0},
                         {F, 5, 6},
                         {M, 7, 8},
                         {F, 9, 10}});
}

// Nine founders, none with two offspring: 1 x 2 -> 10, 10 x 9 -> 11, and three more couples.
PedigreeData NineSmallFounders() {
    return MakePedigree({{F, 0, 0},
                         {M, 0, 0},
                         {F, 0, 0},
                         {M, 0, 0},
                         {F, 0, 0},
                         {M, 0, 0},
                         {F, 0, 0},
                         {M, 0, 0},
                         {M, 0, 0},
                         {F, 1, 2},
                         {F, 10, 9},
                         {F, 3, 4},
                         {F, 5, 6},
                         {F, 7, 8}});
}

TEST(FounderNumbering, ColourNumbersFollowTheTwoPasses) {
    struct Case {
        const char* name;
        PedigreeData ped;
        std::vector<SetPair> colours;
    };
    // Pairs stand in the order of the founders' numbers. With two large and six small founders,
    // the large ones take 1 to 4, the next two take 11 to 14, and the last four get one colour for
    // both sets, such as {9, 9}. With nine small ones, seven use up 1 to 14, and the last two
    // repeat {9, 10} and {1, 2}.
    const Case cases[] = {
        {"first cousins", testing::FirstCousinPedigree(), {{1, 2}, {3, 4}, {11, 12}, {13, 14}}},
        {"two large, six small",
         TwoLargeSixSmallFounders(),
         {{1, 2}, {3, 4}, {11, 12}, {13, 14}, {9, 9}, {10, 10}, {5, 5}, {6, 6}}},
        {"nine small",
         NineSmallFounders(),
         {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {9, 10}, {1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FounderSetNumbers numbers = NumberFounderSets(c.ped);
        EXPECT_EQ(FounderColours(c.ped, numbers), c.colours);

        // Identity numbers run 1, 2, 3, ... over the founder sets, and the table gives back
        // each set's colour.
        std::set<int> identities;
        for (int i = 1; i <= c.ped.IndividualCount; ++i) {
            if (!IsFounder(c.ped, i)) {
                // Both numbers of a non-founder stay 0: its sets are inherited, not numbered.
                EXPECT_EQ(numbers.identity[i][1] + numbers.identity[i][2], 0) << i;
                continue;
            }
            for (int s = 1; s <= 2; ++s) {
                identities.insert(numbers.identity[i][s]);
                EXPECT_EQ(UnitColourNumber(numbers.colourOfIdentity, numbers.identity[i][s]),
                          numbers.colour[i][s]);
            }
        }
        // The std::set drops repeats, so a size of twice the founders means no identity is shared:
        // 18 for the nine small founders, though their colours repeat.
        EXPECT_EQ(static_cast<int>(identities.size()), 2 * static_cast<int>(c.colours.size()));
        EXPECT_EQ(*identities.begin(), 1);
        EXPECT_EQ(*identities.rbegin(), numbers.setCount);
    }
}

TEST(FounderNumbering, FirstCousinIdentitiesFollowTheColourOrder) {
    const PedigreeData ped = testing::FirstCousinPedigree();
    const FounderSetNumbers numbers = NumberFounderSets(ped);
    // The identities run on without the gap in the colours: founder 8 has 5 and 6 here, but
    // colours 11 and 12.
    const std::vector<std::pair<int, SetPair>> expected = {
        {1, {1, 2}}, {2, {3, 4}}, {8, {5, 6}}, {9, {7, 8}}};
    for (auto [i, sets] : expected) {
        EXPECT_EQ(numbers.identity[i][1], sets.first) << i;
        EXPECT_EQ(numbers.identity[i][2], sets.second) << i;
    }
}

// A half-founder (one parent in the pedigree) is numbered like any founder.
TEST(FounderNumbering, HalfFoundersCountAsFounders) {
    // Individual 3 has a mother but father 0, so it counts as a founder; 4 has both parents and
    // does not. Founder 1 has two offspring and takes colours 1 and 2; the two others take 11 to
    // 14.
    const PedigreeData ped = MakePedigree({{F, 0, 0}, {M, 0, 0}, {F, 1, 0}, {M, 1, 2}});
    const FounderSetNumbers numbers = NumberFounderSets(ped);
    EXPECT_TRUE(IsFounder(ped, 3));
    EXPECT_FALSE(IsFounder(ped, 4));
    EXPECT_EQ(FounderColours(ped, numbers), (std::vector<SetPair>{{1, 2}, {11, 12}, {13, 14}}));
}

TEST(UnitColours, ColourNumbersBeyondTheTableAreDrawnBlack) {
    // Thirteen founders with two offspring each use colour numbers up to 26.
    std::vector<testing::Member> members;
    for (int k = 0; k < 13; ++k) members.push_back({k % 2 ? M : F, 0, 0});
    for (int k = 0; k < 13; ++k) {
        // Forms a ring in which child k joins founder k + 1 to the next one: k = 0 gives mother 1
        // and father 2, k = 1 gives mother 3 and father 2. A founder so occurs in two rows and has
        // two offspring.
        const int mother = k % 2 == 0 ? k + 1 : (k + 1) % 13 + 1;
        const int father = k % 2 == 0 ? (k + 1) % 13 + 1 : k + 1;
        members.push_back({F, mother, father});
    }
    PedigreeData ped = MakePedigree(members);
    for (int i = 1; i <= 13; ++i) ASSERT_GE(ped.offnum[i], 2) << i;
    const FounderSetNumbers numbers = NumberFounderSets(ped);
    EXPECT_EQ(numbers.setCount, 26);
    EXPECT_EQ(numbers.colour[13][2], 26);

    ColourTableType table;
    // Each entry holds its own number as its colour, so the result tells which entry was read.
    for (int c = 1; c <= 24; ++c) table[c] = RGBColor{c, c, c};
    const RGBColor black{0, 0, 0};
    // 24 is the last entry filled above; 25 and 26 are valid identities whose colour numbers lie
    // beyond the table.
    EXPECT_EQ(UnitColour(table, numbers.colourOfIdentity, 24), (RGBColor{24, 24, 24}));
    EXPECT_EQ(UnitColour(table, numbers.colourOfIdentity, 25), black);
    EXPECT_EQ(UnitColour(table, numbers.colourOfIdentity, 26), black);
    for (int identity : {0, -1, MaxFounderSets + 1})
        EXPECT_EQ(UnitColour(table, numbers.colourOfIdentity, identity), black) << identity;
}

// ---- a click on an individual ----

struct ClickCase {
    const char* name;
    int individual;
    std::vector<SetPair> present;  // (individual, set) already there
    bool haploDiploidy = false;
    bool dragRunning = false;
    // Expected.
    bool gamete = false;
    // Flags for set 1 and set 2, not an (individual, set) pair as in present.
    SetPair gives{0, 0};
    SetPair draws{0, 0};
    bool copies = false;
    int message = 0;
};

// 1 x 2 -> 3 (no offspring), 4 has mother 1 and a father outside, 5 is a son of 3 and 2.
PedigreeData ClickPedigree() {
    return MakePedigree({{F, 0, 0}, {M, 0, 0}, {F, 1, 2}, {M, 1, 0}, {M, 3, 2}, {M, 0, 0}});
}

TEST(IndividualClick, GivesMissingFounderSetsOrExplains) {
    // Set 1 comes from the mother and set 2 from the father. Half-founder 4 has mother 1 in the
    // pedigree, so the click gives set 2 alone and the next click brings message 12. In
    // haplo-diploidy founder 6 gets set 1 drawn and copied, while 4, who has a mother, gets set 2
    // without a drawing.
    const ClickCase cases[] = {
        {"empty founder", 1, {}, false, false, false, {1, 1}, {1, 1}, false, 0},
        {"founder without offspring, complete",
         6,
         {{6, 1}, {6, 2}},
         false,
         false,
         false,
         {0, 0},
         {0, 0},
         false,
         13},
        {"parent, complete", 1, {{1, 1}, {1, 2}}, false, false, true, {0, 0}, {0, 0}, false, 0},
        {"parent, complete, during a drag",
         1,
         {{1, 1}, {1, 2}},
         false,
         true,
         false,
         {0, 0},
         {0, 0},
         false,
         13},
        {"non-founder, nothing inherited", 3, {}, false, false, false, {0, 0}, {0, 0}, false, 8},
        {"non-founder, one set inherited",
         3,
         {{3, 1}},
         false,
         false,
         false,
         {0, 0},
         {0, 0},
         false,
         9},
        {"half-founder, first click", 4, {}, false, false, false, {0, 1}, {0, 1}, false, 0},
        {"half-founder, next click", 4, {{4, 2}}, false, false, false, {0, 0}, {0, 0}, false, 12},
        {"haploid male founder", 6, {}, true, false, false, {1, 1}, {1, 0}, true, 0},
        {"haploid male, father outside", 4, {}, true, false, false, {0, 1}, {0, 0}, false, 0},
    };
    const PedigreeData ped = ClickPedigree();
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetFlags present;
        for (auto [i, s] : c.present) present[i][s] = 1;
        const FounderClickPlan plan =
            PlanIndividualClick(ped, present, c.haploDiploidy, c.dragRunning, c.individual);
        EXPECT_EQ(plan.makesGamete, c.gamete);
        EXPECT_EQ(SetPair(plan.gives[1], plan.gives[2]), c.gives);
        EXPECT_EQ(SetPair(plan.draws[1], plan.draws[2]), c.draws);
        EXPECT_EQ(plan.copiesFirstSet, c.copies);
        EXPECT_EQ(plan.message, c.message);
    }
}

// A haploid son whose father is in the pedigree gets his only set from the click on him,
// and it counts as both of his sets: otherwise nothing could ever fill his second one.
TEST(IndividualClick, HaploidSonOfAKnownFatherGetsBothSetsFromTheClick) {
    const PedigreeData ped = MakePedigree({{F, 0, 0}, {M, 0, 0}, {M, 0, 2}});
    const FounderClickPlan plan = PlanIndividualClick(ped, SetFlags{}, true, false, 3);
    EXPECT_TRUE(plan.gives[1]);
    EXPECT_TRUE(plan.draws[1]);
    // The second set comes through copiesFirstSet, not through gives.
    EXPECT_FALSE(plan.gives[2]);
    EXPECT_TRUE(plan.copiesFirstSet);
    EXPECT_EQ(plan.message, 0);
}

}  // namespace
}  // namespace tvl
