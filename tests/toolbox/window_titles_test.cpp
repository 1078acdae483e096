// Window titles by id and the pedigree chooser's two entry lists.
#include "toolbox/window_titles.h"

#include <gtest/gtest.h>

using namespace tvl;

namespace {

// Checks tables that an Init call fills and that are then read as globals, so the first three
// tests make that call before they look anything up. The last test hands its own entries to
// ReadPedigreeChoices and compares what it returns, so it makes no such call. Several windows may
// share a title, and a window without a slot must give an empty string.
TEST(WindowTitles, FirstSlotOfTheWindowGivesItsTitle) {
    InitWindowTitles();
    const std::pair<int, const char*> kCases[] = {
        {240, "Welcome"},
        {310, "Information"},
        {332, "Information"},
        {371, "Identity-by-descent and homozygosity"},
        {376, "Identity-by-descent and homozygosity"},
        {401, "Measuring gene sharing"},
        {329, "Guide through relationships"},
        {220, "Path list"},
        {383, ""},  // the tutorial's return screen has no slot
        {399, ""},
        {400, ""},
        {402, ""},
        {753, ""},
        {0, ""},
    };
    for (const auto& [window, title] : kCases) EXPECT_EQ(WindowTitleOf(window), title) << window;
}

TEST(WindowTitles, SlotsFitAndTheSpareOnesStayEmpty) {
    InitWindowTitles();
    // Slots count from 1 and the used ones form one unbroken run: an id of 0 and an empty title
    // are both required after kUsedTitleSlots and both forbidden up to it.
    for (int k = 1; k <= kTitleSlots; ++k) {
        EXPECT_LE(WindowTitles[k].size(), kWindowTitleLength) << k;
        EXPECT_EQ(TitleIds[k] == 0, k > kUsedTitleSlots) << k;
        EXPECT_EQ(WindowTitles[k].empty(), k > kUsedTitleSlots) << k;
    }
    EXPECT_EQ(TitleIds[15], 310);
}

TEST(PedigreeChoices, ListsFromTheStringTableWithEmptySeparators) {
    InitPedigreeChoices();
    const char* kSim[] = {"First cousin mating", "Sib mating", "Multiple mating",
                          "Self fertilisation",  "",           "Open saved pedigree..."};
    const char* kCalc[] = {"First cousin mating", "Sib mating",
                           "Multiple mating",     "",
                           "New pedigree...",     "Open saved pedigree..."};
    for (int k = 1; k <= kPedigreeChoiceCount; ++k) {
        EXPECT_EQ(SimPedigreeChoices[k], kSim[k - 1]) << k;
        EXPECT_EQ(CalcPedigreeChoices[k], kCalc[k - 1]) << k;
    }
    EXPECT_EQ(ChooserEntryText(299, 5), "");
    // Index 7 lies past the six entries of a list and must read as empty text.
    EXPECT_EQ(ChooserEntryText(299, 7), "");
}

// Only an entry that is exactly "-" is a separator.
TEST(PedigreeChoices, InjectedList) {
    const StrEntry kList[] = {{299, 1, "-"}, {299, 2, " -"}, {299, 3, "--"}, {299, 6, "six"}};
    // Numbers 4 and 5 have no entry and must come back empty, while "six" keeps position 6: a text
    // is placed by its entry's number, not by its order in the list.
    PedigreeChoiceList choices = ReadPedigreeChoices(299, kList);
    const char* kExpected[] = {"", " -", "--", "", "", "six"};
    for (int k = 1; k <= kPedigreeChoiceCount; ++k) EXPECT_EQ(choices[k], kExpected[k - 1]) << k;
}

}  // namespace
