// Pedigree analysis: the stored pedigrees, statuses, rows, generations and set counts.
#include "pedigree/pedigree_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "pedigree_fixtures.h"

namespace tvl {
namespace {

using test::Box;
using test::ListOf;
using test::MakePedigree;
using test::PersonTable;
using test::WithOffspring;

// Builds small pedigrees from tables of people, runs the whole analysis on them and reads the
// results back from the same record. Individuals, ranks, rows and generations count from 1, and 0
// in a parent slot means unknown. Some arrays are indexed by individual and others by rank, which
// matters most where the numbering is shuffled. Several tests plant stale or contradictory data to
// show that the analysis still ends with usable values.
constexpr int F = Female, M = Male;

// Top of a symbol in layout row r.
int RowTop(int r) {
    // Rows stand 80 pixels apart, 10, 90, 170 and so on, far beyond the 20 pixels within which two
    // symbols share a row.
    return 10 + 80 * (r - 1);
}

// The caller owns the analysed pedigree. Tests that must alter the record before the analysis call
// MakePedigree themselves instead.
std::unique_ptr<PedigreeData> Analysed(const PersonTable& table) {
    auto ped = MakePedigree(table);
    AnalysePedigreeData(*ped);
    return ped;
}

// ---- the stored pedigrees ----

struct StoredExpectation {
    // Number passed to StoredTable.
    int k;
    // Individuals from first to last read, so its length is the size of the pedigree.
    std::vector<int> readingOrder;
    int generations;
    // Adds up to the number of individuals, as in 2 + 4 + 2 + 1 = 9 for the first pedigree.
    std::vector<int> perGeneration;
};

TEST(AnalysePedigree, StoredPedigreesAsTheyAreStored) {
    const StoredExpectation cases[] = {
        {1, {1, 2, 8, 3, 4, 9, 5, 6, 7}, 4, {2, 4, 2, 1}},
        {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6, {2, 2, 2, 2, 2, 1}},
        {3, {6, 1, 7, 2, 3, 4, 5}, 2, {3, 4}},
        {4, {1, 2, 3, 4, 5, 6}, 6, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        auto ped = Analysed(test::StoredTable(c.k));
        const int n = ped->IndividualCount;
        EXPECT_EQ(ped->PedigreeStatus, StatusConsistent);
        EXPECT_EQ(ped->GenerationCount, c.generations);
        EXPECT_EQ(ListOf(ped->PerGenerationCount, c.generations), c.perGeneration);
        // In all four the generation order equals the reading order.
        EXPECT_EQ(ListOf(ped->IndividualAtRank, n), c.readingOrder);
        // ReadingRank is the inverse of the order: in pedigree 1 the third one read is 8, so
        // ReadingRank[8] is 3.
        for (int p = 1; p <= n; ++p) EXPECT_EQ(ped->ReadingRank[c.readingOrder[p - 1]], p);
        // Ranks go through the generations from the top down, so the generation may stay the same
        // or rise from one rank to the next.
        for (int p = 2; p <= n; ++p)
            EXPECT_LE(ped->GenerationAtRank[p - 1], ped->GenerationAtRank[p]);
        EXPECT_TRUE(ped->GenerationsConsistent);
        EXPECT_FALSE(ped->SomeoneNotIncluded);
        // In pedigree 4 each individual is joined to the next by a double line. It is entered from
        // parent to child, so [1][2] is 1 while [2][1] stays 0.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                EXPECT_EQ(ped->DoubleLineMatrix[i][j], c.k == 4 && j == i + 1 ? 1 : 0)
                    << i << "," << j;
    }
}

TEST(AnalysePedigree, FirstCousinRowsAndGenerations) {
    auto ped = Analysed(test::StoredTable(1));
    // One row for each individual from 1 to 9; 8 and 9 stand in row 2 although their numbers come
    // last.
    const int rows[] = {1, 1, 2, 2, 3, 3, 4, 2, 2};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(ped->LayoutRow[i], rows[i - 1]) << i;
    // Indexed by rank and not by individual, unlike LayoutRow: two entries of generation 1, four
    // of 2, two of 3 and one of 4.
    EXPECT_EQ(ListOf(ped->GenerationAtRank, 9), (std::vector<int>{1, 1, 2, 2, 2, 2, 3, 3, 4}));
}

// ---- statuses ----

struct StatusCase {
    const char* name;
    // Entry 0 of the table is individual 1.
    PersonTable table;
    int status;
    // This flag and the next are not compared when the status is StatusAtMostOne.
    int consistent;
    int notIncluded;
};

// A line of `length` females, each the mother of the next.
PersonTable Line(int length) {
    // The first female gets mother 0, which means none. The offspring lists stay empty here, and
    // WithOffspring fills them from the parent slots.
    PersonTable table;
    for (int i = 1; i <= length; ++i) table.push_back({F, Box(100, RowTop(i)), i - 1, 0, {}});
    return WithOffspring(table);
}

// Returns a fresh list at each call. Another test picks a case by its index, so new cases belong
// at the end.
std::vector<StatusCase> StatusCases() {
    // The limits are tried from both sides: seven ancestors in a line rule out simulation, eight
    // rule out calculation as well, and five in one generation rule out simulation. In the uncle
    // case 7 descends from 6 and from 4, who is of the generation of 6's mother, so no consistent
    // generations exist and the layout rows serve instead.
    return {
        {"one individual", {{F, Box(100, 10), 0, 0, {}}}, StatusAtMostOne, 0, 0},
        {"two without descent lines",
         {{F, Box(100, 10), 0, 0, {}}, {M, Box(200, 10), 0, 0, {}}},
         StatusNoOffspring,
         1,
         0},
        {"an unconnected individual beside a family",
         WithOffspring({{F, Box(100, RowTop(1)), 0, 0, {}},
                        {M, Box(200, RowTop(1)), 0, 0, {}},
                        {F, Box(150, RowTop(2)), 1, 2, {}},
                        {M, Box(300, RowTop(2)), 0, 0, {}}}),
         StatusLayoutRows, 1, 1},
        {"uncle mated with his niece",
         WithOffspring({{F, Box(100, RowTop(1)), 0, 0, {}},
                        {M, Box(200, RowTop(1)), 0, 0, {}},
                        {F, Box(100, RowTop(2)), 1, 2, {}},
                        {M, Box(200, RowTop(2)), 1, 2, {}},
                        {M, Box(0, RowTop(2)), 0, 0, {}},
                        {F, Box(50, RowTop(3)), 3, 5, {}},
                        {F, Box(150, RowTop(4)), 6, 4, {}}}),
         StatusLayoutRows, 0, 0},
        {"a line of seven ancestors", Line(8), StatusTooLargeForSimulation, 1, 0},
        {"a line of eight ancestors", Line(9), StatusTooLargeForCalculation, 1, 0},
        {"a generation of five",
         WithOffspring({{F, Box(100, RowTop(1)), 0, 0, {}},
                        {M, Box(200, RowTop(1)), 0, 0, {}},
                        {F, Box(0, RowTop(2)), 1, 2, {}},
                        {F, Box(50, RowTop(2)), 1, 2, {}},
                        {F, Box(100, RowTop(2)), 1, 2, {}},
                        {F, Box(150, RowTop(2)), 1, 2, {}},
                        {M, Box(200, RowTop(2)), 1, 2, {}}}),
         StatusTooLargeForSimulation, 1, 0},
    };
}

TEST(AnalysePedigree, StatusOfEachKindOfPedigree) {
    for (const auto& c : StatusCases()) {
        SCOPED_TRACE(c.name);
        auto ped = Analysed(c.table);
        EXPECT_EQ(ped->PedigreeStatus, c.status);
        // For a single individual nothing but the status is checked.
        if (c.status == StatusAtMostOne) continue;
        EXPECT_EQ(ped->GenerationsConsistent, c.consistent);
        EXPECT_EQ(ped->SomeoneNotIncluded, c.notIncluded);
    }
}

TEST(AnalysePedigree, NoDescentLinesGiveNoGenerations) {
    // Index 1 is the pair without descent lines.
    auto ped = Analysed(StatusCases()[1].table);
    EXPECT_EQ(ped->GenerationCount, 0);
}

TEST(AnalysePedigree, LayoutRowsServeAsGenerationsWhenSomeoneIsLeftOut) {
    // A family in rows 1 and 2 and an unrelated individual in row 3.
    auto ped = Analysed(WithOffspring({{F, Box(100, RowTop(1)), 0, 0, {}},
                                       {M, Box(200, RowTop(1)), 0, 0, {}},
                                       {F, Box(150, RowTop(2)), 1, 2, {}},
                                       {M, Box(150, RowTop(3)), 0, 0, {}}}));
    EXPECT_EQ(ped->PedigreeStatus, StatusLayoutRows);
    EXPECT_EQ(ListOf(ped->IndividualAtRank, 4), (std::vector<int>{1, 2, 3, 4}));
    // The child of 1 and 2 has generation 2, and the unrelated male takes 3 from his row, having
    // no descent to place him.
    EXPECT_EQ(ListOf(ped->GenerationAtRank, 4), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(ped->GenerationCount, 3);
    EXPECT_EQ(ListOf(ped->PerGenerationCount, 3), (std::vector<int>{2, 1, 1}));
}

TEST(AnalysePedigree, SevenLayoutRowsAreTooManyToSimulate) {
    PersonTable table = {{F, Box(100, RowTop(1)), 0, 0, {}},
                         {M, Box(200, RowTop(1)), 0, 0, {}},
                         {F, Box(150, RowTop(2)), 1, 2, {}}};
    // Adds one unrelated male in each of the rows 3 to 7. No line of descent is longer than one
    // step and no row holds more than two, so the number of rows alone makes the pedigree too
    // large.
    for (int row = 3; row <= 7; ++row) table.push_back({M, Box(150, RowTop(row)), 0, 0, {}});
    auto ped = Analysed(WithOffspring(table));
    EXPECT_EQ(ped->GenerationCount, 7);
    EXPECT_EQ(ped->PedigreeStatus, StatusTooLargeForSimulation);
}

TEST(AnalysePedigree, AncestorAboveTheFirstGenerationGetsARow) {
    // 6 is the mother of 7, who fathers 8 with 1; without a shift 6 would
    // stand in generation 0, above the drawing area.
    auto ped = Analysed(WithOffspring({{F, Box(100, RowTop(2)), 0, 0, {}},
                                       {M, Box(200, RowTop(2)), 0, 0, {}},
                                       {M, Box(150, RowTop(3)), 1, 2, {}},
                                       {F, Box(250, RowTop(3)), 0, 0, {}},
                                       {F, Box(200, RowTop(4)), 4, 3, {}},
                                       {F, Box(300, RowTop(1)), 0, 0, {}},
                                       {M, Box(300, RowTop(2)), 6, 0, {}},
                                       {F, Box(50, RowTop(3)), 1, 7, {}}}));
    EXPECT_EQ(ped->PedigreeStatus, StatusConsistent);
    EXPECT_EQ(ped->GenerationCount, 4);
    // 6 stands alone at the top. Then come 1, 2 and 7 as mates, then 3, 4 and 8, and 5 is last.
    EXPECT_EQ(ListOf(ped->PerGenerationCount, 4), (std::vector<int>{1, 3, 3, 1}));
    EXPECT_EQ(ped->IndividualAtRank[1], 6);
    EXPECT_EQ(ped->IndividualAtRank[8], 5);
    // No rank may be left with generation 0 after the shift.
    for (int p = 1; p <= 8; ++p) EXPECT_GE(ped->GenerationAtRank[p], 1);
}

TEST(AnalysePedigree, LinksThatDisagreeStillEndTheAnalysis) {
    // 7 and 8 stand in parent slots without listing the offspring, so the
    // upward walk meets a leaf at the topmost generation.
    PersonTable table = WithOffspring({{F, Box(100, RowTop(1)), 0, 0, {}},
                                       {M, Box(200, RowTop(1)), 0, 0, {}},
                                       {F, Box(100, RowTop(2)), 1, 2, {}},
                                       {M, Box(200, RowTop(2)), 0, 0, {}},
                                       {F, Box(150, RowTop(3)), 3, 4, {}},
                                       {F, Box(300, RowTop(2)), 1, 7, {}},
                                       {M, Box(300, RowTop(1)), 0, 8, {}},
                                       {M, Box(400, RowTop(1)), 0, 0, {}}});
    // Entries 6 and 7 are individuals 7 and 8. Their lists are emptied after WithOffspring, which
    // would otherwise fill them again.
    table[6].offspring.clear();
    table[7].offspring.clear();
    auto ped = Analysed(table);
    // Contradictory links have no single right answer, so the test asks for a lower bound on the
    // status and a generation for every rank, and no more.
    EXPECT_GE(ped->PedigreeStatus, StatusConsistent);
    for (int p = 1; p <= 8; ++p) EXPECT_GE(ped->GenerationAtRank[p], 1);
}

TEST(AnalysePedigree, LineOfEightAncestorsLeavesNoGenerationsToLayOut) {
    // MakePedigree is used without the analysis so that old results can be planted in the record
    // first.
    auto ped = MakePedigree(Line(9));
    ped->GenerationCount = 6;  // left by an earlier analysis
    ped->PerGenerationCount[1] = 2;
    AnalysePedigreeData(*ped);
    EXPECT_EQ(ped->PedigreeStatus, StatusTooLargeForCalculation);
    // The analysis must clear the old counts even though it finds no generations, or a later
    // layout would work with those of another pedigree.
    EXPECT_EQ(ped->GenerationCount, 0);
    EXPECT_EQ(ped->PerGenerationCount[1], 0);
}

TEST(AnalysePedigree, ThirtyTwoIndividualsReadRowByRow) {
    PersonTable table;
    // Four rows of eight. The left edge falls from 600 to 180 within a row, so numbers and
    // positions run in opposite directions.
    for (int i = 0; i < 32; ++i)
        table.push_back({i % 2 + 1, Box(600 - 60 * (i % 8), RowTop(i / 8 + 1)), 0, 0, {}});
    auto ped = Analysed(table);
    EXPECT_EQ(ped->PedigreeStatus, StatusNoOffspring);
    for (int i = 1; i <= 32; ++i) {
        const int row = (i - 1) / 8, column = 7 - (i - 1) % 8;  // drawn right to left
        // Individual 1 is rightmost in the first row and reads 8th, individual 8 reads 1st, and
        // individual 9 reads 16th.
        EXPECT_EQ(ped->ReadingRank[i], 8 * row + column + 1) << i;
        EXPECT_EQ(ped->LayoutRow[i], row + 1) << i;
    }
}

TEST(AnalysePedigree, ACycleOfDescentIsTooLargeToCalculate) {
    // Each the parent of the other: no leaf, and lines of ancestors without end.
    auto ped = MakePedigree({{F, Box(100, 10), 0, 2, {2}}, {M, Box(200, 10), 1, 0, {1}}});
    AnalysePedigreeData(*ped);
    // Reaching this check already shows that the walk up the ancestors is bounded, as the cycle
    // itself has no end.
    EXPECT_EQ(ped->PedigreeStatus, StatusTooLargeForCalculation);
}

// ---- rows ----

TEST(ComputeReadingOrder, BottomsTwentyApartShareARowTwentyOneDoNot) {
    // Both boxes have the same size, so their bottoms differ by as much as their tops, here by 20
    // and then by 21.
    for (int distance : {20, 21}) {
        SCOPED_TRACE(distance);
        auto ped =
            MakePedigree({{F, Box(200, 10), 0, 0, {}}, {M, Box(100, 10 + distance), 0, 0, {}}});
        IndividualList order;
        ComputeReadingOrder(*ped, order);
        // In a shared row the order runs from left to right, so 2 at 100 comes before 1 at 200. In
        // separate rows the upper one, 1, comes first whatever its horizontal place.
        bool sameRow = distance == 20;
        EXPECT_EQ(ped->LayoutRow[2], sameRow ? 1 : 2);
        EXPECT_EQ(ListOf(order, 2), sameRow ? (std::vector<int>{2, 1}) : (std::vector<int>{1, 2}));
    }
}

TEST(ComputeReadingOrder, LeavesTheAnalysisOrderAlone) {
    // A founder drawn top left reads first but stands with the second generation.
    auto ped = Analysed(WithOffspring({{F, Box(150, 10), 0, 0, {}},
                                       {M, Box(250, 10), 0, 0, {}},
                                       {M, Box(200, 100), 1, 2, {}},
                                       {F, Box(50, 10), 0, 0, {}},
                                       {F, Box(150, 200), 4, 3, {}}}));
    // 4 is a founder, but mates with 3 and so stands in generation 2. Within that generation 4
    // still comes before 3.
    const std::vector<int> generationOrder{1, 2, 4, 3, 5};
    ASSERT_EQ(ListOf(ped->IndividualAtRank, 5), generationOrder);
    IndividualList reading;
    // Writes the order to the list passed in and refreshes ReadingRank. IndividualAtRank must keep
    // the generation order, which differs from the reading order here.
    ComputeReadingOrder(*ped, reading);
    EXPECT_EQ(ListOf(reading, 5), (std::vector<int>{4, 1, 2, 3, 5}));
    EXPECT_EQ(ListOf(ped->IndividualAtRank, 5), generationOrder);
    EXPECT_EQ(ped->ReadingRank[4], 1);
}

// ---- numbering ----

// The same pedigree with individual i numbered to[i].
PersonTable Renumbered(const PersonTable& table, const std::vector<int>& to) {
    // Sized in advance, because people are put in their new places in no particular order.
    PersonTable out(table.size());
    // 0 means no parent and must stay 0, so it is not looked up.
    auto map = [&](int i) { return i == 0 ? 0 : to[static_cast<std::size_t>(i)]; };
    for (std::size_t i = 1; i <= table.size(); ++i) {
        test::Person p = table[i - 1];
        p.mother = map(p.mother);
        p.father = map(p.father);
        // The offspring lists must be renumbered together with the parent slots, or the links
        // would disagree.
        for (int& c : p.offspring) c = map(c);
        // Numbers count from 1 and the vector from 0. With to = {0, 3, 1, 2}, individual 1 becomes
        // 3 and goes to out[2].
        out[static_cast<std::size_t>(map(static_cast<int>(i))) - 1] = p;
    }
    return out;
}

TEST(AnalysePedigree, ResultsDoNotDependOnTheNumbering) {
    // The fixed seed gives the same random numbers on each run, so a failure can be repeated with
    // the same library.
    std::mt19937 generator(11);
    std::vector<PersonTable> tables;
    for (int k = 1; k <= 4; ++k) tables.push_back(test::StoredTable(k));
    for (const auto& c : StatusCases()) tables.push_back(c.table);
    for (const auto& table : tables) {
        auto original = Analysed(table);
        const int n = original->IndividualCount;
        for (int round = 0; round < 5; ++round) {
            // One element more than there are people, so that old numbers can be used directly as
            // subscripts.
            std::vector<int> to(static_cast<std::size_t>(n) + 1);
            std::iota(to.begin(), to.end(), 0);
            // Starts at the second element to keep 0 mapped to 0.
            std::shuffle(to.begin() + 1, to.end(), generator);
            auto ped = Analysed(Renumbered(table, to));
            // Turns an old number into the new one.
            auto at = [&](int i) { return to[static_cast<std::size_t>(i)]; };
            ASSERT_EQ(ped->PedigreeStatus, original->PedigreeStatus) << "n = " << n;
            // A lone individual is compared by status alone.
            if (n < 2) continue;
            EXPECT_EQ(ped->GenerationCount, original->GenerationCount);
            EXPECT_EQ(ped->PerGenerationCount, original->PerGenerationCount);
            EXPECT_EQ(ped->GenerationsConsistent, original->GenerationsConsistent);
            for (int p = 1; p <= n; ++p) {
                // A rank is a position and is the same on both sides, but the individual standing
                // there must be translated.
                EXPECT_EQ(ped->IndividualAtRank[p], at(original->IndividualAtRank[p]));
                EXPECT_EQ(ped->GenerationAtRank[p], original->GenerationAtRank[p]);
            }
            for (int i = 1; i <= n; ++i) {
                // Here the subscript is the individual, so it is translated, while the rank found
                // must be equal.
                EXPECT_EQ(ped->ReadingRank[at(i)], original->ReadingRank[i]);
                for (int j = 1; j <= n; ++j)
                    EXPECT_EQ(ped->DoubleLineMatrix[at(i)][at(j)],
                              original->DoubleLineMatrix[i][j]);
            }
        }
    }
}

// ---- studies and set counts ----

TEST(StudiesPossible, OnlyForTwoOrMoreIndividualsWithoutTooLongALine) {
    EXPECT_FALSE(StudiesPossible(StatusNotAnalysed));
    EXPECT_FALSE(StudiesPossible(StatusAtMostOne));
    // Relies on the status constants being consecutive numbers in this order. A new status between
    // these two would be expected to allow studies as well.
    for (int status = StatusNoOffspring; status <= StatusTooLargeForSimulation; ++status)
        EXPECT_TRUE(StudiesPossible(status)) << status;
    EXPECT_FALSE(StudiesPossible(StatusTooLargeForCalculation));
}

TEST(CountPedigreeGeneSets, FounderInheritedAndEmptySets) {
    // 1 founder, 2 with a known mother only, 3 with both parents known.
    auto ped = MakePedigree(WithOffspring(
        {{F, Box(0, 10), 0, 0, {}}, {M, Box(100, 10), 1, 0, {}}, {F, Box(200, 10), 1, 2, {}}}));
    // The first subscript is the individual, the second the set: 1 from the mother, 2 from the
    // father.
    Array1<Array1<byte, 2>, MaxIndividuals> present{};
    present[1][1] = present[1][2] = 1;  // two founder sets
    // The mother of 2 is known and the father is not, so set 1 counts as inherited and set 2 as a
    // founder set.
    present[2][1] = present[2][2] = 1;  // one inherited, one founder
    present[3][1] = 1;                  // one inherited, one empty
    present[4][1] = 1;                  // beyond the count: not counted
    GeneSetCounts counts = CountPedigreeGeneSets(*ped, present);
    // 2 + 1 founder sets, 1 + 1 inherited ones and 1 empty add up to 6, two for each of the three
    // individuals.
    EXPECT_EQ(counts.founder, 3);
    EXPECT_EQ(counts.inherited, 2);
    EXPECT_EQ(counts.empty, 1);
}

}  // namespace
}  // namespace tvl
