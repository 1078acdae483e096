// The views of the tutorial on measuring gene sharing as data: items, texts, places, transitions.
#pragma once

#include <vector>

namespace tvl {

// ---- views ----

// View 0 is the overview; views 1..6 are the numbered pages (1 the example view).
inline constexpr int kSharingOverview = 0;
inline constexpr int kSharingLastPage = 6;
inline constexpr int kSharingEnd = -1;

// A caption from item index of string list group.
struct SharingCaption {
    int item, group, index;
};
struct SharingMemoText {
    int item, textId;
};
struct SharingPlace {
    int item, left, top;
};
// A digit label of the case diagram and the number it shows.
struct SharingDigit {
    int item, value;
};

struct SharingView {
    int number = kSharingOverview;
    // Items shown; every other item of SharingTutorialItems is hidden. Buttons and the page
    // number are left to the button row.
    std::vector<int> shown;
    std::vector<SharingCaption> captions;
    std::vector<SharingMemoText> texts;
    std::vector<SharingPlace> places;
    std::vector<SharingDigit> digits;
    // The run offers the definitions window through the "?" buttons.
    bool offersDefinitions = false;
    // The coancestry check box is set before the run and read after it.
    bool readsCoancestryBox = false;
};

// The view 0..6; any other number gives the overview.
const SharingView& SharingViewOf(int view);

// The view that follows view after a run that ended with itemHit; kSharingEnd ends.
int NextSharingView(int view, int itemHit);

// Every item of window 401 that the views show or hide, besides the page buttons.
const std::vector<int>& SharingTutorialItems();

// ---- buttons ----

inline constexpr int kPageButtons[] = {960, 970, 980, 990, 1000};
inline constexpr int kPageNumberLabel = 71;
inline constexpr int kPageCountLabel = 72;
inline constexpr int kCoancestryBox = 920;
inline constexpr int kFirstDefinitionButton = 91;
inline constexpr int kSecondDefinitionButton = 92;

// The page buttons a page shows (the overview's are 960 and 990).
std::vector<int> TutorialButtonRow(int page);
// Buttons that open the definitions window (the headings count too).
bool IsDefinitionsButton(int itemHit);

// ---- the case diagram ----

// Tags of one column: title, the alleles of both individuals as letter and digit, and the
// two values as numerator and denominator (0: the value is a whole number, no denominator).
struct CaseColumnTags {
    int title;
    int alleles1[4];  // letter, digit, letter, digit of individual 1
    int alleles2[4];
    int coancestryNumerator, coancestryBar, coancestryDenominator;
    int relationshipNumerator, relationshipBar, relationshipDenominator;
};

// Columns 1..3 (index 0..2).
const CaseColumnTags& CaseColumn(int column);

// Column 2 (items 217..232) stands this much further left on pages 4 and 5 than on page 3.
inline constexpr int kColumnShift = 70;
inline constexpr int kColumnTwoFirst = 217;
inline constexpr int kColumnTwoLast = 232;

// Pixels by which page moves column 2 when the run before ended on previousPage.
int ColumnTwoShift(int page, int previousPage);

}  // namespace tvl
