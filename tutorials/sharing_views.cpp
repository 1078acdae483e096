// The views of the tutorial on measuring gene sharing as data: items, texts, places, transitions.
#include "tutorials/sharing_views.h"

#include <algorithm>
#include <array>

namespace tvl {

namespace {

// ---- the case diagram ----

// Each column is a block of 16 Tags from its title; a whole-number value has no bar and no
// denominator, and the Tags that would hold them have no item.
constexpr std::array<CaseColumnTags, 3> kCaseColumns = {{
    {201, {203, 204, 205, 206}, {207, 208, 209, 210}, 211, 212, 213, 214, 0, 0},
    {217, {219, 220, 221, 222}, {223, 224, 225, 226}, 227, 228, 229, 230, 231, 232},
    {233, {235, 236, 237, 238}, {239, 240, 241, 242}, 243, 0, 0, 246, 0, 0},
}};

// Tags 249 to 254 lie after the three column blocks and belong to none of them, so ColumnItems
// never gives them and the pages have to name them directly.
constexpr int kIndividualOneLabel = 249, kIndividualTwoLabel = 250;
constexpr int kLeftRelationshipValue = 251, kLeftCoancestryValue = 252;
constexpr int kRelationshipHead = 253, kCoancestryHead = 254;

// Lists a column's Tags and leaves out the zeros, which stand for no item. The first column gives
// 13 Tags this way, the second 15 and the third 11.
std::vector<int> ColumnItems(const CaseColumnTags& c) {
    std::vector<int> items = {c.title};
    items.insert(items.end(), std::begin(c.alleles1), std::end(c.alleles1));
    items.insert(items.end(), std::begin(c.alleles2), std::end(c.alleles2));
    for (int tag : {c.coancestryNumerator, c.coancestryBar, c.coancestryDenominator,
                    c.relationshipNumerator, c.relationshipBar, c.relationshipDenominator})
        if (tag != 0) items.push_back(tag);
    return items;
}

// The items of a column with Tags from first to last, except those listed.
std::vector<int> ColumnItemsBetween(int column, int first, int last, std::vector<int> except = {}) {
    // Here column counts from 0, so 1 means the column titled by item 217. Filtering the column's
    // own list, where Range would count straight through, skips Tags without an item: 217 to 226
    // gives 217 and 219..226, but not 218.
    std::vector<int> items;
    for (int tag : ColumnItems(kCaseColumns[static_cast<std::size_t>(column)]))
        if (tag >= first && tag <= last &&
            std::find(except.begin(), except.end(), tag) == except.end())
            items.push_back(tag);
    return items;
}

// Keeps the order of the parts and any duplicates. Neither matters to SetUpView, which tests the
// lists for membership or goes through them to show and hide.
std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Both ends are included: Range(46, 49) gives four Tags.
std::vector<int> Range(int first, int last) {
    std::vector<int> items;
    for (int tag = first; tag <= last; ++tag) items.push_back(tag);
    return items;
}

// ---- texts shared by several views ----

constexpr int kStrings = 361, kCaptions = 201;

// Item 41 carries the title in each view, so a view that left this out would keep the title of the
// one before.
SharingCaption Title(int index) {
    return {41, kStrings, index};
}

// Pages 3, 4 and 5 share items 46..49 and differ only in the group, 362, 363 or 364, so each page
// has to set all four again.
std::vector<SharingCaption> CaseTexts(int group) {
    return {{46, group, 1}, {47, group, 2}, {48, group, 3}, {49, group, 4}};
}

std::vector<SharingCaption> Headings() {
    return {{81, kStrings, 15}, {82, kStrings, 16}};
}

// Uses the same two strings as Headings, so the rows of the diagram and the headings of the text
// views carry the same words.
std::vector<SharingCaption> RowHeads() {
    return {{kRelationshipHead, kStrings, 15}, {kCoancestryHead, kStrings, 16}};
}

// Back, Cancel and Next of pages 3 to 5.
std::vector<SharingCaption> CaseButtons() {
    return {{970, kCaptions, 10}, {980, kCaptions, 7}, {1000, kCaptions, 6}};
}

std::vector<SharingCaption> Concat(std::initializer_list<std::vector<SharingCaption>> parts) {
    std::vector<SharingCaption> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// ---- the views ----

SharingView Overview() {
    SharingView v;
    v.number = kSharingOverview;
    v.shown = {41, 81, 82, 51, 84, 86, 91, 92};
    v.captions = Concat(
        {{Title(1), {51, kStrings, 17}}, Headings(), {{960, kCaptions, 13}, {990, kCaptions, 9}}});
    v.texts = {{84, 407}, {86, 409}};
    // SummaryPage puts the same three items elsewhere in the same window, so the overview has to
    // set their places again on each visit.
    v.places = {{81, 11, 40}, {82, 11, 90}, {84, 11, 110}};
    v.offersDefinitions = true;
    return v;
}

SharingView ExampleView() {
    SharingView v;
    v.number = 1;
    // No places are given for this view: NextSharingView leads here only from the overview, so 81,
    // 82 and 84 still lie where that view put them.
    v.shown = Joined({{41, 81, 82, 51, 84, 85}, Range(42, 45), Range(61, 70), {91, 92, 71, 72}});
    // Button 970 gets string 7 here, the one that 980 has on pages 3 to 5, because on this page it
    // ends the tutorial. On the later pages it goes back and gets string 10.
    v.captions = Concat({{Title(1), {51, kStrings, 17}},
                         Headings(),
                         {{42, kStrings, 2}, {43, kStrings, 3}, {44, kStrings, 4}},
                         {{45, kStrings, 5}, {970, kCaptions, 7}, {1000, kCaptions, 6}}});
    v.texts = {{84, 407}, {85, 408}};
    v.offersDefinitions = true;
    return v;
}

SharingView CoancestryPage() {
    SharingView v;
    v.number = 2;
    v.shown = {41, 40, kCoancestryBox, 71, 72};
    v.captions = {Title(7),
                  {kCoancestryBox, kCaptions, 12},
                  {970, kCaptions, 10},
                  {990, kCaptions, 9},
                  {960, kCaptions, 11}};
    v.texts = {{40, 403}};
    // Has SetUpView set the box from the study's setting and RunView store it after the run.
    // SummaryPage offers the same box, so a change made on either page shows on the other.
    v.readsCoancestryBox = true;
    return v;
}

// Neither individual inbred: A1A2 with A1A2, A1A2 with A1A3, A1A2 with A3A4.
SharingView NeitherInbredPage() {
    SharingView v;
    v.number = 3;
    v.shown = Joined(
        {{41},
         Range(46, 49),
         ColumnItems(kCaseColumns[0]),
         ColumnItems(kCaseColumns[1]),
         ColumnItems(kCaseColumns[2]),
         {kIndividualOneLabel, kIndividualTwoLabel, kRelationshipHead, kCoancestryHead, 71, 72}});
    v.captions = Concat({{Title(8)},
                         CaseTexts(362),
                         {{201, kStrings, 12}, {217, kStrings, 13}, {233, kStrings, 14}},
                         RowHeads(),
                         CaseButtons()});
    // These are the digits that change between pages 3, 4 and 5. Here 222 and 226 complete A1A2
    // with A1A3, while 238, 240 and 242 complete A1A2 with A3A4. The pages share the items and can
    // be reached from either side, so each sets all six.
    v.digits = {{222, 2}, {226, 3}, {229, 4}, {238, 2}, {240, 3}, {242, 4}};
    return v;
}

// The two columns of pages 4 and 5: column 2 titled "Case 1" and column 3 "Case 2".
std::vector<SharingCaption> TwoCaseTitles() {
    return {{217, kStrings, 12}, {233, kStrings, 13}};
}

// One inbred: A1A1 with A1A2 (relationship unclear, coancestry 1/2), A1A1 with A2A3.
SharingView OneInbredPage() {
    SharingView v;
    v.number = 4;
    const CaseColumnTags& two = kCaseColumns[1];
    // The first column is not shown. The second goes without its relationship value, and item 251
    // carries a caption instead, since the relationship has no plain number here.
    v.shown = Joined({{41},
                      Range(46, 49),
                      ColumnItemsBetween(1, 217, 229,
                                         {two.relationshipNumerator, two.relationshipBar,
                                          two.relationshipDenominator}),
                      ColumnItemsBetween(2, 233, 243),
                      {246, kIndividualOneLabel, kIndividualTwoLabel, kRelationshipHead,
                       kCoancestryHead, kLeftRelationshipValue, 71, 72}});
    v.captions = Concat({{Title(9)},
                         CaseTexts(363),
                         TwoCaseTitles(),
                         RowHeads(),
                         {{kLeftRelationshipValue, kCaptions, 14}},
                         CaseButtons()});
    // Items 222 and 226 now complete A1A1 with A1A2, and 238, 240 and 242 complete A1A1 with A2A3.
    // Item 229 goes from the 4 of page 3 to 2, for the coancestry of 1/2.
    v.digits = {{222, 1}, {226, 2}, {229, 2}, {238, 1}, {240, 2}, {242, 3}};
    return v;
}

// Both inbred: A1A1 with A1A1 (1 and 1), A1A1 with A2A2 (0 and 0).
SharingView BothInbredPage() {
    SharingView v;
    v.number = 5;
    // The second column stops at 226, before its values. Items 251 and 252 stand in for them and
    // both get a 1 from the digits below; in 251 that also replaces the caption set by page 4.
    v.shown = Joined({{41},
                      Range(46, 49),
                      ColumnItemsBetween(1, 217, 226),
                      ColumnItemsBetween(2, 233, 243),
                      {246},
                      Range(249, 254),
                      {71, 72}});
    v.captions = Concat({{Title(10)}, CaseTexts(364), TwoCaseTitles(), RowHeads(), CaseButtons()});
    v.digits = {{222, 1},
                {226, 1},
                {229, 2},
                {238, 1},
                {240, 2},
                {242, 2},
                {kLeftRelationshipValue, 1},
                {kLeftCoancestryValue, 1}};
    return v;
}

SharingView SummaryPage() {
    SharingView v;
    v.number = 6;
    v.shown = {41, 81, 82, 83, 84, 91, 92, kCoancestryBox, 71, 72};
    // Button 980 gets string 9 here, the one that 990 has on the overview and page 2, in place of
    // the string 7 it has on pages 3 to 5.
    v.captions = Concat({{Title(11)},
                         Headings(),
                         {{kCoancestryBox, kCaptions, 12}, {970, kCaptions, 10}},
                         {{980, kCaptions, 9}}});
    v.texts = {{83, 404}, {84, 405}};
    // Each heading goes above its text: 81 at 59 over 83 at 91, and 82 at 174 over 84 at 211.
    // Because places are given, SetUpView also brings the two definition buttons level with the
    // headings.
    v.places = {{81, 11, 59}, {82, 11, 174}, {83, 11, 91}, {84, 11, 211}};
    v.offersDefinitions = true;
    v.readsCoancestryBox = true;
    return v;
}

const std::array<SharingView, 7>& Views() {
    // Built on first use and kept for the rest of the run, so the references that SharingViewOf
    // hands out stay valid. SharingViewOf uses the view number as the index, so a view's position
    // here must equal its number.
    static const std::array<SharingView, 7> views = {
        Overview(),      ExampleView(),    CoancestryPage(), NeitherInbredPage(),
        OneInbredPage(), BothInbredPage(), SummaryPage()};
    return views;
}

}  // namespace

const SharingView& SharingViewOf(int view) {
    // An unknown number falls back to the overview, so the index below stays within the seven
    // views.
    if (view < kSharingOverview || view > kSharingLastPage) view = kSharingOverview;
    return Views()[static_cast<std::size_t>(view)];
}

// The same Tag can mean different things on different views, so the view is looked at first. From
// page 1 on, a hit that is not listed ends the tutorial, including the 0 left when a run could not
// take place. The overview works the other way round: only 990 ends it.
int NextSharingView(int view, int itemHit) {
    switch (view) {
        case kSharingOverview:
            return itemHit == 990 ? kSharingEnd : 1;
        case 1:
            return itemHit == 1000 ? 2 : kSharingEnd;
        case 2:
            // Back from page 2 skips the example view and returns to the overview, while pages 3
            // to 5 go back by exactly one.
            if (itemHit == 970) return kSharingOverview;
            return itemHit == 960 ? 3 : kSharingEnd;
        case 3:
        case 4:
        case 5:
            if (itemHit == 970) return view - 1;
            return itemHit == 1000 ? view + 1 : kSharingEnd;
        case 6:
            return itemHit == 970 ? 5 : kSharingEnd;
        default:
            return kSharingEnd;
    }
}

// The full set that SetUpView shows or hides. A Tag that a view lists in shown but that is missing
// here would never be shown or hidden, so a new item has to be added in both places. Page buttons
// stay out, as ShowTutorialButtons handles them.
const std::vector<int>& SharingTutorialItems() {
    static const std::vector<int> items = Joined({{40, 41},
                                                  Range(42, 49),
                                                  {51},
                                                  Range(61, 72),
                                                  Range(81, 86),
                                                  {91, 92},
                                                  ColumnItems(kCaseColumns[0]),
                                                  ColumnItems(kCaseColumns[1]),
                                                  ColumnItems(kCaseColumns[2]),
                                                  Range(249, 254),
                                                  {kCoancestryBox}});
    return items;
}

// The rows have to agree with NextSharingView: the way forward is 960 on the overview and page 2,
// but 1000 on pages 1 and 3 to 5. A forward button that is not in the row could not be pressed.
std::vector<int> TutorialButtonRow(int page) {
    switch (page) {
        case kSharingOverview:
            return {960, 990};
        case 1:
            return {970, 1000};
        case 2:
            return {970, 990, 960};
        case 6:
            return {970, 980};
        default:
            return {970, 980, 1000};
    }
}

bool IsDefinitionsButton(int itemHit) {
    // The headings 81 and 82 count as well as 91 and 92, so a hit on either kind opens the
    // definitions.
    return itemHit == 91 || itemHit == 92 || itemHit == 81 || itemHit == 82;
}

const CaseColumnTags& CaseColumn(int column) {
    // A column out of range gives the nearest one: -1 gives the first and 5 the third.
    return kCaseColumns[static_cast<std::size_t>(std::clamp(column, 0, 2))];
}

// The shift belongs to the step, not to the page. Going from 3 to 4 moves the column by
// -kColumnShift and going back undoes it, while steps between 4 and 5 leave it in place.
int ColumnTwoShift(int page, int previousPage) {
    if (page == 4 && previousPage == 3) return -kColumnShift;
    if (page == 3 && previousPage == 4) return kColumnShift;
    return 0;
}

}  // namespace tvl
