// Row texts of the path list and the comparison of traced pathways with the finder's.
#include "studies/path_list_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/studies/calculation_fixture.h"

namespace tvl::testing {
namespace {

// Members go into positions 1 upwards, since ++k runs before the store. Slot 0 and the slots past
// the last member stay 0, so two pathways built from the same members are equal as whole arrays.
Pathway PathwayOf(std::initializer_list<int> members) {
    Pathway p{};
    int k = 0;
    for (int m : members) p[++k] = static_cast<byte>(m);
    return p;
}

// Reading ranks from a reading order: the individual at rank r gets rank r.
ReadingRanks RanksOf(std::initializer_list<int> order) {
    // An individual left out of the order keeps rank 0, which PathwayLetter writes as a question
    // mark.
    ReadingRanks ranks{};
    int r = 0;
    for (int i : order) ranks[i] = ++r;
    return ranks;
}

// Individual 8 is third in this order and so reads as C, which moves 3 to D, 4 to E, 5 to G, 6 to
// H and 7 to I. The expected texts below rest on these letters.
const ReadingRanks kCousinRanks = RanksOf({1, 2, 8, 3, 4, 9, 5, 6, 7});

TEST(PathwayLetter, RanksAboveTheLabelledOnesReadAsQuestionMarks) {
    // The letters stop at Y for rank 25, so rank 26 is already a question mark and Z is not used.
    const std::pair<int, char> cases[] = {{1, 'A'},  {2, 'B'},  {25, 'Y'}, {26, '?'},
                                          {27, '?'}, {32, '?'}, {0, '?'}};
    for (auto [rank, letter] : cases) EXPECT_EQ(PathwayLetter(rank), letter) << rank;
}

TEST(PathwayRowText, TwoCharactersPerPositionClosedRowsLeaveOutEndsAndParents) {
    // With seven positions, the closed row blanks positions 1, 2, 6 and 7, which are four
    // characters on each side of "D A E ". The header writes just those four and puts dots at the
    // positions the row fills.
    const Pathway closed = PathwayOf({7, 5, 3, 1, 4, 6, 7});
    EXPECT_EQ(PathwayRowText(closed, 7, true, kCousinRanks), "    D A E     ");
    EXPECT_EQ(PathListHeaderText(closed, 7, kCousinRanks), "I G . . . H I ");
    EXPECT_EQ(PathwayRowText(PathwayOf({3, 1, 4}), 3, false, kCousinRanks), "D A E ");
    EXPECT_EQ(PathwayRowText(PathwayOf({5, 3}), 2, false, kCousinRanks), "G D ");
}

TEST(PathwayRowText, IndividualsRankedPast25AreWrittenAsQuestionMarks) {
    ReadingRanks ranks{};
    for (int i = 1; i <= 27; ++i) ranks[i] = i;
    EXPECT_EQ(PathwayRowText(PathwayOf({26, 3, 27}), 3, false, ranks), "? C ? ");
    // Member 2 is in the middle of the five positions, so it becomes a dot although its rank has a
    // letter.
    EXPECT_EQ(PathListHeaderText(PathwayOf({27, 26, 2, 25, 27}), 5, ranks), "? ? . Y ? ");
}

TEST(PathwayRowText, FifteenPositionsGiveThirtyCharacters) {
    ReadingRanks ranks{};
    for (int i = 1; i <= 15; ++i) ranks[i] = i;
    Pathway p{};
    for (int k = 1; k <= 15; ++k) p[k] = static_cast<byte>(k);
    EXPECT_EQ(PathwayRowText(p, 15, false, ranks), "A B C D E F G H I J K L M N O ");
}

// The finder has to run on calc before Missing is called, because Missing compares the traced list
// with whatever pathways the tables hold at that moment.
class MissingPathways : public ::testing::Test {
  protected:
    // Stores the members just as given, with no check for direction, repeats or correctness, so a
    // test decides which way round a pathway lies in the table.
    void Trace(std::initializer_list<int> members) {
        PathwayTables& t = calc.Tables();
        ++t.numpaths;
        t.TracedPathways[t.numpaths] = PathwayOf(members);
        t.TracedLength[t.numpaths] = static_cast<byte>(members.size());
    }
    // The direction is worked out again on each call from the pathways traced so far, then handed
    // to the comparison. The numbers come back in ascending order.
    std::vector<int> Missing(bool inbreeding) {
        PathwayTables& t = calc.Tables();
        FindMissingPathways(t, TracedPathwaysReversed(t, inbreeding));
        std::vector<int> missing;
        for (int n = 1; n <= t.cnumpaths; ++n)
            if (t.PathwayMissing[n] == 1) missing.push_back(n);
        return missing;
    }
    Calculation calc{FirstCousinPedigree()};
};

TEST_F(MissingPathways, BeforeAnyTraceEveryPathwayIsMissingAndTheOrderIsReversed) {
    calc.FindClosed(7);
    ASSERT_EQ(calc.PathwayList(), (std::vector<std::string>{"7-5-3-1-4-6-7", "7-5-3-2-4-6-7"}));
    EXPECT_TRUE(TracedPathwaysReversed(calc.Tables(), true));
    EXPECT_EQ(Missing(true), (std::vector<int>{1, 2}));
    EXPECT_EQ(FirstMissingPathway(calc.Tables()), 1);
}

TEST_F(MissingPathways, ClosedPathwaysTracedInTheFindersDirection) {
    calc.FindClosed(7);
    Trace({7, 5, 3, 2, 4, 6, 7});
    EXPECT_FALSE(TracedPathwaysReversed(calc.Tables(), true));
    EXPECT_EQ(Missing(true), (std::vector<int>{1}));
    Trace({7, 5, 3, 1, 4, 6, 7});
    EXPECT_EQ(Missing(true), std::vector<int>{});
    EXPECT_EQ(FirstMissingPathway(calc.Tables()), 0);
}

TEST_F(MissingPathways, ClosedPathwaysTracedTheOtherWayRoundAreComparedBackwards) {
    calc.FindClosed(7);
    // Read backwards this is 7-5-3-1-4-6-7, the finder's first pathway, so only number 2 is left.
    // Both directions start and end at 7, so the ends alone cannot tell them apart.
    Trace({7, 6, 4, 1, 3, 5, 7});
    EXPECT_TRUE(TracedPathwaysReversed(calc.Tables(), true));
    EXPECT_EQ(Missing(true), (std::vector<int>{2}));
    Trace({7, 6, 4, 2, 3, 5, 7});
    EXPECT_EQ(Missing(true), std::vector<int>{});
}

TEST_F(MissingPathways, PairPathwaysTracedFromTheOtherMember) {
    calc.FindPair(5, 6);
    ASSERT_EQ(calc.Tables().cnumpaths, 2);
    Trace({6, 4, 2, 3, 5});
    EXPECT_TRUE(TracedPathwaysReversed(calc.Tables(), false));
    EXPECT_EQ(Missing(false), (std::vector<int>{1}));
    // A pathway of another length never matches, whatever its start.
    Trace({6, 4, 1});
    EXPECT_EQ(Missing(false), (std::vector<int>{1}));
}

TEST(MissingPathwaysBeyondTheTables, OnlyTheStoredPathwaysAreMarked) {
    auto tables = std::make_unique<PathwayTables>();
    // The count may exceed the number of pathways stored, so a loop running to cnumpaths here
    // would pass MaxPathways by 44 entries.
    tables->cnumpaths = MaxPathways + 44;
    for (int n = 1; n <= MaxPathways; ++n) tables->PathwayLength[n] = 2;
    FindMissingPathways(*tables, false);
    EXPECT_EQ(tables->PathwayMissing[MaxPathways], 1);
    EXPECT_EQ(FirstMissingPathway(*tables), 1);
}

}  // namespace
}  // namespace tvl::testing
