// Stored pedigrees from the string lists, and the first-cousin pedigree's sexes.
#include "pedigree/stored_pedigrees.h"

#include <gtest/gtest.h>

#include <random>

#include "pedigree/cousin_pedigree.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree_fixtures.h"

namespace tvl {
namespace {

// Checks the four stored pedigrees as read from the string lists, and the drawing of sexes for the
// first-cousin one. A text source is a function of group and index, so a test can wrap the stored
// one and falsify a single item. LoadStored reads into a new record, compares the fault with the
// expected one and hands the record back even after a refusal. The first-cousin pedigree reads
// without a fault but passes CheckPedigree only after its sexes are drawn, so the draw has to come
// between reading and checking.
std::unique_ptr<PedigreeData> LoadStored(const StringListText& text, int k,
                                         PedigreeFault expected) {
    auto ped = std::make_unique<PedigreeData>();
    EXPECT_EQ(ReadStoredPedigree(text, k, *ped), expected);
    return ped;
}

// The generator is held by a shared pointer, so copies of the source continue one sequence instead
// of each starting it again. The remainder keeps the draws within 0 to 32767.
RandomSource Seeded(unsigned seed) {
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator] { return static_cast<std::int32_t>((*generator)() % 32768); };
}

TEST(StoredPedigrees, LoadWithTheirCountsLinksAndBoxes) {
    const StringListText text = test::StoredText();
    const int counts[] = {9, 11, 7, 6};
    const int generations[] = {4, 6, 2, 6};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        auto ped = LoadStored(text, k, PedigreeFault::None);
        ASSERT_EQ(ped->IndividualCount, counts[k - 1]);
        const test::PersonTable& table = test::StoredTable(k);
        for (int i = 1; i <= ped->IndividualCount; ++i) {
            // Individuals are numbered from 1 and the table starts at 0, hence the step back by
            // one.
            const test::Person& p = table[static_cast<std::size_t>(i) - 1];
            EXPECT_EQ(ped->IndividualSex[i], p.sex);
            EXPECT_EQ(ped->IndividualBox[i], p.box);
            EXPECT_EQ(ped->LoadedBox[i], p.box);
            // Slot 1 holds the mother and slot 2 the father.
            EXPECT_EQ(ped->IndividualParents[i][1], p.mother);
            EXPECT_EQ(ped->IndividualParents[i][2], p.father);
            // Fatal, because the loop below takes its range from offnum and would read past the
            // end of the table's list if offnum were larger.
            ASSERT_EQ(ped->offnum[i], p.offspring.size());
            for (int j = 1; j <= ped->offnum[i]; ++j)
                EXPECT_EQ(ped->IndividualOffspring[i][j],
                          p.offspring[static_cast<std::size_t>(j) - 1]);
        }
        if (k == FirstCousinChoice) RandomiseCousinSexesWith(*ped, Seeded(1));
        EXPECT_EQ(CheckPedigree(*ped), PedigreeFault::None);
        AnalysePedigreeData(*ped);
        EXPECT_EQ(ped->PedigreeStatus, StatusConsistent);
        EXPECT_EQ(ped->GenerationCount, generations[k - 1]);
    }
}

TEST(StoredPedigrees, FirstCousinSlotsAreOnlySoundOnceItsSexesAreDrawn) {
    // As stored, male 3 stands in slot 1 of individual 5.
    auto ped = LoadStored(test::StoredText(), FirstCousinChoice, PedigreeFault::None);
    EXPECT_EQ(CheckPedigree(*ped), PedigreeFault::ParentOfWrongSex);
}

TEST(GetIndNumber, EmptyMissingOrMalformedItemsReadZero) {
    // The group is ignored, and index 6 stands for an item beyond the list. "2x" and "4 1" must
    // give 0, not 2 or 4: an item counts only if all of it is a number. -7 passes unchanged, so
    // ranges are for the caller to check.
    StringListText text = [](int, int index) {
        const char* items[] = {"42", "", "2x", "-7", "4 1"};
        return index >= 1 && index <= 5 ? std::string(items[index - 1]) : std::string();
    };
    const int expected[] = {42, 0, 0, -7, 0, 0};
    for (int index = 1; index <= 6; ++index)
        EXPECT_EQ(GetIndNumber(text, 400, index), expected[index - 1]) << index;
}

