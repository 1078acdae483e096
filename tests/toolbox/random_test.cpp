// Tests of the program's random generator: known sequences, wrap positions, ranges.
#include "toolbox/random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tvl {
namespace {

// Each draw moves the generator on, so a second call with the same g continues the sequence
// instead of restarting it.
std::vector<std::int32_t> Draws(RandomGenerator& g, int count) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(RandomValue(g));
    return values;
}

// The table is numbered from 1. The two positions start at 1 and 148, so the first draw is 964 +
// 589 = 1553, the value expected for seed 0 in KnownSequences.
TEST(SeedRandom, SeedZeroFillsTheKnownTable) {
    RandomGenerator g;
    SeedRandom(g, 0);
    EXPECT_EQ(g.RandomTable[1], 964);
    EXPECT_EQ(g.RandomTable[2], 6670);
    EXPECT_EQ(g.RandomTable[3], 23181);
    EXPECT_EQ(g.RandomTable[148], 589);
    EXPECT_EQ(g.RandomIndex, 1);
    EXPECT_EQ(g.RandomLag, 148);
    for (std::int32_t entry : g.RandomTable) {
        EXPECT_GE(entry, 0);
        EXPECT_LE(entry, 32767);
    }
}

struct SequenceCase {
    std::int32_t seed;
    std::vector<std::int32_t> first;       // draws 1..5
    // Draw 607 uses the last table entry and draw 608 returns to entry 1, so these five straddle
    // the point where earlier draws are read back.
    std::vector<std::int32_t> acrossWrap;  // draws 606..610, empty if not checked
    std::int32_t draw1000;
};

TEST(RandomValue, KnownSequences) {
    const SequenceCase cases[] = {
        {0, {1553, 21110, 16799, 31549, 2533}, {8275, 32001, 24339, 15937, 26970}, 9946},
        {1, {16996, 14447, 22733, 26317, 18596}, {1010, 21863, 14770, 9181, 14736}, 27528},
        {12345, {25608, 25747, 31739, 23891, 21716}, {12, 24091, 865, 27456, 2995}, 30448},
        {60000, {26287, 11355, 26008, 838, 14439}, {}, 17718},
    };
    for (const auto& c : cases) {
        RandomGenerator g;
        SeedRandom(g, c.seed);
        const std::vector<std::int32_t> values = Draws(g, 1000);
        EXPECT_EQ(std::vector(values.begin(), values.begin() + 5), c.first) << c.seed;
        if (!c.acrossWrap.empty()) {
            // Draw n is stored at n - 1, so offsets 605 up to but not including 610 are draws 606
            // to 610.
            EXPECT_EQ(std::vector(values.begin() + 605, values.begin() + 610), c.acrossWrap)
                << c.seed;
        }
        EXPECT_EQ(values[999], c.draw1000) << c.seed;
    }
}

// The lag position starts at 148 and reaches 607 after 459 draws; one more takes it to 1 while the
// index stands at 461. After 607 draws in all, both are back at their starting values.
TEST(RandomValue, PositionsWrapAtTheTableEnd) {
    RandomGenerator g;
    SeedRandom(g, 7);
    Draws(g, 459);
    EXPECT_EQ(g.RandomLag, 607);
    RandomValue(g);
    EXPECT_EQ(g.RandomLag, 1);
    EXPECT_EQ(g.RandomIndex, 461);
    Draws(g, 146);
    EXPECT_EQ(g.RandomIndex, 607);
    RandomValue(g);
    EXPECT_EQ(g.RandomIndex, 1);
    EXPECT_EQ(g.RandomLag, 148);
}

// Puts the seeded table and the draws in one row and checks the recurrence over it. For the first
// draw t is 607, which adds x[0] and x[147], that is table entries 1 and 148.
TEST(RandomValue, EachDrawIsTheSumOfTheLaggedValues) {
    RandomGenerator g;
    SeedRandom(g, 4242);
    std::vector<std::int32_t> x(g.RandomTable.begin(), g.RandomTable.end());
    const std::vector<std::int32_t> drawn = Draws(g, 2000);
    x.insert(x.end(), drawn.begin(), drawn.end());
    // 2000 draws pass the table end several times, so sums whose terms are themselves draws are
    // covered too.
    for (std::size_t t = 607; t < x.size(); ++t)
        ASSERT_EQ(x[t], (x[t - 607] + x[t - 460]) % 32768) << "draw " << t - 606;
}

// A negative seed s agrees with -1 - s: -2 gives the sequence of 1, and the smallest integer that
// of the largest, which in turn equals seed 0. The 700 draws go past the 607 table entries.
TEST(RandomValue, SameSeedSameSequenceAndMirroredSeedsAgree) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t seed, sameAs;
    } cases[] = {{0, 0}, {-1, 0}, {max, 0}, {min, 0}, {-2, 1}, {98765, 98765}};
    for (const auto& c : cases) {
        RandomGenerator a, b;
        SeedRandom(a, c.seed);
        SeedRandom(b, c.sameAs);
        EXPECT_EQ(Draws(a, 700), Draws(b, 700)) << c.seed;
    }
}

// Extreme seeds are where the seeding arithmetic could overflow or leave a negative entry, which
// would then show in the draws.
TEST(RandomValue, StaysInFifteenBitsForAnySeed) {
    for (std::int32_t seed : {-1, -123456789, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max(), 1 << 30, 31337}) {
        RandomGenerator g;
        SeedRandom(g, seed);
        for (std::int32_t value : Draws(g, 3000)) {
            ASSERT_GE(value, 0) << seed;
            ASSERT_LE(value, 32767) << seed;
        }
    }
}

// The forms without a generator argument work on RandomGlobals. Seeding again restarts the
// sequence, so after one further draw the index is 2, not 4.
TEST(RandomValue, TheProgramGeneratorFollowsItsSeed) {
    SeedRandom(12345);
    EXPECT_EQ(RandomValue(), 25608);
    EXPECT_EQ(RandomValue(), 25747);
    SeedRandom(12345);
    EXPECT_EQ(RandomValue(), 25608);
    EXPECT_EQ(RandomGlobals.RandomIndex, 2);
}

}  // namespace
}  // namespace tvl
