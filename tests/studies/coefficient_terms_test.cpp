// Coefficient terms: exact counts per power of 1/2 on the stored pedigrees and on textbook
// relatives.
#include <gtest/gtest.h>

#include "studies/calculation_procedures.h"
#include "tests/studies/calculation_fixture.h"
#include "tests/studies/kinship_reference.h"

using namespace tvl;
using namespace tvl::testing;

namespace {

double Fraction(int numerator, int denominator) {
    return static_cast<double>(numerator) / denominator;
}

struct RowCase {
    const char* name;
    PedigreeData (*pedigree)();
    int individual;
    ShownCounts terms;
    int numerator, denominator;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class InbreedingRows : public ::testing::TestWithParam<RowCase> {};

PedigreeData SibMatingStored() {
    return SibMatingPedigree();
}
PedigreeData SibMatingEightGenerations() {
    return SibMatingPedigree(8);
}

}  // namespace

TEST_P(InbreedingRows, ExactCountsPerPower) {
    const RowCase& c = GetParam();
    Calculation calc(c.pedigree());
    calc.ComputeInbreeding();
    EXPECT_EQ(Shown(calc.Row(c.individual)), c.terms);
    EXPECT_EQ(RowValue(calc.Row(c.individual)), Fraction(c.numerator, c.denominator));
}

// Full-sib mating: the sister of generation t+2 after t generations; self-
// fertilisation: individual t+1 after t generations. Generations 7 and 8 (lines
// of seven steps) are computed too; their terms above power 10 are left out
// (true values 43/64 and 47/64).
INSTANTIATE_TEST_SUITE_P(
    Stored, InbreedingRows,
    ::testing::Values(
        RowCase{"FirstCousinChild", FirstCousinPedigree, 7, Terms({{5, 2}}), 1, 16},
        RowCase{"FirstCousinParent", FirstCousinPedigree, 5, Terms({}), 0, 1},
        RowCase{"SibMating1", SibMatingStored, 5, Terms({{3, 2}}), 1, 4},
        RowCase{"SibMating2", SibMatingStored, 7, Terms({{3, 2}, {5, 4}}), 3, 8},
        RowCase{"SibMating3", SibMatingStored, 9, Terms({{3, 2}, {5, 4}, {6, 4}, {7, 8}}), 1, 2},
        RowCase{"SibMatingLast", SibMatingStored, 11,
                Terms({{3, 2}, {5, 4}, {6, 4}, {7, 8}, {8, 16}, {9, 16}}), 19, 32},
        RowCase{"SibMating5", SibMatingEightGenerations, 13,
                Terms({{3, 2}, {5, 4}, {6, 4}, {7, 8}, {8, 16}, {9, 24}, {10, 48}}), 21, 32},
        RowCase{"SibMating6", SibMatingEightGenerations, 15,
                Terms({{3, 2}, {5, 4}, {6, 4}, {7, 8}, {8, 16}, {9, 24}, {10, 48}}), 21, 32},
        RowCase{"Selfing1", SelfingPedigree, 2, Terms({{1, 1}}), 1, 2},
        RowCase{"Selfing2", SelfingPedigree, 3, Terms({{1, 1}, {2, 1}}), 3, 4},
        RowCase{"Selfing3", SelfingPedigree, 4, Terms({{1, 1}, {2, 1}, {3, 1}}), 7, 8},
        RowCase{"Selfing4", SelfingPedigree, 5, Terms({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), 15, 16},
        RowCase{"Selfing5", SelfingPedigree, 6, Terms({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}), 31,
                32}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InbreedingTerms, DeepSibMatingTruncatesTheTrueValues) {
    KinshipReference reference(SibMatingPedigree(8));
    for (auto [individual, numerator] : {std::pair{13, 43}, {15, 47}}) {
        std::int64_t sum = 0;  // in units of 2^-24
        for (int k = 1; k <= ReferenceMaxPower; ++k)
            sum += reference.Inbreeding(individual)[k] << (ReferenceMaxPower - k);
        EXPECT_EQ(sum, std::int64_t{numerator} << (ReferenceMaxPower - 6)) << individual;
    }
}

TEST(InbreedingTerms, FlagsCountsAndSideEffects) {
    Calculation calc(FirstCousinPedigree());
    calc.Study().StudyIsInbreeding = 0;
    calc.Study().InbreedingIndividual = 0;
    calc.ComputeInbreeding();
    for (int x = 1; x <= 9; ++x) EXPECT_EQ(calc.Pedigree().IsInbred[x], x == 7 ? 1 : 0) << x;
    EXPECT_EQ(calc.Pedigree().ClosedPathwayCount[7], 2);
    EXPECT_EQ(calc.Pedigree().ClosedPathwayCount[5], 0);
    // No individual counts as chosen before the student chooses one.
    EXPECT_EQ(calc.Study().StudyIsInbreeding, 0);
    EXPECT_EQ(calc.Study().InbreedingIndividual, 0);

    calc.Study().StudyIsInbreeding = 1;
    TermsData before = calc.Terms();
    calc.ComputeInbreeding();
    EXPECT_EQ(calc.Study().StudyIsInbreeding, 1);
    EXPECT_EQ(calc.Terms().InbreedingTerms, before.InbreedingTerms);
}

TEST(InbreedingTerms, MissingParentGivesZeroRowAndNotInbred) {
    // 4 and 6 have only a mother; 5, the child of half sibs 4 and 3, has a row.
    Calculation calc(
        MakePedigree({{F, 0, 0}, {M, 0, 0}, {M, 1, 2}, {F, 1, 0}, {F, 4, 3}, {F, 4, 0}}));
    calc.Terms().InbreedingTerms[6][3] = 7;  // stale
    calc.ComputeInbreeding();
    EXPECT_EQ(Shown(calc.Row(5)), Terms({{3, 1}}));
    EXPECT_EQ(Shown(calc.Row(6)), Terms({}));
    EXPECT_EQ(calc.Pedigree().IsInbred[6], 0);
    EXPECT_EQ(calc.Pedigree().IsInbred[4], 0);
}

// Processing order: 5 is inbred (1/4) and a common ancestor of 9's parents;
// 9 must see 5's finished row whatever IndividualAtRank says.
TEST(InbreedingTerms, SameRowsInEveryProcessingOrder) {
    const std::vector<Member> family = {{F, 0, 0}, {M, 0, 0}, {M, 1, 2}, {F, 1, 2}, {F, 4, 3},
                                        {M, 0, 0}, {F, 5, 6}, {M, 5, 6}, {F, 7, 8}};
    const std::vector<std::vector<int>> orders = {{1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                  {9, 8, 7, 6, 5, 4, 3, 2, 1},
                                                  {9, 1, 2, 3, 4, 5, 6, 7, 8},
                                                  {7, 9, 5, 8, 3, 1, 6, 4, 2},
                                                  {9, 9, 0, 5, 5, 40, 1, 1, 1}};
    for (const auto& order : orders) {
        Calculation calc(MakePedigree(family, order));
        calc.ComputeInbreeding();
        EXPECT_EQ(Shown(calc.Row(5)), Terms({{3, 2}}));
        EXPECT_EQ(Shown(calc.Row(9)), Terms({{3, 2}, {6, 2}})) << "order starting " << order[0];
        EXPECT_EQ(RowValue(calc.Row(9)), Fraction(9, 32));
    }
}

// ---- coancestry of a pair ----

namespace {

struct CoancestryCase {
    const char* name;
    int first, second;
    ShownCounts terms;
    int numerator, denominator;  // coefficient of coancestry
};

void PrintTo(const CoancestryCase& c, std::ostream* os) {
    *os << c.name;
}

// 1, 2 founders; 3, 4 their daughter and son; 6 a half sister of 3 (father 5);
// 9 the daughter of 3 and 7, 10 the son of 8 and 4; 13, 14 sister and brother
// from 11 and 12; 15 of 3 and 14, 16 of 13 and 4; 17 the child of 9 and 5.
PedigreeData Relatives() {
    return MakePedigree({{F, 0, 0},
                         {M, 0, 0},
                         {F, 1, 2},
                         {M, 1, 2},
                         {M, 0, 0},
                         {F, 1, 5},
                         {M, 0, 0},
                         {F, 0, 0},
                         {F, 3, 7},
                         {M, 8, 4},
                         {F, 0, 0},
                         {M, 0, 0},
                         {F, 11, 12},
                         {M, 11, 12},
                         {F, 3, 14},
                         {M, 13, 4},
                         {F, 9, 5}});
}

class PairCoancestry : public ::testing::TestWithParam<CoancestryCase> {};

}  // namespace

TEST_P(PairCoancestry, ExactCountsAndBothScales) {
    const CoancestryCase& c = GetParam();
    Calculation calc(Relatives());
    const TermRow& terms = calc.PairTermsOf(c.first, c.second);
    EXPECT_EQ(Shown(terms), c.terms);
    EXPECT_EQ(CoancestryValue(terms), Fraction(c.numerator, c.denominator));
    EXPECT_EQ(RelationshipValue(terms), Fraction(2 * c.numerator, c.denominator));
    EXPECT_EQ(Shown(calc.PairTermsOf(c.second, c.first)), c.terms);
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, PairCoancestry,
    ::testing::Values(CoancestryCase{"ParentOffspring", 1, 3, Terms({{2, 1}}), 1, 4},
                      CoancestryCase{"FullSibs", 3, 4, Terms({{3, 2}}), 1, 4},
                      CoancestryCase{"HalfSibs", 3, 6, Terms({{3, 1}}), 1, 8},
                      CoancestryCase{"Grandparent", 1, 9, Terms({{3, 1}}), 1, 8},
                      CoancestryCase{"UncleNiece", 4, 9, Terms({{4, 2}}), 1, 8},
                      CoancestryCase{"FirstCousins", 9, 10, Terms({{5, 2}}), 1, 16},
                      CoancestryCase{"DoubleFirstCousins", 15, 16, Terms({{5, 4}}), 1, 8},
                      CoancestryCase{"FirstCousinsOnceRemoved", 10, 17, Terms({{6, 2}}), 1, 32},
                      CoancestryCase{"Unrelated", 5, 8, Terms({}), 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Each selfing step stands for two pathways: the expected coancestry of the
// selfing series is the true one, while the closed pathway X, parent, X counts once.
TEST(PairTerms, SelfingStepsCountTwice) {
    struct Case {
        int first, second;
        ShownCounts terms;
        int numerator, denominator;
    };
    const Case cases[] = {{2, 1, Terms({{2, 2}}), 1, 2},
                          {3, 2, Terms({{2, 2}, {3, 2}}), 3, 4},
                          {3, 1, Terms({{3, 4}}), 1, 2},
                          {6, 5, Terms({{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}), 31, 32},
                          {6, 1, Terms({{6, 32}}), 1, 2}};
    Calculation calc(SelfingPedigree());
    for (const Case& c : cases) {
        const TermRow& terms = calc.PairTermsOf(c.first, c.second);
        EXPECT_EQ(Shown(terms), c.terms) << c.first << "," << c.second;
        EXPECT_EQ(CoancestryValue(terms), Fraction(c.numerator, c.denominator));
        EXPECT_EQ(calc.Tables().cnumpaths, 1);
    }
}

// A deep pair (lines of seven steps) whose shared terms pass power 10: only
// powers 1..10 count, 0.390625 where the true coefficient is 51/128.
TEST(PairTerms, DeepPairKeepsPowersUpTo10Only) {
    std::vector<Member> family;
    PedigreeData sib = SibMatingPedigree();
    for (int i = 1; i <= 11; ++i)
        family.push_back(
            {sib.IndividualSex[i], sib.IndividualParents[i][1], sib.IndividualParents[i][2]});
    family.push_back({M, 0, 0});
    family.push_back({F, 11, 12});
    Calculation calc(MakePedigree(family));
    const TermRow& terms = calc.PairTermsOf(11, 13);
    EXPECT_EQ(Shown(terms), Terms({{2, 1}, {5, 2}, {7, 4}, {8, 4}, {9, 8}, {10, 16}}));
    EXPECT_EQ(CoancestryValue(terms), 0.390625);
}

TEST(PairTerms, ScalesReadOnePowerApart) {
    TermRow terms{};
    terms[2] = 1;   // parent and offspring
    terms[10] = 3;  // shown on the coancestry scale only up to 10
    EXPECT_EQ(ScaleTermCount(terms, 1, false), 1);
    EXPECT_EQ(ScaleTermCount(terms, 2, true), 1);
    EXPECT_EQ(ScaleTermCount(terms, 1, true), 0);
    EXPECT_EQ(ScaleTermCount(terms, 9, false), 3);
    EXPECT_EQ(ScaleTermCount(terms, 10, true), 3);
    EXPECT_EQ(RelationshipValue(terms), 2 * (0.25 + 3.0 / 1024));
}

// ---- haplo-diploidy ----

TEST(HaploDiploid, DaughtersOfOneMotherByOneOrTwoFathers) {
    Calculation calc(MultipleMatingPedigree());
    EXPECT_EQ(Shown(calc.PairTermsOf(2, 3, true)), Terms({{2, 1}, {3, 1}}));
    EXPECT_EQ(CoancestryValue(calc.Terms().PairTerms), Fraction(3, 8));
    EXPECT_EQ(Shown(calc.PairTermsOf(2, 4, true)), Terms({{3, 1}}));
    EXPECT_EQ(CoancestryValue(calc.Terms().PairTerms), Fraction(1, 8));
}

TEST(HaploDiploid, MaleToMaleLinkCarriesNothingButStillMarksInbred) {
    // 5's parents 3 and 4 share only their father 1, who cannot pass a gene to his son 4.
    Calculation calc(
        MakePedigree({{M, 0, 0}, {F, 0, 0}, {F, 2, 1}, {M, 6, 1}, {F, 3, 4}, {F, 0, 0}}));
    calc.ComputeInbreeding(true);
    EXPECT_EQ(calc.Pedigree().ClosedPathwayCount[5], 1);
    EXPECT_EQ(calc.Pedigree().IsInbred[5], 1);
    EXPECT_EQ(Shown(calc.Row(5)), Terms({}));
    calc.FindClosed(5);
    EXPECT_EQ(HaploPathwayFactor(calc.Pedigree(), calc.Tables().AllPathways.Items[1]),
              ImpossibleHaploPathway);
}

// A female inbred ancestor (a daughter of maternal half sibs, 1 term at power 2)
// four generations above each parent: her shifted term would reach power 10
// and is left out, as the haplo-diploid rule says.
TEST(HaploDiploid, FemaleAncestorShiftStopsBelowPower10) {
    std::vector<Member> family = {{F, 0, 0}, {M, 0, 0}, {M, 0, 0},
                                  {F, 1, 2}, {M, 1, 3}, {F, 4, 5}};  // 6 = A
    auto addChild = [&family](int sex, int mother) {
        family.push_back({M, 0, 0});
        int father = static_cast<int>(family.size());
        family.push_back({sex, mother, father});
        return static_cast<int>(family.size());
    };
    int mother = 6, father = 6;
    for (int step = 1; step <= 4; ++step) mother = addChild(F, mother);
    for (int step = 1; step <= 4; ++step) father = addChild(step == 4 ? M : F, father);
    family.push_back({F, mother, father});
    int x = static_cast<int>(family.size());
    Calculation calc(MakePedigree(family));
    calc.ComputeInbreeding(true);
    EXPECT_EQ(Shown(calc.Row(6)), Terms({{2, 1}}));
    EXPECT_EQ(calc.Pedigree().ClosedPathwayCount[x], 1);
    EXPECT_EQ(Shown(calc.Row(x)), Terms({{8, 1}}));
}

TEST(HaploDiploid, LinkThatIsNoParentOffspringLinkIsReported) {
    static std::vector<std::string> alerts;
    SetConsistencyAlert([](const char* text) { alerts.push_back(text); });
    PedigreeData pedigree = MultipleMatingPedigree();
    FoundPathway odd;
    odd.Length = 3;
    odd.Members[1] = 2;
    odd.Members[2] = 3;  // a sister, not a parent: taken as child 2, parent 3
    odd.Members[3] = 1;
    EXPECT_EQ(HaploPathwayFactor(pedigree, odd), 2);
    SetConsistencyAlert(nullptr);
    EXPECT_EQ(alerts, std::vector<std::string>{"Parent-offpsring problem for haplo-diploid"});
}

// ---- the procedures on SharedData ----

TEST(SharedDataProcedures, UseTheSharedRecordsAndTheHaploSwitch) {
    static std::vector<bool> cursor;
    SetBusyCursorHook([](bool busy) { cursor.push_back(busy); });
    SharedData.Pedigree = MultipleMatingPedigree();
    SharedData.Simulation.HaploDiploidyMode = 1;
    SharedData.Study.StudyIsInbreeding = 0;
    SharedData.Study.PairFirst = 2;
    SharedData.Study.PairSecond = 3;
    ComputeInbreedingTerms();
    ClearPathwayTables();
    FindAncestorLines();
    FindDescentPathways();
    ComputePairTerms();
    SetBusyCursorHook(nullptr);
    EXPECT_EQ(cursor, (std::vector<bool>{true, false}));
    EXPECT_EQ(SharedData.Pathways.cnumpaths, 2);
    EXPECT_EQ(HaploPathwayFactor(1), 2);  // 2-1-3 through the mother
    EXPECT_EQ(HaploPathwayFactor(2), 0);  // 2-6-3 through the father
    EXPECT_EQ(Shown(SharedData.Terms.PairTerms), Terms({{2, 1}, {3, 1}}));
}
