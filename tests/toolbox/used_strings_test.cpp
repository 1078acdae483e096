// Every string-list pair and TEXT id that the program's code uses resolves to stored content.
// Whoever adds a use of the string table adds its pair or TEXT id here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "toolbox/string_table.h"
#include "toolbox/text_resources.h"

using namespace tvl;

namespace {

struct UsedPair {
    int group;
    int index;
    const char* usedBy;
};

const UsedPair kUsedPairs[] = {
    {299, 1, "pedigree chooser, simulation list"},
    {299, 2, "pedigree chooser, simulation list"},
    {299, 3, "pedigree chooser, simulation list"},
    {299, 4, "pedigree chooser, simulation list"},
    {299, 5, "pedigree chooser, simulation list"},
    {299, 6, "pedigree chooser, simulation list"},
    {300, 1, "pedigree chooser, calculation list"},
    {300, 2, "pedigree chooser, calculation list"},
    {300, 3, "pedigree chooser, calculation list"},
    {300, 4, "pedigree chooser, calculation list"},
    {300, 5, "pedigree chooser, calculation list"},
    {300, 6, "pedigree chooser, calculation list"},
    {800, 1, "TEXT directory"},
    {303, 6, "refused pedigree file"},
    {290, 3, "editor: a line that would make an individual its own ancestor"},
    {312, 30, "too many individuals in a generation for simulation"},
};

// Pairs that the code reads on purpose although nothing is stored there.
const std::set<std::pair<int, int>> kMeantEmpty = {
    {190, 11}, {251, 3}, {311, 8}, {311, 9}, {311, 10},
};

const std::vector<int> kUsedTextIds = {};

// The stored pedigrees: list 400 and every list of each pedigree, items 1..8 + offspring.
TEST(UsedStrings, StoredPedigreeListsResolve) {
    ASSERT_EQ(GetIndString(400, 1), "4");
    for (int k = 1; k <= 4; ++k) {
        const int header = std::stoi(GetIndString(400, k + 1));
        const int n = std::stoi(GetIndString(header, 1));
        for (int i = 1; i <= n; ++i) {
            const int offspring = std::stoi(GetIndString(header + i, 8));
            for (int index = 1; index <= 8 + offspring; ++index)
                EXPECT_NE(GetIndString(header + i, index), "") << header + i << "/" << index;
        }
    }
}

TEST(UsedStrings, EveryUsedPairAndTextIdResolves) {
    for (const auto& use : kUsedPairs) {
        const bool empty = GetIndString(use.group, use.index).empty();
        const bool meantEmpty = kMeantEmpty.count({use.group, use.index}) > 0;
        EXPECT_EQ(empty, meantEmpty) << use.group << "/" << use.index << " (" << use.usedBy << ")";
    }
    for (const auto& [group, index] : kMeantEmpty)
        EXPECT_EQ(StringIdOf(group, index), 0) << group << "/" << index;
    for (int textId : kUsedTextIds) {
        EXPECT_NE(TextDirectoryPosition(textId), 0) << "TEXT " << textId;
    }
}

}  // namespace
