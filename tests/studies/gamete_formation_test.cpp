// Gamete formation over the program's generator: sets, crossovers, letters, receivers, bias.
#include "studies/gamete_formation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pedigree_fixture.h"
#include "toolbox/random.h"

namespace tvl {
namespace {

using testing::F;
using testing::M;
using testing::MakePedigree;

// Unit u of set s of a filled parent carries 100 s + u, so each unit tells where it came from.
int SourceSet(const ChromosomeSet& gamete, int u) {
    return gamete[u] / 100;
}
std::vector<int> SourceSets(const ChromosomeSet& gamete, int count) {
    std::vector<int> sets;
    for (int u = 1; u <= count; ++u) sets.push_back(SourceSet(gamete, u));
    return sets;
}
int Switches(const ChromosomeSet& gamete, int count) {
    int switches = 0;
    for (int u = 2; u <= count; ++u) switches += SourceSet(gamete, u) != SourceSet(gamete, u - 1);
    return switches;
}

class GameteTest : public ::testing::Test {
  protected:
    // Mother 1, father 2, son 3 and daughter 4.
    GameteTest() : ped(MakePedigree({{F, 0, 0}, {M, 0, 0}, {M, 1, 2}, {F, 1, 2}})) {
        FillParent(1);
        FillParent(2);
        SeedRandom(generator, 0);
    }
    void FillParent(int p) {
        for (int s = 1; s <= 2; ++s)
            for (int u = 1; u <= MaxUnits; ++u) sets[p][s][u] = 100 * s + u;
        present[p][1] = present[p][2] = 1;
    }
    GameteSource Source(bool multiple, int count) const {
        return GameteSource{ped, sets, present, multiple, count, favour, cousin};
    }
    Gamete Form(int p, bool multiple = true, int count = 23) {
        return FormGamete(Source(multiple, count), p, random);
    }

