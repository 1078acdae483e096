// The coefficient window's power spans and its check of the entered counts.
#include "studies/coefficient_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/studies/calculation_fixture.h"

namespace tvl::testing {
namespace {

// The index of a row is the power k of 1/2 and the value is the count of terms (1/2)^k. Powers not
// listed stay 0 through the empty braces, and a power listed twice keeps its last count.
TermRow RowWith(std::initializer_list<std::pair<int, int>> powers) {
    TermRow row{};
    for (auto [power, count] : powers) row[power] = count;
    return row;
}

TEST(InbreedingSpan, WidenedToSevenPowersWithinOneToTen) {
    struct Case {
        TermRow row;
        PowerSpan span;
    };
    // Seven entries is the least width. A single term at 5 gets three powers on each side, 2..8.
    // Terms at 1 and 3 lack four powers and can take them only above, 1..7. Terms at 7 and 9 would
    // centre on 5..11, so the span slides down to 4..10. A span of eight, 2..9, is kept whole.
    const std::vector<Case> cases = {
        {RowWith({{5, 2}}), {2, 8}},                   // first cousins' child
        {RowWith({{1, 1}, {3, 1}}), {1, 7}},           // cannot go below power 1
        {RowWith({{7, 1}, {9, 2}}), {4, 10}},          // pushed past 10, grows downwards
        {RowWith({{10, 1}}), {4, 10}},                 //
        {RowWith({{2, 1}, {9, 1}}), {2, 9}},           // wide enough already
        {RowWith({{3, 2}, {5, 4}, {9, 16}}), {3, 9}},  // sib mating
        {RowWith({{5, 1}, {12, 3}}), {2, 8}},          // terms above 10 take no entry
        {RowWith({{12, 3}}), {4, 10}},                 // no shown term at all
    };
    for (const Case& c : cases) {
        const PowerSpan span = InbreedingSpan(c.row);
        EXPECT_EQ(span, c.span) << span.lo << ".." << span.hi;
    }
}

// The relationship scale reads each term one power lower, so its entry 9 already shows the term at
// power 10, while coancestry needs an entry 10 for it.
TEST(PairSpan, CoancestryShowsPowerTen) {
    EXPECT_EQ(PairSpan(false), (PowerSpan{1, 9}));
    EXPECT_EQ(PairSpan(true), (PowerSpan{1, 10}));
}

TEST(CoefficientAnswer, OnlyTheSumCountsWithinTheTolerance) {
    // 2/32 = 0.0625. Sums of so few powers of 1/2 are exact in a double, so comparing with
    // EXPECT_EQ holds.
    const double computed = ComputedInbreedingValue(RowWith({{5, 2}}));
    EXPECT_EQ(computed, 0.0625);
    struct Case {
        TermRow entries;
        bool right;
    };
    // Against 0.0625, an extra 1/1024 is off by about 0.00098 and passes, while an extra 1/512 is
    // off by about 0.00195 and fails. Negative counts enter the sum as well: 3/32 - 2/64 = 0.0625.
    const std::vector<Case> cases = {
        {RowWith({{5, 2}}), true},
        {RowWith({{4, 1}}), true},           // same value, other counts
        {RowWith({{5, 2}, {10, 1}}), true},  // one term of 1/1024 lies within 0.001
        {RowWith({{5, 1}}), false},
        {RowWith({{5, 2}, {9, 1}}), false},  // 1/512 does not
        {RowWith({}), false},
        {RowWith({{5, 3}, {6, -2}}), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoefficientAnswerRight(c.entries, computed), c.right) << RowValue(c.entries);
}

TEST(CoefficientAnswer, ParentAndOffspringOnBothScales) {
    Calculation calc(FirstCousinPedigree());
    // Parent and child share one term at power 2: 1/4 as coancestry, doubled to 1/2 as
    // relationship. Entries must therefore be checked against the value of their own scale; 1/2
    // entered for coancestry is refused.
    const TermRow terms = calc.PairTermsOf(1, 3);
    EXPECT_EQ(ComputedPairValue(terms, false), 0.5);
    EXPECT_EQ(ComputedPairValue(terms, true), 0.25);
    EXPECT_TRUE(CoefficientAnswerRight(RowWith({{1, 1}}), ComputedPairValue(terms, false)));
    EXPECT_TRUE(CoefficientAnswerRight(RowWith({{2, 1}}), ComputedPairValue(terms, true)));
    EXPECT_FALSE(CoefficientAnswerRight(RowWith({{1, 1}}), ComputedPairValue(terms, true)));
}

// The counts that "Show answers" puts into the entries that the window shows are always
// accepted: for every inbred individual and every related pair on both scales.
TermRow Answered(CoefficientKind kind, const TermRow& row, const TermRow& pair, PowerSpan span) {
    // Entries outside the span stay 0, so a term that the span misses is lacking from the sum.
    TermRow entries{};
    for (int k = span.lo; k <= span.hi; ++k) entries[k] = AnsweredTermCount(kind, row, pair, k);
    return entries;
}

void ExpectShownCountsAccepted(const PedigreeData& pedigree) {
    Calculation calc(pedigree);
    // The rows read below are filled by this call, so it has to come first.
    calc.ComputeInbreeding();
    const int n = pedigree.IndividualCount;
    const TermRow none{};
    for (int x = 1; x <= n; ++x) {
        const TermRow row = calc.Row(x);
        if (RowValue(row) == 0) continue;
        const TermRow entries =
            Answered(CoefficientKind::Inbreeding, row, none, InbreedingSpan(row));
        EXPECT_TRUE(CoefficientAnswerRight(entries, ComputedInbreedingValue(row))) << x;
    }
    // Unrelated pairs are not skipped: all their entries are 0 and must be accepted against a
    // computed 0.
    for (int p = 1; p <= n; ++p)
        for (int q = p + 1; q <= n; ++q) {
            const TermRow terms = calc.PairTermsOf(p, q);
            for (bool coancestry : {false, true}) {
                const CoefficientKind kind =
                    coancestry ? CoefficientKind::Coancestry : CoefficientKind::Relationship;
                const TermRow entries = Answered(kind, none, terms, PairSpan(coancestry));
                EXPECT_TRUE(CoefficientAnswerRight(entries, ComputedPairValue(terms, coancestry)))
                    << p << "," << q << (coancestry ? " coancestry" : " relationship");
            }
        }
}

TEST(CoefficientAnswer, ShownCountsAreAlwaysAccepted) {
    ExpectShownCountsAccepted(FirstCousinPedigree());
    // Seven generations go beyond the default pedigree, to rows with terms from power 3 up to 10,
    // wider than the minimum span.
    ExpectShownCountsAccepted(SibMatingPedigree(7));
    ExpectShownCountsAccepted(SelfingPedigree());
}

// Terms that reach power 10 on the coancestry scale need the tenth entry.
TEST(CoefficientAnswer, DeepPairNeedsPowerTenOnTheCoancestryScale) {
    std::vector<Member> family;
    const PedigreeData sib = SibMatingPedigree();
    for (int i = 1; i <= 11; ++i)
        family.push_back(
            {sib.IndividualSex[i], sib.IndividualParents[i][1], sib.IndividualParents[i][2]});
    // Members are numbered from 1 in the order added: 12 is an unrelated male and 13 his daughter
    // by 11.
    family.push_back({M, 0, 0});
    family.push_back({F, 11, 12});
    Calculation calc(MakePedigree(family));
    const TermRow terms = calc.PairTermsOf(11, 13);
    // Without terms at power 10 the refusal below would prove nothing. These 16 add 16/1024 =
    // 0.015625, far more than the tolerance of 0.001.
    ASSERT_EQ(terms[10], 16);
    const double computed = ComputedPairValue(terms, true);
    const TermRow none{};
    EXPECT_TRUE(CoefficientAnswerRight(
        Answered(CoefficientKind::Coancestry, none, terms, PairSpan(true)), computed));
    // With the relationship scale's span the entries sum to 0.375 instead of 0.390625.
    EXPECT_FALSE(CoefficientAnswerRight(Answered(CoefficientKind::Coancestry, none, terms, {1, 9}),
                                        computed));
}

}  // namespace
}  // namespace tvl::testing