TEST(StoredPedigrees, ValuesOutsideTheDataModelAreRefused) {
    struct Case {
        const char* name;
        int group, index;
        const char* value;
        PedigreeFault fault;
    };
    // Each row replaces one item of the sib mating pedigree. Within an individual's group, item 1
    // is the sex, the box starts at item 2, item 6 is a parent, item 8 the offspring count and
    // item 9 the first offspring.
    const Case cases[] = {
        {"count 40", 411, 1, "40", PedigreeFault::BadCount},
        {"directory entry missing", 400, 3, "", PedigreeFault::BadCount},
        {"sex 3", 412, 1, "3", PedigreeFault::BadSex},
        {"parent 99", 414, 6, "99", PedigreeFault::BadParent},
        {"offspring count 9", 412, 8, "9", PedigreeFault::BadOffspringCount},
        {"offspring 0", 412, 9, "0", PedigreeFault::BadOffspring},
        {"negative box edge", 412, 2, "-1", PedigreeFault::BadBox},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StringListText stored = test::StoredText();
        // Captures by reference, which is enough because the text is used only within this turn of
        // the loop.
        StringListText text = [&](int group, int index) {
            return group == c.group && index == c.index ? std::string(c.value)
                                                        : stored(group, index);
        };
        LoadStored(text, SibMatingChoice, c.fault);
    }
    auto ped = std::make_unique<PedigreeData>();
    EXPECT_NE(ReadStoredPedigree(test::StoredText(), 5, *ped), PedigreeFault::None);
}

// ---- first-cousin sexes ----

TEST(RandomiseCousinSexes, FiveDrawsInTheirOrder) {
    const std::int32_t draws[] = {0, 1, 32767, 4, 9};  // sexes 1, 2, 2, 1, 2
    int next = 0;
    auto ped = test::MakePedigree(test::StoredTable(1));
    RandomiseCousinSexesWith(*ped, [&] { return draws[next++]; });
    // Exactly five draws: a sixth would read past the end of the array.
    EXPECT_EQ(next, 5);
    // Individuals 1, 3, 4, 5 and 7 carry the drawn sexes 1, 2, 2, 1, 2, and their mates 2, 8, 9
    // and 6 have the opposite ones.
    const int sexes[] = {1, 2, 2, 2, 1, 2, 2, 1, 1};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(ped->IndividualSex[i], sexes[i - 1]) << i;
    // Rows for individuals 3 to 7. Individual 3 was drawn male, so for individual 5 he stands in
    // the father's slot and 8 in the mother's.
    const int slots[][2] = {{1, 2}, {1, 2}, {8, 3}, {9, 4}, {5, 6}};
    for (int c = 3; c <= 7; ++c) {
        EXPECT_EQ(ped->IndividualParents[c][1], slots[c - 3][0]) << c;
        EXPECT_EQ(ped->IndividualParents[c][2], slots[c - 3][1]) << c;
    }
    EXPECT_EQ(ped->IndividualOffspring[5][1], 7);
}

TEST(RandomiseCousinSexes, MatesAreOfOppositeSexesForEverySeed) {
    const int mates[][2] = {{1, 2}, {3, 8}, {4, 9}, {5, 6}};
    for (unsigned seed = 0; seed < 64; ++seed) {
        SCOPED_TRACE(seed);
        auto ped = test::MakePedigree(test::StoredTable(1));
        RandomiseCousinSexesWith(*ped, Seeded(seed));
        for (const auto& pair : mates)
            EXPECT_EQ(ped->IndividualSex[pair[0]] + ped->IndividualSex[pair[1]], Female + Male);
        EXPECT_EQ(CheckPedigree(*ped), PedigreeFault::None);
    }
}

}  // namespace
}  // namespace tvl
