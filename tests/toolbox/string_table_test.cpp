// The text-id map and item fetching, on the program's table and on small injected tables.
#include "toolbox/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace tvl;

namespace {

struct PairText {
    std::int32_t group;
    std::int32_t index;
    const char* text;
};

// Exact bytes, blanks included; "" for the pairs that are absent and read empty.
const PairText kExactTexts[] = {
    {190, 1, "This program will help you to understand two related concepts:"},
    {190, 11, ""},
    {201, 12, " Use coancestry coefficient"},
    {250, 1, " Click on a chromosome to change colour"},
    {250, 2, " Revert to original colours"},
    {251, 3, ""},
    {251, 4, "Measuring inbreeding"},
    {299, 5, "-"},
    {300, 4, "-"},
    {301, 12, "One set of genes needs to be  inherited in this case"},
    {301, 18, "Sorry - no relationships involving haploid males "},
    {302, 7, "No inbreeding is possible in haploid males "},
    {303, 6, "Sorry.  Not a valid pedigree file."},
    {311, 7, "s"},
    {311, 8, ""},
    {311, 9, ""},
    {311, 10, ""},
    {311, 11, "The use of"},
    {312, 19, "Good!    Inbreeding coefficient is"},
    {312, 23,
     "Trace out a closed pathway.  Start by clicking on one of the chosen individuals, hold "
     "down the mouse button, and trace along the pathway to the other."},
    {312, 35,
     "Unfortunately you have chosen two unrelated individuals.  Try again.    Click on the "
     "first individual."},
    {314, 9,
     "Note that the 'Add female' tool is currently highlighted.  You must first click on this "
     "to unhighlight it. "},
    {314, 14,
     "Click on whichever individual you wish to delete.  A red square will show that it is "
     "selected.  Click on 'Cut individual' from the Edit menu."},
    {314, 15,
     "Click on both the parent and offspring which define the descent line you wish to "
     "delete.  Click on 'Cut descent line' from the Edit menu."},
    {331, 5, "Good!  Click the button below to see just the identical segments. "},
    {331, 6, "Good!  "},
    {331, 10,
     "Sorry - incorrect.  Computer's answers are shown in red.  Identical segments in the two "
     "individuals are shown."},
    {331, 13, "Note that founding individuals are assumed to be unrelated to all others "},
    {332, 10,
     "Sorry - incorrect.  Computer's answers are shown in red.  Identical segments in the "
     "study individual are shown."},
    {375, 3, " The frequency of homozygotes is always lowered by inbreeding"},
    {375, 5, " Raising or lowering depends on the amount of inbreeding"},
    {400, 2, "401"},
    {400, 6, "0"},
    {419, 9, "10"},
    {419, 10, "9"},
    {900, 1, "Start by dragging any chromosomes from parent to offspring"},
    {994, 2, "Sorry.  No more individuals possible."},
};

// Besides the bytes, checks that id 0 goes with the empty text and with nothing else, so a caller
// can tell an absent pair by either.
TEST(StringTable, ItemsReadExactlyAsStored) {
    for (const auto& p : kExactTexts) {
        SCOPED_TRACE(std::to_string(p.group) + "/" + std::to_string(p.index));
        EXPECT_EQ(GetIndString(p.group, p.index), p.text);
        EXPECT_EQ(StringIdOf(p.group, p.index) == 0, std::string(p.text).empty());
    }
}

// An item added or removed shifts the ids of all later ones, and the pairs at the edges of the
// group ranges show it. From 616 to 678 there are 62 items in group 800, one for each of the
// groups 801 to 862.
TEST(StringTable, BoundaryIdsLockTheNumbering) {
    const std::pair<std::pair<int, int>, int> kIds[] = {
        {{190, 1}, 1},   {{376, 3}, 283}, {{400, 1}, 284}, {{437, 10}, 615}, {{800, 1}, 616},
        {{801, 1}, 678}, {{862, 1}, 932}, {{900, 1}, 972}, {{994, 2}, 974},
    };
    for (const auto& [pair, id] : kIds) {
        EXPECT_EQ(StringIdOf(pair.first, pair.second), id) << pair.first << "/" << pair.second;
    }
    EXPECT_EQ(StrCount(), 974);
}

// Covers groups before, after and between the stored ones, indexes past the end of a group, holes
// such as 190/11, and the integer limits, where arithmetic on group or index could overflow.
TEST(StringTable, AbsentPairsGiveIdZeroAndTheEmptyText) {
    const std::pair<int, int> kAbsent[] = {
        {189, 1},       {995, 1},       {200, 1},  {201, 28}, {301, 0},     {301, -1},
        {994, 3},       {190, 11},      {251, 3},  {0, 0},    {INT_MIN, 1}, {INT_MAX, 1},
        {190, INT_MIN}, {190, INT_MAX}, {800, 63}, {436, 11},
    };
    for (const auto& [group, index] : kAbsent) {
        SCOPED_TRACE(std::to_string(group) + "/" + std::to_string(index));
        EXPECT_EQ(StringIdOf(group, index), 0);
        EXPECT_EQ(GetIndString(group, index), "");
    }
    // A text looked up by an id outside 1 to N is empty, whereas StrGroup and StrIndex abort on
    // such an id.
    EXPECT_EQ(TextOfId(0), "");
    EXPECT_EQ(TextOfId(StrCount() + 1), "");
    EXPECT_EQ(TextOfId(-5), "");
}

// Every id maps back to itself, and a sweep finds exactly the stored pairs.
TEST(StringTable, IdsRunOneToNWithoutHolesAndEveryPairIsFound) {
    std::set<std::pair<int, int>> stored;
    for (int k = 1; k <= StrCount(); ++k) {
        // An assertion, so the first bad id ends the test instead of repeating the failure for the
        // ids after it.
        ASSERT_EQ(StringIdOf(StrGroup(k), StrIndex(k)), k);
        if (k > 1) {
            // Strictly rising pairs of group and index rule out duplicates as well as disorder;
            // the first id has no predecessor to compare with.
            ASSERT_LT(std::make_pair(StrGroup(k - 1), StrIndex(k - 1)),
                      std::make_pair(StrGroup(k), StrIndex(k)));
        }
        const std::string text = GetIndString(StrGroup(k), StrIndex(k));
        ASSERT_FALSE(text.empty()) << k;
        // Ids count from 1 and the table from 0, hence k - 1.
        ASSERT_EQ(text, ProgramStringTable()[k - 1].text) << k;  // the longest ones too
        ASSERT_LE(text.size(), kStr255Length) << k;
        stored.insert({StrGroup(k), StrIndex(k)});
    }
    // Goes beyond the stored groups on both sides and includes indexes -1 and 0, so a search that
    // returned a neighbour for an absent pair would be caught.
    for (int group = 0; group <= 1000; ++group) {
        for (int index = -1; index <= 60; ++index) {
            bool present = stored.count({group, index}) > 0;
            ASSERT_EQ(StringIdOf(group, index) != 0, present) << group << "/" << index;
        }
    }
}

// The statement runs in a child process that must die with the given message. 0 and 975 are the
// nearest ids outside the range.
TEST(StringTable, BadIdOfTheParallelTablesAborts) {
    EXPECT_DEATH(StrGroup(0), "index 0 outside 1..974");
    EXPECT_DEATH(StrIndex(975), "index 975 outside 1..974");
}

// Small tables: the search must stay inside 1..N and the walk must not stop at a neighbour.
TEST(StringTable, InjectedTables) {
    // Longer than a 255 character string can hold, to show that fetching cuts the text and does
    // not fail.
    const std::string longText(300, 'x');
    const StrEntry kSmall[] = {
        {5, 2, "a"}, {5, 3, "b"}, {7, 1, "c"}, {7, 3, "d"}, {9, 3, longText},
    };
    // The pairs with id 0 each have a near miss in the table: 7/2 falls between two indexes of its
    // group, and 6/3 between two groups that both have an index 3. 4/2 and 10/3 lie beyond the two
    // ends.
    const std::pair<std::pair<int, int>, int> kIds[] = {
        {{5, 2}, 1}, {{5, 3}, 2}, {{7, 1}, 3}, {{7, 3}, 4},  {{9, 3}, 5}, {{7, 2}, 0},
        {{5, 1}, 0}, {{6, 3}, 0}, {{4, 2}, 0}, {{10, 3}, 0}, {{9, 4}, 0},
    };
    for (const auto& [pair, id] : kIds) {
        EXPECT_EQ(StringIdOf(pair.first, pair.second, kSmall), id)
            << pair.first << "/" << pair.second;
    }
    EXPECT_EQ(GetIndString(9, 3, kSmall), std::string(255, 'x'));

    const StrEntry kOne[] = {{3, 1, "only"}};
    EXPECT_EQ(FindStrGroupPosition(1, kOne), 1);
    // The position search gives a place inside the table even when the group is absent, here 1 for
    // groups 1 and 4 although the sole entry is of group 3. Its caller must therefore compare the
    // group itself.
    EXPECT_EQ(FindStrGroupPosition(4, kOne), 1);
    EXPECT_EQ(GetIndString(3, 1, kOne), "only");
    EXPECT_EQ(StringIdOf(3, 2, kOne), 0);

    // An empty table has no valid position, so the search gives 0 and the lookups built on it must
    // not read an entry.
    EXPECT_EQ(FindStrGroupPosition(3, {}), 0);
    EXPECT_EQ(StringIdOf(3, 1, {}), 0);
    EXPECT_EQ(GetIndString(3, 1, {}), "");
}

// ---- the stored pedigrees ----

struct StoredIndividual {
    int sex;
    int box[4];
    int parents[2];
    std::vector<int> offspring;
};

// Decodes one list: item 1 is the sex, 2 to 5 the box, 6 and 7 the parents, 8 the number of
// offspring, and the offspring follow from 9. List 419 has 10 and 9 in items 9 and 10, so its
// offspring are {10, 9}, in stored order.
StoredIndividual ReadIndividual(int list) {
    // An absent item reads as empty text, on which stoi throws, so a list that is too short fails
    // the test instead of giving zeros.
    auto number = [&](int index) { return std::stoi(GetIndString(list, index)); };
    StoredIndividual s{
        number(1), {number(2), number(3), number(4), number(5)}, {number(6), number(7)}, {}};
    for (int j = 1; j <= number(8); ++j) s.offspring.push_back(number(8 + j));
    return s;
}

// List 400 is the directory: item 1 is the number of pedigrees and items 2 to 5 name their header
// lists. Item 1 of a header is the number of individuals, and individual i is in list header + i.
// Header 401 with 9 individuals takes lists 402 to 410, so the next header is 411.
TEST(StoredPedigrees, DirectoryAndExampleIndividuals) {
    EXPECT_EQ(GetIndString(400, 1), "4");
    const int kHeaders[] = {401, 411, 423, 431};
    const int kCounts[] = {9, 11, 7, 6};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(GetIndString(400, k + 2), std::to_string(kHeaders[k]));
        EXPECT_EQ(GetIndString(kHeaders[k], 1), std::to_string(kCounts[k]));
    }
    // List 432 is individual 1 of header 431.
    StoredIndividual selfing1 = ReadIndividual(432);
    EXPECT_EQ(selfing1.sex, 1);
    EXPECT_EQ(std::vector<int>(selfing1.box, selfing1.box + 4),
              (std::vector<int>{303, 12, 335, 44}));
    // The same child is listed twice, and reading must keep the duplicate.
    EXPECT_EQ(selfing1.offspring, (std::vector<int>{2, 2}));
    EXPECT_EQ(ReadIndividual(419).offspring, (std::vector<int>{10, 9}));
    EXPECT_EQ(ReadIndividual(424).offspring, (std::vector<int>{2, 3, 4, 5}));
    // List 407 is individual 6 of header 401; its parents 4 and 9 are numbers within that
    // pedigree, not list numbers.
    StoredIndividual cousin6 = ReadIndividual(407);
    EXPECT_EQ(std::vector<int>(cousin6.box, cousin6.box + 4),
              (std::vector<int>{419, 188, 451, 220}));
    EXPECT_EQ(cousin6.parents[0], 4);
    EXPECT_EQ(cousin6.parents[1], 9);
}