    PedigreeData ped;
    ChromosomeSetTable sets;
    SetFlags present;
    bool favour = false;
    bool cousin = false;
    RandomGenerator generator;
    RandomSource random = [this] { return RandomValue(generator); };
};

// ---- draws from seed 0 (values 1553, 21110, 16799, 31549, 2533, ...) ----

TEST_F(GameteTest, SeedZeroGivesTheKnownGametes) {
    struct Case {
        const char* name;
        int parent;
        bool multiple;
        int count;
        char letter;
        std::vector<int> sources;
    };
    const std::vector<int> mother23 = {2, 1, 2, 2, 2, 1, 2, 2, 1, 1, 2, 2,
                                       2, 2, 2, 2, 1, 1, 1, 1, 1, 2, 2};
    std::vector<int> single(32, 2);
    for (int u = 0; u < 6; ++u) single[u] = 1;
    const Case cases[] = {
        {"mother, 23 chromosomes", 1, true, 23, 'X', mother23},
        {"mother, 20 chromosomes", 1, true, 20, 'X', {mother23.begin(), mother23.begin() + 20}},
        // Son and daughter both wait: the first value (odd) makes an X, and the X unit is
        // the father's maternal one whatever the draw gave.
        {"father, 23 chromosomes", 2, true, 23, 'X', {1, 2, 2, 2, 1, 2, 2, 1, 1, 2, 2, 2,
                                                      2, 2, 2, 1, 1, 1, 1, 1, 2, 2, 1}},
        // 1553 mod 4 = 1 allows a draw without crossover; this one crosses at unit 7.
        {"mother, one chromosome", 1, false, 32, 'X', single},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedRandom(generator, 0);
        const Gamete gamete = Form(c.parent, c.multiple, c.count);
        ASSERT_EQ(gamete.outcome, GameteOutcome::Formed);
        EXPECT_EQ(gamete.letter, c.letter);
        EXPECT_EQ(gamete.draws, 1);
        EXPECT_EQ(SourceSets(gamete.units, c.count), c.sources);
        for (int u = 1; u <= c.count; ++u) EXPECT_EQ(gamete.units[u] % 100, u) << u;
    }
}

// ---- distributions over one long run of the generator ----

TEST_F(GameteTest, SegregationTakesEachChromosomeFromEitherSetEvenly) {
    int fromFirst = 0;
    const int gametes = 2000;
    for (int k = 0; k < gametes; ++k) {
        const Gamete gamete = Form(1);
        for (int u = 1; u <= 23; ++u) {
            ASSERT_EQ(gamete.units[u] % 100, u);
            fromFirst += SourceSet(gamete.units, u) == 1;
        }
    }
    EXPECT_NEAR(fromFirst / (23.0 * gametes), 0.5, 0.01);
}

TEST_F(GameteTest, CrossingOverIsRareAndAGameteWithoutItStandsAboutOneTimeInEleven) {
    int withoutCrossover = 0, switches = 0, fromFirst = 0;
    const int gametes = 4000;
    for (int k = 0; k < gametes; ++k) {
        const Gamete gamete = Form(1, false, 32);
        for (int u = 1; u <= 32; ++u) ASSERT_EQ(gamete.units[u] % 100, u);
        const int n = Switches(gamete.units, 32);
        withoutCrossover += n == 0;
        switches += n;
        fromFirst += SourceSet(gamete.units, 1) == 1;
    }
    // 1/4 x (31/32)^31 = 0.093 of the gametes keep one parental set whole; the others are
    // drawn until they cross over at least once: on average 31/32 / (1 - (31/32)^31) = 1.55.
    EXPECT_NEAR(withoutCrossover / double(gametes), 0.093, 0.015);
    EXPECT_NEAR(switches / double(gametes - withoutCrossover), 1.55, 0.08);
    EXPECT_NEAR(fromFirst / double(gametes), 0.5, 0.03);
}

// ---- the father's letter and the receivers ----

TEST_F(GameteTest, FathersLetterFollowsTheWaitingOffspring) {
    struct Case {
        const char* name;
        int parent;
        std::vector<int> filledSecondSets;  // offspring that have their paternal set
        char letter;
        int xyUnitSet;  // the parent's set that unit 23 comes from, 0 when drawn
    };
    const Case cases[] = {
        {"only a daughter waits", 2, {3}, 'X', 1},
        {"only a son waits", 2, {4}, 'Y', 2},
        {"mother", 1, {}, 'X', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        present[3][2] = present[4][2] = 0;
        for (int child : c.filledSecondSets) present[child][2] = 1;
        for (int seed = 0; seed < 20; ++seed) {
            SeedRandom(generator, seed);
            const Gamete gamete = Form(c.parent);
            ASSERT_EQ(gamete.outcome, GameteOutcome::Formed);
            EXPECT_EQ(gamete.letter, c.letter);
            if (c.xyUnitSet) {
                EXPECT_EQ(SourceSet(gamete.units, 23), c.xyUnitSet);
            }
        }
    }
}

TEST_F(GameteTest, BothSexesWaitingGiveEitherLetter) {
    int ys = 0;
    for (int seed = 0; seed < 200; ++seed) {
        SeedRandom(generator, seed);
        const Gamete gamete = Form(2);
        ys += gamete.letter == 'Y';
        EXPECT_EQ(SourceSet(gamete.units, 23), gamete.letter == 'X' ? 1 : 2);
    }
    EXPECT_GT(ys, 70);
    EXPECT_LT(ys, 130);
}

TEST_F(GameteTest, NoGameteWithoutBothSetsOrAReceiver) {
    int drawn = 0;
    random = [&] {
        ++drawn;
        return RandomValue(generator);
    };
    present[1][2] = 0;
    EXPECT_EQ(Form(1).outcome, GameteOutcome::SetsMissing);
    present[1][2] = 1;
    // Every offspring has both sets: neither parent has a receiver.
    for (int child : {3, 4}) present[child][1] = present[child][2] = 1;
    EXPECT_EQ(Form(1).outcome, GameteOutcome::NoReceiver);
    EXPECT_EQ(Form(2).outcome, GameteOutcome::NoReceiver);
    EXPECT_EQ(drawn, 0);
    // A daughter lacking only her paternal set waits for her father, not her mother.
    present[4][2] = 0;
    EXPECT_EQ(Form(1).outcome, GameteOutcome::NoReceiver);
    EXPECT_EQ(Form(2).outcome, GameteOutcome::Formed);
}

TEST_F(GameteTest, SelfingMotherFillsBothSetsOfHerOffspring) {
    ped = testing::SelfingPedigree();
    ped.DoubleLineMatrix[1][2] = 1;
    present = {};
    FillParent(1);
    EXPECT_EQ(Form(1).outcome, GameteOutcome::Formed);
    present[2][1] = 1;
    EXPECT_EQ(Form(1).outcome, GameteOutcome::Formed);
    present[2][2] = 1;
    EXPECT_EQ(Form(1).outcome, GameteOutcome::NoReceiver);
}

// A haploid male's two sets are one and the same, so he passes it whole.
TEST_F(GameteTest, HaploidMalePassesHisWholeSet) {
    sets[2][2] = sets[2][1];
    present[4][2] = 0;
    for (auto [multiple, count] : {std::pair{true, 20}, std::pair{false, 32}}) {
        for (int seed = 0; seed < 20; ++seed) {
            SeedRandom(generator, seed);
            const Gamete gamete = Form(2, multiple, count);
            for (int u = 1; u <= count; ++u) ASSERT_EQ(gamete.units[u], sets[2][1][u]) << u;
        }
    }
}

// Founders 1 and 9 of nine share their colours, never their identity: a child of a
// granddaughter of 1 and of 9 can receive no unit twice from the same founder set.
TEST(FounderIdentity, UnrelatedParentsNeverPassTheSameUnit) {
    PedigreeData ped = MakePedigree({{F, 0, 0},
                                     {M, 0, 0},
                                     {F, 0, 0},
                                     {M, 0, 0},
                                     {F, 0, 0},
                                     {M, 0, 0},
                                     {F, 0, 0},
                                     {M, 0, 0},
                                     {M, 0, 0},
                                     {F, 1, 2},
                                     {F, 10, 9}});
    const FounderSetNumbers numbers = NumberFounderSets(ped);
    ASSERT_EQ(numbers.colour[9][1], numbers.colour[1][1]);
    ChromosomeSetTable sets;
    SetFlags present;
    for (int i = 1; i <= 9; ++i)
        for (int s = 1; s <= 2; ++s) {
            sets[i][s].fill(numbers.identity[i][s]);
            present[i][s] = 1;
        }
    RandomGenerator generator;
    const RandomSource random = [&] { return RandomValue(generator); };
    for (int seed = 0; seed < 50; ++seed) {
        SeedRandom(generator, seed);
        present[10] = {};
        const GameteSource source{ped, sets, present, true, 23, false, false};
        sets[10][1] = FormGamete(source, 1, random).units;
        sets[10][2] = FormGamete(source, 2, random).units;
        present[10][1] = present[10][2] = 1;
        const ChromosomeSet maternal = FormGamete(source, 10, random).units;
        const ChromosomeSet paternal = FormGamete(source, 9, random).units;
        for (int u = 1; u <= 23; ++u) ASSERT_NE(maternal[u], paternal[u]) << seed << " " << u;
    }
}

// ---- identity by descent over whole pedigrees ----

// Runs the simulation of a pedigree without bias: founders get their numbered sets, then
// every individual whose parents are complete takes a gamete from each (a selfed one two
// from its one parent). The mean share of identical units of x among units 1..units.
double MeanInbreeding(const PedigreeData& ped, int x, bool multiple, int count, int units,
                      int runs) {
    const FounderSetNumbers numbers = NumberFounderSets(ped);
    RandomGenerator generator;
    SeedRandom(generator, 1);
    const RandomSource random = [&] { return RandomValue(generator); };
    double total = 0;
    for (int run = 0; run < runs; ++run) {
        ChromosomeSetTable sets;
        SetFlags present;
        for (int i = 1; i <= ped.IndividualCount; ++i) {
            if (!IsFounder(ped, i)) continue;
            for (int s = 1; s <= 2; ++s) sets[i][s].fill(numbers.identity[i][s]);
            present[i][1] = present[i][2] = 1;
        }
        for (bool progress = true; progress;) {
            progress = false;
            for (int c = 1; c <= ped.IndividualCount; ++c) {
                const int mother = ped.IndividualParents[c][1],
                          father = ped.IndividualParents[c][2];
                if (present[c][1] || !present[mother][2] || !present[father][2]) continue;
                const GameteSource source{ped, sets, present, multiple, count, false, false};
                const Gamete maternal = FormGamete(source, mother, random);
                const Gamete paternal = FormGamete(source, father, random);
                EXPECT_EQ(maternal.outcome, GameteOutcome::Formed);
                EXPECT_EQ(paternal.outcome, GameteOutcome::Formed);
                sets[c][1] = maternal.units;
                sets[c][2] = paternal.units;
                present[c][1] = present[c][2] = 1;
                progress = true;
            }
        }
        int identical = 0;
        for (int u = 1; u <= units; ++u) identical += sets[x][1][u] == sets[x][2][u];
        total += identical / double(units);
    }
    return total / runs;
}

TEST(IdentityByDescent, ObservedInbreedingMeetsTheCoefficient) {
    struct Case {
        const char* name;
        PedigreeData ped;
        int individual;
        bool multiple;
        int count, units;  // the model's units; the units with ordinary inheritance
        double expected;
        double runSd;  // spread of one run's share
    };
    const Case cases[] = {
        {"first cousins' child", testing::FirstCousinPedigree(), 7, true, 23, 22, 1 / 16.0, 0.0516},
        {"first cousins' child, one chromosome", testing::FirstCousinPedigree(), 7, false, 32, 32,
         1 / 16.0, 0.108},
        {"fifth generation of sib mating", testing::SibMatingPedigree(), 11, true, 23, 22,
         19 / 32.0, 0.105},
        {"fifth generation of selfing", testing::SelfingPedigree(), 6, true, 20, 20, 31 / 32.0,
         0.039},
        {"founder", testing::FirstCousinPedigree(), 9, true, 23, 23, 0, 0.001},
    };
    const int runs = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double mean = MeanInbreeding(c.ped, c.individual, c.multiple, c.count, c.units, runs);
        EXPECT_NEAR(mean, c.expected, 4 * c.runSd / std::sqrt(double(runs)));
    }
}

// ---- the bias towards identity in the first simulation ----

class CousinBiasTest : public GameteTest {
  protected:
    // First cousins 5 (F) and 6 (M), offspring 7 inbred; 5's sets are filled, 6 got set 1
    // from 4 (a female, so the comparison takes 6's set 1).
    CousinBiasTest() {
        ped = testing::FirstCousinPedigree();
        ped.IsInbred[7] = 1;
        present = {};
        FillParent(5);
        sets[6][1].fill(999);
        present[6][1] = present[6][2] = 1;
        favour = cousin = true;
    }
};

TEST_F(CousinBiasTest, RedrawsUntilTheGameteMeetsTheOtherLine) {
    struct Case {
        const char* name;
        int sharedUnit;  // the unit at which 6's set 1 equals 5's set 1, 0 for none
        bool favour, cousin;
        int draws;  // 0: at least one, and the final gamete shares the unit
    };
    const Case cases[] = {
        {"bias off", 0, false, true, 1},
        {"nothing to share", 0, true, true, 33},
        {"only the last unit could be shared", 23, true, true, 33},
        {"one unit can be shared", 10, true, true, 0},
        {"another pedigree", 0, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sets[6][1].fill(999);
        if (c.sharedUnit) sets[6][1][c.sharedUnit] = 100 + c.sharedUnit;
        favour = c.favour;
        cousin = c.cousin;
        for (int seed = 0; seed < 10; ++seed) {
            SeedRandom(generator, seed);
            const Gamete gamete = Form(5);
            if (c.draws) {
                EXPECT_EQ(gamete.draws, c.draws);
            } else {
                EXPECT_EQ(SourceSet(gamete.units, c.sharedUnit), 1);
            }
        }
    }
}

TEST_F(CousinBiasTest, ComparesWithTheSetTheOffspringAlreadyHas) {
    present[7][2] = 1;
    sets[7][2].fill(999);
    SeedRandom(generator, 0);
    EXPECT_EQ(Form(5).draws, 33);
    sets[7][2][4] = 204;
    for (int seed = 0; seed < 10; ++seed) {
        SeedRandom(generator, seed);
        EXPECT_EQ(SourceSet(Form(5).units, 4), 2);
    }
    ped.IsInbred[7] = 0;
    EXPECT_EQ(Form(5).draws, 1);
}

// After a calculation study of the sib-mating pedigree its last offspring stays marked
// inbred; its parents' numbers give no first-cousin individuals to compare with.
TEST_F(GameteTest, BiasOnOtherPedigreesStopsAtTheFirstDraw) {
    ped = testing::SibMatingPedigree();
    ped.IsInbred[11] = 1;
    present = {};
    favour = true;
    for (bool cousinFlag : {false, true}) {
        cousin = cousinFlag;
        for (int p : {9, 10}) {
            FillParent(p);
            EXPECT_EQ(Form(p).draws, 1) << p;
        }
    }
}

}  // namespace
}  // namespace tvl
