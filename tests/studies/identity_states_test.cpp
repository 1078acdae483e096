// Identity states and the checks of the observed and expected fractions, from counts set
// directly.
#include "studies/identity_states.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <utility>

namespace tvl {
namespace {

TEST(IdentityStates, NineClasses) {
    struct Case {
        int a1, a2, b1, b2, cls;
    };
    // The order within a person does not matter, but which person holds the identical pair does:
    // classes 4 and 5 have it in a, 6 and 7 in b. With both holding one, 8 is the same allele
    // throughout and 9 two different ones.
    const Case cases[] = {{1, 2, 1, 2, 1}, {1, 2, 2, 1, 1}, {1, 2, 1, 3, 2}, {1, 2, 3, 1, 2},
                          {1, 2, 3, 4, 3}, {1, 1, 1, 2, 4}, {1, 1, 2, 3, 5}, {1, 2, 1, 1, 6},
                          {1, 2, 3, 3, 7}, {1, 1, 1, 1, 8}, {1, 1, 2, 2, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(IdentityClass(c.a1, c.a2, c.b1, c.b2), c.cls) << c.a1 << c.a2 << c.b1 << c.b2;
}

TEST(IdentityStates, CountsOverTheModelsUnits) {
    Array1<ChromosomeSet, 2> a, b;
    a[1].fill(1);
    a[2].fill(2);
    b[1].fill(1);
    b[2].fill(3);
    b[2][5] = 2;   // unit 5 shares both
    // Unit 33 would compare {1, 2} with {9, 3}, which is class 3, so the zero expected there shows
    // that counting stops at unit 23.
    b[1][33] = 9;  // beyond the model
    const IdentityCounts counts = CountIdentityClasses(a, b, 23);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 22);
    EXPECT_EQ(counts[3], 0);
}

TEST(ExpectedFraction, ReducedOverPowersOfTwo) {
    TermCounts cousins;
    // Index k counts terms of (1/2)^k, so this is 2/32 = 1/16. The flag asks for the relationship
    // scale, which doubles it to 1/8.
    cousins[5] = 2;
    const ExpectedFraction r = ExpectedFractionOf(cousins, true);
    EXPECT_EQ(r.num, 1);
    EXPECT_EQ(r.den, 8);
    EXPECT_DOUBLE_EQ(r.value, 0.125);
    const ExpectedFraction c = ExpectedFractionOf(cousins, false);
    EXPECT_EQ(c.num, 1);
    EXPECT_EQ(c.den, 16);
    // A zero sum is not reduced to 0/1: it keeps the denominator 1024.
    const ExpectedFraction none = ExpectedFractionOf(TermCounts{}, false);
    EXPECT_EQ(none.num, 0);
    EXPECT_EQ(none.den, 1024);
}

// ---- the pair ----

// A pair over N units: `shared` units in class 2 (one unit in common), the rest in class 3;
// when apartShared, the unit set apart is one of the shared ones.
PairAnswerInput Pair(int shared, bool apartShared, Array1<double, 4> entries,
                     AnswerModel model = {}, bool coancestry = false) {
    PairAnswerInput in;
    in.counts.fill(0);
    in.counts[2] = shared;
    in.counts[3] = model.unitCount - shared;
    in.entries = entries;
    in.model = model;
    in.coancestry = coancestry;
    // Class 0 means that no unit is set apart, so apartShared has no effect under such a model.
    // The caller must keep it in step with shared: with none shared, it has to be false.
    in.unitApartClass = model.SetsUnitApart() ? (apartShared ? 2 : 3) : 0;
    in.pairTerms[5] = 2;  // first cousins
    return in;
}
Array1<double, 4> Entries(double a, double b, double c = 0, double d = 0) {
    Array1<double, 4> e;
    e[1] = a;
    e[2] = b;
    e[3] = c;
    e[4] = d;
    return e;
}

TEST(PairCheck, ObservedFractions) {
    const AnswerModel haplo{20, true, true, false};
    const AnswerModel selfing{20, true, false, true};
    const AnswerModel single{32, false, false, false};
    struct Case {
        const char* name;
        PairAnswerInput in;
        bool right;
        int message;  // label 73, 0 none
    };
    // Four units of class 2 give 4 over 2 * 23 = 46. Leaving out an unshared X takes 2 off the
    // total only, 4/44 = 2/22; a shared X takes 1 off the numerator too, 3/44. Any equal fraction
    // will do. A zero numerator is right over any total in these rows, but an unexpected total
    // brings message 14 in place of 6.
    const Case cases[] = {
        {"first cousins 4/46", Pair(4, false, Entries(4, 46)), true, 6},
        {"the X left out where it is not shared", Pair(4, false, Entries(2, 22)), true, 6},
        {"the X shared, left out of the total only", Pair(4, true, Entries(2, 22)), false, 7},
        {"the X shared, left out of both", Pair(4, true, Entries(3, 44)), true, 6},
        {"the X counted where it is shared", Pair(4, true, Entries(4, 46)), true, 6},
        {"the centromere left out of the total only", Pair(8, true, Entries(4, 31), single), false,
         16},
        {"nothing shared, 0/46", Pair(0, false, Entries(0, 46)), true, 6},
        {"nothing shared, 0/7", Pair(0, false, Entries(0, 7)), true, 14},
        {"nothing shared, 5/0", Pair(0, false, Entries(5, 0)), false, 10},
        {"nothing shared, 5 over an empty entry", Pair(0, false, Entries(5, -0.001)), false, 10},
        {"nothing shared, 0/0 with an expected answer", Pair(0, false, Entries(0, 0, 1, 8)), true,
         14},
        {"sharing, 5/0", Pair(4, false, Entries(5, 0)), false, 10},
        {"haplo-diploidy 5/20", Pair(10, false, Entries(5, 20), haplo), true, 6},
        {"haplo-diploidy 5/19: no unit is set apart", Pair(10, false, Entries(5, 19), haplo), false,
         10},
        {"selfing pedigree 0/19", Pair(0, false, Entries(0, 19), selfing), true, 14},
        {"diploid 0/22", Pair(0, false, Entries(0, 22)), true, 6},
        {"a wrong fraction", Pair(4, false, Entries(1, 2)), false, 10},
    };
    for (const Case& c : cases) {
        const AnswerVerdict v = JudgePairAnswer(c.in);
        EXPECT_EQ(v.observedRight, c.right) << c.name;
        EXPECT_EQ(v.message, c.message) << c.name;
        EXPECT_TRUE(v.answered) << c.name;
    }
}

TEST(PairCheck, WhatAWrongAnswerShows) {
    AnswerVerdict v = JudgePairAnswer(Pair(4, true, Entries(2, 22)));
    // Marks 61 and 62 stand for a right and a wrong observed fraction, 63 and 64 for the expected
    // one; 0 leaves the answer unmarked.
    EXPECT_EQ(v.observedMark, 62);
    EXPECT_TRUE(v.showComputerObserved);
    // The computer's fraction is shown unreduced, so the student can see the counts behind it.
    EXPECT_EQ(v.computerNum, 4);  // 2L over 2N
    EXPECT_EQ(v.computerDen, 46);
    EXPECT_TRUE(v.disableEntries);
    EXPECT_TRUE(v.toggleIdenticals);
    EXPECT_EQ(v.identicalsCaption, 4);

    PairAnswerInput shown = Pair(4, false, Entries(1, 2));
    // With the identical units already on view, the message for a wrong fraction is 8 instead of
    // 10 and the display is not toggled, since that would hide them.
    shown.identicalsShown = true;
    v = JudgePairAnswer(shown);
    EXPECT_EQ(v.message, 8);
    EXPECT_FALSE(v.toggleIdenticals);

    v = JudgePairAnswer(Pair(0, false, Entries(0, 7)));  // zero over a wrong denominator
    // The zero itself is right, so there is no wrong mark, yet the computer's total is given and
    // the identical units are shown.
    EXPECT_EQ(v.observedMark, 0);
    EXPECT_EQ(v.computerDen, 46);
    EXPECT_TRUE(v.toggleIdenticals);

    v = JudgePairAnswer(Pair(4, false, Entries(4, 46)));
    EXPECT_EQ(v.observedMark, 61);
    EXPECT_TRUE(v.showMessage);
    EXPECT_EQ(v.identicalsCaption, 3);
    EXPECT_FALSE(v.disableEntries);
}

TEST(PairCheck, CoancestryScale) {
    const AnswerModel diploid;
    // Eight units with one in common, the X among them: D = 2, the X's share 1/4.
    for (auto [num, den, right, message] :
         {std::tuple{1.75, 22.0, true, 6}, {2.0, 22.0, false, 7}, {2.0, 23.0, true, 6}}) {
        // The numerator may be fractional: each class 2 unit adds 1/4, so leaving out a shared X
        // gives 2 - 1/4 = 1.75 over 22, while 2/22 drops it from the total alone.
        const AnswerVerdict v = JudgePairAnswer(Pair(8, true, Entries(num, den), diploid, true));
        EXPECT_EQ(v.observedRight, right) << num << "/" << den;
        EXPECT_EQ(v.message, message) << num << "/" << den;
    }
    // The observed 1/2 is wrong, so the counts are shown over 4 * 23 = 92. The expected 1/16 is
    // right on this scale, where the cousins' 2/32 is not doubled.
    const AnswerVerdict v = JudgePairAnswer(Pair(8, true, Entries(1, 2, 1, 16), diploid, true));
    EXPECT_EQ(v.computerNum, 8);  // 4D over 4N
    EXPECT_EQ(v.computerDen, 92);
    EXPECT_EQ(v.expectedMark, 63);
}

TEST(PairCheck, ExpectedFractions) {
    struct Case {
        const char* name;
        double num, den;
        bool related, founder;
        int mark, note;
        bool query;
        std::int64_t shownNum, shownDen;
    };
    // First cousins are expected at 1/8 here, and 1/16 would be right for coancestry only. For an
    // unrelated pair 0/8 earns the mark, but 0/8.5 gets note 15 and a query instead of a wrong
    // mark.
    const Case cases[] = {
        {"1/8", 1, 8, true, false, 63, 6, false, 0, 0},
        {"2/16", 2, 16, true, false, 63, 6, false, 0, 0},
        {"1/16 on the relationship scale", 1, 16, true, false, 64, 0, false, 1, 8},
        {"0/8 for an unrelated pair", 0, 8, false, false, 63, 0, false, 0, 0},
        {"0/8.5 for an unrelated pair", 0, 8.5, false, false, 0, 15, true, 0, 0},
        {"nothing typed, unrelated, a founder", 0, 0, false, true, 0, 13, false, 0, 0},
        {"nothing typed, unrelated", 0, 0, false, false, 0, 12, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The observed entries are held at the right 4/46, so the rows differ in the expected part
        // alone.
        PairAnswerInput in = Pair(4, false, Entries(4, 46, c.num, c.den));
        // Pair always fills in first cousins; clearing the terms is what makes the two unrelated.
        if (!c.related) in.pairTerms = TermCounts{};
        in.founderInPair = c.founder;
        const AnswerVerdict v = JudgePairAnswer(in);
        EXPECT_EQ(v.expectedMark, c.mark) << c.name;
        EXPECT_EQ(v.note, c.note) << c.name;
        EXPECT_EQ(v.showQuery, c.query) << c.name;
        // A shownDen of 0 in the table means that no computer's fraction is expected on view.
        EXPECT_EQ(v.showComputerExpected, c.shownDen != 0) << c.name;
        if (c.shownDen != 0) {
            EXPECT_EQ(v.expectedNum, c.shownNum) << c.name;
            EXPECT_EQ(v.expectedDen, c.shownDen) << c.name;
        }
    }
}

// A related pair that happens to share nothing, nothing typed: a note, no verdict.
TEST(PairCheck, RelatedPairSharingNothingWithNothingTyped) {
    // The pair is still first cousins by its terms; only the counts have nothing in common. All
    // four entries are 0, which reads as nothing typed and not as a zero answer.
    const AnswerVerdict v = JudgePairAnswer(Pair(0, false, Entries(0, 0)));
    EXPECT_FALSE(v.answered);
    EXPECT_EQ(v.note, 12);
    EXPECT_EQ(v.observedMark, 0);
    EXPECT_EQ(v.expectedMark, 0);
    PairAnswerInput asked = Pair(0, false, Entries(0, 0));
    asked.showAnswerVisible = true;  // "Show answer" counts as an answer
    EXPECT_TRUE(JudgePairAnswer(asked).answered);
}

// ---- one individual ----

InbreedingAnswerInput Individual(int count, bool xIdentical, std::array<int, 4> entries,
                                 AnswerModel model = {}) {
    InbreedingAnswerInput in;
    in.identicalUnits = count;
    in.unitApartIdentical = xIdentical;
    // The list counts from 0 and the entries from 1: observed numerator and total, then expected
    // numerator and total.
    for (int k = 1; k <= 4; ++k) in.entries[k] = entries[k - 1];
    in.model = model;
    in.inbreedingTerms[5] = 2;  // the child of first cousins
    return in;
}

TEST(InbreedingCheck, ObservedFractions) {
    const AnswerModel haplo{20, true, true, false};
    struct Case {
        const char* name;
        InbreedingAnswerInput in;
        bool right;
        int message;
        int shownDen;
    };
    // An individual is counted over N = 23, or 22 with the X left out. Two identical units without
    // the X fit 2/23 and 2/22; with the X among three, leaving it out gives 2/22, and 3/22 is
    // wrong. The total shown after a wrong answer can follow the one typed: 1/22 is answered over
    // 22, but 3/22 with an identical X over 23.
    const Case cases[] = {
        {"X differs, 2/23", Individual(2, false, {2, 23, 0, 0}), true, 6, 0},
        {"X differs, 2/22", Individual(2, false, {2, 22, 0, 0}), true, 6, 0},
        {"X identical, 3/22", Individual(3, true, {3, 22, 0, 0}), false, 7, 23},
        {"X identical, 2/22", Individual(3, true, {2, 22, 0, 0}), true, 6, 0},
        {"X identical, 3/23", Individual(3, true, {3, 23, 0, 0}), true, 6, 0},
        {"wrong over 22", Individual(5, false, {1, 22, 0, 0}), false, 10, 22},
        {"none identical, 0/10", Individual(0, false, {0, 10, 0, 0}), true, 14, 23},
        {"none identical, 0/22", Individual(0, false, {0, 22, 0, 0}), true, 6, 0},
        {"haplo-diploidy 0/19", Individual(0, false, {0, 19, 0, 0}, haplo), true, 14, 20},
        {"5/0", Individual(2, false, {5, 0, 0, 0}), false, 10, 23},
    };
    for (const Case& c : cases) {
        const AnswerVerdict v = JudgeInbreedingAnswer(c.in);
        EXPECT_EQ(v.observedRight, c.right) << c.name;
        EXPECT_EQ(v.message, c.message) << c.name;
        // Entries are closed after a right answer too, unlike the pair's, which stay open.
        EXPECT_TRUE(v.disableEntries) << c.name;
        if (c.shownDen != 0) EXPECT_EQ(v.computerDen, c.shownDen) << c.name;
    }
}

// A zero over N - 1 stands wherever a unit is set apart, in either chromosome model; elsewhere,
// and over other totals, the zero's total is wrong (message 14). A pair's zero stands the same
// over its own totals, twice the individual's for the relationship and four times for coancestry.
TEST(ZeroCheck, OverNLessOneWhereAUnitIsSetApart) {
    const AnswerModel multiple;
    const AnswerModel single{32, false, false, false};
    const AnswerModel selfedSingle{32, false, false, true};
    struct Case {
        const char* name;
        AnswerModel model;
        int den;
        bool right;
    };
    const Case cases[] = {
        {"single chromosome 0/32", single, 32, true},
        {"single chromosome 0/31", single, 31, true},
        {"single chromosome 0/30", single, 30, false},
        {"23 chromosomes 0/23", multiple, 23, true},
        {"23 chromosomes 0/22", multiple, 22, true},
        {"self-fertilisation 0/31: no unit set apart", selfedSingle, 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the single chromosome's 31 the four totals are 31, 62, 124 and 31, each standing for
        // N - 1 = 31 on its own scale.
        const std::pair<const char*, AnswerVerdict> verdicts[] = {
            {"pair", JudgePairAnswer(Pair(0, false, Entries(0, c.den), c.model))},
            {"pair, relationship over 2x",
             JudgePairAnswer(Pair(0, false, Entries(0, 2 * c.den), c.model))},
            {"pair, coancestry over 4x",
             JudgePairAnswer(Pair(0, false, Entries(0, 4 * c.den), c.model, true))},
            {"individual", JudgeInbreedingAnswer(Individual(0, false, {0, c.den, 0, 0}, c.model))},
        };
        for (const auto& [who, v] : verdicts) {
            EXPECT_EQ(v.observedMark, c.right ? 61 : 0) << who;
            EXPECT_EQ(v.message, c.right ? 6 : 14) << who;
        }
    }
}

TEST(InbreedingCheck, ExpectedFractions) {
    // The child of first cousins has 2/32 = 1/16, with no doubling, so the 1/8 that is right for
    // the parents' relationship is wrong here.
    EXPECT_EQ(JudgeInbreedingAnswer(Individual(2, false, {2, 23, 1, 16})).expectedMark, 63);
    const AnswerVerdict wrong = JudgeInbreedingAnswer(Individual(2, false, {2, 23, 1, 8}));
    EXPECT_EQ(wrong.expectedMark, 64);
    EXPECT_EQ(wrong.expectedNum, 1);
    EXPECT_EQ(wrong.expectedDen, 16);

    InbreedingAnswerInput none = Individual(0, false, {0, 23, 0, 8});
    // Without terms the expected value is zero. Then 0/8 is right, while 0/10, whose total is no
    // power of two, gets note 15 and a query but no wrong mark.
    none.inbreedingTerms = TermCounts{};
    EXPECT_EQ(JudgeInbreedingAnswer(none).expectedMark, 63);
    none.entries[4] = 10;
    AnswerVerdict v = JudgeInbreedingAnswer(none);
    EXPECT_EQ(v.expectedMark, 0);
    EXPECT_EQ(v.note, 15);
    EXPECT_TRUE(v.showQuery);

    // Both entries must be cleared to count as nothing typed; the note then depends on whether the
    // individual is a founder.
    none.entries[3] = none.entries[4] = 0;
    none.founder = true;
    EXPECT_EQ(JudgeInbreedingAnswer(none).note, 13);
    none.founder = false;
    EXPECT_EQ(JudgeInbreedingAnswer(none).note, 12);
}

TEST(InbreedingCheck, NothingTypedCountsNoAnswer) {
    // Two units are identical and the terms are those of a cousins' child, so a typed zero would
    // be wrong; four empty entries are not judged at all.
    const AnswerVerdict v = JudgeInbreedingAnswer(Individual(2, false, {0, 0, 0, 0}));
    EXPECT_FALSE(v.answered);
    EXPECT_EQ(v.observedMark, 0);
    EXPECT_EQ(v.message, 0);
}

}  // namespace
}  // namespace tvl