// Parents and offspring lists agree in every stored pedigree, and every box is 32 x 32.
TEST(StoredPedigrees, ParentsAndOffspringAgree) {
    // Follows the links in both directions: each named parent must list this individual, and each
    // listed child must name it as one of its parents.
    for (int header : {401, 411, 423, 431}) {
        const int n = std::stoi(GetIndString(header, 1));
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE("list " + std::to_string(header + i));
            StoredIndividual s = ReadIndividual(header + i);
            EXPECT_TRUE(s.sex == 1 || s.sex == 2);
            EXPECT_EQ(s.box[2] - s.box[0], 32);
            EXPECT_EQ(s.box[3] - s.box[1], 32);
            for (int parent : s.parents) {
                // 0 stands for no parent. Looking it up would read the header list itself as an
                // individual.
                if (parent == 0) continue;
                auto siblings = ReadIndividual(header + parent).offspring;
                EXPECT_NE(std::find(siblings.begin(), siblings.end(), i), siblings.end());
            }
            for (int child : s.offspring) {
                // The range is asserted before the child is read, because a number past n would
                // lead into another pedigree: child 10 under header 401 would read list 411, which
                // is a header.
                ASSERT_GE(child, 1);
                ASSERT_LE(child, n);
                StoredIndividual offspring = ReadIndividual(header + child);
                // The individual may be in either parent place; the test does not tie the place to
                // the sex.
                EXPECT_TRUE(offspring.parents[0] == i || offspring.parents[1] == i);
            }
        }
    }
}

}  // namespace
