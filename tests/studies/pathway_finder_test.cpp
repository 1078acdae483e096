// Pathway finder: ancestor lines, pathways of pairs and closed pathways, in the order found.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/studies/calculation_fixture.h"

using namespace tvl;
using namespace tvl::testing;
using Strings = std::vector<std::string>;

namespace {

// Turns round whole numbers, not characters: "11-9-10" becomes "10-9-11". The dash added to the
// input closes the last number, which would otherwise be lost.
std::string Reversed(const std::string& pathway) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : pathway + "-") {
        if (c == '-')
            parts.push_back(part), part.clear();
        else
            part += c;
    }
    std::string text;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        text += (it == parts.rbegin() ? "" : "-") + *it;
    return text;
}

// Slot 0 holds the individual the line starts from and is written unconditionally. The first 0
// after it ends the line.
std::string WrittenLine(const IndexedArray<byte, 0, 8>& line) {
    std::string text = std::to_string(line[0]);
    for (int k = 1; k <= 8 && line[k] != 0; ++k) text += "-" + std::to_string(line[k]);
    return text;
}

}  // namespace

// The first index is the member of the pair: 1 for individual 7, 2 for 5. Three steps with two
// parents each give eight choices for 7, but founders 8 and 9 are reached after two steps, so the
// last choice changes nothing there and two repeats drop out, leaving six. For 5, four choices
// shrink to three in the same way.
TEST(AncestorLines, FemaleChoicesFirstLastStepFastestRepeatsDropped) {
    Calculation calc(FirstCousinPedigree());
    calc.FindPair(7, 5);
    const auto& t = calc.Tables();
    ASSERT_EQ(t.AncestorDepth[1], 3);
    ASSERT_EQ(t.AncestorLineCount[1], 6);
    Strings lines;
    for (int k = 1; k <= t.AncestorLineCount[1]; ++k)
        lines.push_back(WrittenLine(t.AncestorLines[1][k]));
    EXPECT_EQ(lines, (Strings{"7-5-8", "7-5-3-1", "7-5-3-2", "7-6-4-1", "7-6-4-2", "7-6-9"}));
    EXPECT_EQ(t.AncestorLineCount[2], 3);
    EXPECT_EQ(t.AncestorDepth[2], 2);
}

// Individual 4 has only a mother: the line that stops there is a line of its own.
PedigreeData OneParentMissing() {
    return MakePedigree({{F, 0, 0}, {M, 0, 0}, {F, 1, 2}, {F, 1, 0}, {M, 4, 2}, {F, 4, 2}});
}

TEST(AncestorLines, LineStoppingOnOneEmptySlotIsKept) {
    Calculation calc(OneParentMissing());
    calc.FindPair(5, 4);
    const auto& t = calc.Tables();
    Strings lines;
    for (int k = 1; k <= t.AncestorLineCount[1]; ++k)
        lines.push_back(WrittenLine(t.AncestorLines[1][k]));
    // Mother 4 gives 5-4-1 through her own mother and 5-4 through her empty father slot. Founder 2
    // has both slots empty, and those two choices give the same line, kept once.
    EXPECT_EQ(lines, (Strings{"5-4-1", "5-4", "5-2"}));
    EXPECT_EQ(t.AncestorLineCount[2], 2);
}

namespace {

// The pedigree is held as a function, so each run of the test builds its own copy. The pathways
// are listed in the order the finder gives them.
struct PairPathwayCase {
    const char* name;
    PedigreeData (*pedigree)();
    int first, second;
    Strings pathways;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const PairPathwayCase& c, std::ostream* os) {
    *os << c.name;
}

class PairPathways : public ::testing::TestWithParam<PairPathwayCase> {};

}  // namespace

TEST_P(PairPathways, FoundInOrderAndReversedWhenSwapped) {
    const PairPathwayCase& c = GetParam();
    Calculation calc(c.pedigree());
    calc.FindPair(c.first, c.second);
    EXPECT_EQ(calc.PathwayList(), c.pathways);
    EXPECT_EQ(calc.Tables().cnumpaths, static_cast<int>(c.pathways.size()));

    // Searching from the other end may find the pathways in a different order, so after each is
    // turned round both lists are sorted and compared as sets.
    calc.FindPair(c.second, c.first);
    Strings swapped = calc.PathwayList();
    for (auto& p : swapped) p = Reversed(p);
    std::sort(swapped.begin(), swapped.end());
    Strings expected = c.pathways;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(swapped, expected);
}

// In the one-parent pedigree, 4 and 5 both have lines that run into empty slots, yet the sole
// pathway is 4-5: a shared 0 is no shared ancestor. A selfing parent fills two slots but still
// gives one pathway, 3-2-1. The function at the end supplies the test names, which must be unique.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PairPathways,
    ::testing::Values(
        PairPathwayCase{"FullSibs", FirstCousinPedigree, 3, 4, {"3-1-4", "3-2-4"}},
        PairPathwayCase{
            "CousinAndItsChild", FirstCousinPedigree, 5, 7, {"5-7", "5-3-1-4-6-7", "5-3-2-4-6-7"}},
        PairPathwayCase{"ParentAndOffspring", FirstCousinPedigree, 1, 3, {"1-3"}},
        PairPathwayCase{"OffspringAndParent", FirstCousinPedigree, 3, 1, {"3-1"}},
        PairPathwayCase{"GrandchildAndGrandparent", FirstCousinPedigree, 5, 2, {"5-3-2"}},
        PairPathwayCase{"UnrelatedFounders", FirstCousinPedigree, 8, 9, {}},
        PairPathwayCase{"MarriedInAndCousin", FirstCousinPedigree, 8, 6, {}},
        PairPathwayCase{"SelfedChildAndParent", SelfingPedigree, 3, 1, {"3-2-1"}},
        PairPathwayCase{"LineStoppingOnEmptySlot", OneParentMissing, 4, 5, {"4-5"}},
        PairPathwayCase{"SibsThroughOneParentMother", OneParentMissing, 5, 6, {"5-4-6", "5-2-6"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PairPathwayCounts, SibMatingCountsAndDistinctMembers) {
    Calculation calc(SibMatingPedigree());
    // Sibs have two pathways straight through their parents, plus two for each pathway joining
    // those parents. From the first sibs on this gives 2, 6, 14 and then 30 for 9 and 10.
    // Individual 11 reaches 9 directly or through 10 along any of those 30, hence 31.
    for (auto [a, b, count] : {std::tuple{11, 9, 31}, {11, 10, 31}, {9, 10, 30}, {9, 11, 31}}) {
        calc.FindPair(a, b);
        EXPECT_EQ(calc.Tables().cnumpaths, count) << a << "," << b;
        Strings list = calc.PathwayList();
        std::sort(list.begin(), list.end());
        // Sorting puts equal pathways side by side, so finding no equal neighbours proves that no
        // pathway is listed twice.
        EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
    }
}

TEST(ClosedPathways, FirstCousinChildThroughFemaleGrandparentFirst) {
    Calculation calc(FirstCousinPedigree());
    calc.FindClosed(7);
    EXPECT_EQ(calc.PathwayList(), (Strings{"7-5-3-1-4-6-7", "7-5-3-2-4-6-7"}));
    for (int n = 1; n <= 2; ++n) {
        // The ancestor's position counts steps from the start: in 7-5-3-1-4-6-7 individual 1 is
        // the fourth member, three steps along.
        EXPECT_EQ(calc.Tables().PathwayAncestorPos[n], 3);
        // Comparing with n works here because pathway 1 turns at individual 1 and pathway 2 at
        // individual 2.
        EXPECT_EQ(calc.Tables().PathwayAncestor[n], n);
    }
    calc.FindClosed(5);  // parents 3 and 8 share no ancestor
    EXPECT_EQ(calc.Tables().cnumpaths, 0);
}

TEST(ClosedPathways, SelfedIndividualHasOneShortPathway) {
    Calculation calc(SelfingPedigree());
    // Both parent slots of x hold x - 1, yet the two ways round give the same text, such as 3-2-3,
    // and it is listed once.
    for (int x = 2; x <= 6; ++x) {
        calc.FindClosed(x);
        EXPECT_EQ(calc.PathwayList(), Strings{std::to_string(x) + "-" + std::to_string(x - 1) +
                                              "-" + std::to_string(x)});
        EXPECT_EQ(calc.Tables().PathwayAncestor[1], x - 1);
        EXPECT_EQ(calc.Tables().PathwayAncestorPos[1], 1);
    }
}

TEST(ClosedPathways, SibMatingLastIndividualHas30) {
    Calculation calc(SibMatingPedigree());
    calc.FindClosed(11);
    EXPECT_EQ(calc.Tables().cnumpaths, 30);
    // Each of the 30 pathways joining parents 9 and 10 is closed by 11 at both ends, and all of
    // them leave through the mother, 9.
    for (const auto& p : calc.PathwayList()) EXPECT_EQ(p.substr(0, 5), "11-9-");
}

TEST(PathwayTables, ClearEmptiesComputedAndTracedListsAndTheSelection) {
    Calculation calc(FirstCousinPedigree());
    calc.FindPair(5, 7);
    auto& t = calc.Tables();
    t.numpaths = 1;
    t.TracedLength[1] = 2;
    t.TracedPathways[1][1] = 5;
    t.CurrentPathLength = 3;
    t.PathRowSelected = 1;
    t.PathwayAncestor[1] = 9;
    ClearPathwayTables(t);
    EXPECT_EQ(t.cnumpaths, 0);
    EXPECT_EQ(t.numpaths, 0);
    EXPECT_EQ(t.PathwayLength[1], 0);
    EXPECT_EQ(t.ComputedPathways[2], Pathway{});
    EXPECT_EQ(t.TracedPathways[1], Pathway{});
    EXPECT_EQ(t.TracedLength[1], 0);
    EXPECT_EQ(t.CurrentPathLength, 0);
    EXPECT_EQ(t.PathRowSelected, 0);
    // Clearing leaves this entry alone, so PathwayAncestor can hold old values while cnumpaths is
    // 0 and has to be read with the count.
    EXPECT_EQ(t.PathwayAncestor[1], 9);
    // The next search is not confused by pathways found before the clearing.
    calc.FindPair(5, 7);
    EXPECT_EQ(calc.PathwayList(), (Strings{"5-7", "5-3-1-4-6-7", "5-3-2-4-6-7"}));
}

TEST(PathwayTables, PairWithMoreThan256PathwaysKeepsTheTrueCountAndFirst256) {
    Calculation calc(DensePedigree());
    calc.FindPair(30, 31);
    const auto& t = calc.Tables();
    ASSERT_GT(t.cnumpaths, MaxPathways);
    // AllPathways keeps the whole list, while the fixed tables hold just its first MaxPathways
    // entries. Code that loops to cnumpaths over the fixed tables would therefore run past them.
    EXPECT_EQ(t.AllPathways.Count, t.cnumpaths);
    for (int n = 1; n <= MaxPathways; ++n) {
        EXPECT_EQ(t.ComputedPathways[n], t.AllPathways.Items[n].Members);
        EXPECT_EQ(t.PathwayLength[n], t.AllPathways.Items[n].Length);
    }
}

// Every pair of the dense pedigree: a search stopped past 30 pathways finds exactly what
// the full search finds up to 30, and past that the first 31 of them and no more.
TEST(PathwayTables, SearchStoppedPastALimitKeepsTheVerdictAndTheFirstPathways) {
    Calculation calc(DensePedigree());
    int refused = 0, kept = 0;
    for (int p = 1; p <= 32; ++p) {
        for (int q = p + 1; q <= 32; ++q) {
            SCOPED_TRACE(std::to_string(p) + " and " + std::to_string(q));
            calc.FindPair(p, q);
            const int count = calc.Tables().cnumpaths;
            // The count and the list are copied before the limited search, which writes its
            // results into the same tables.
            const auto full = calc.PathwayList();
            // Uses the pair that FindPair has just set in the study. One pathway past the limit is
            // enough to show that the limit is passed, so the search ends with 31.
            FindDescentPathways(calc.Pedigree(), calc.Study(), calc.Tables(), 30);
            if (count <= 30) {
                EXPECT_EQ(calc.Tables().cnumpaths, count);
                EXPECT_EQ(calc.PathwayList(), full);
                if (count > 0) ++kept;
            } else {
                EXPECT_EQ(calc.Tables().cnumpaths, 31);
                EXPECT_EQ(calc.Tables().AllPathways.Count, 31);
                EXPECT_EQ(calc.PathwayList(), Strings(full.begin(), full.begin() + 31));
                ++refused;
            }
        }
    }
    // Shows that both branches were reached; without pairs on each side of the limit the loop
    // could pass while checking only one outcome.
    EXPECT_GT(refused, 0);
    EXPECT_GT(kept, 0);
}

// An individual number of 0 means none is chosen. One missing member is enough to leave a pair
// without pathways, even though 3 has ancestors.
TEST(PathwayTables, NoChosenIndividualFindsNothing) {
    Calculation calc(FirstCousinPedigree());
    calc.FindPair(0, 3);
    EXPECT_EQ(calc.Tables().AncestorLineCount[1], 0);
    EXPECT_EQ(calc.Tables().cnumpaths, 0);
    calc.FindClosed(0);
    EXPECT_EQ(calc.Tables().cnumpaths, 0);
}
