// The tutorial on measuring gene sharing as data: transitions and the items the views address.
#include "tutorials/sharing_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "classlib/application.h"
#include "forms/sharing_tutorial_windows.h"

namespace tvl {
namespace {

struct Transition {
    int view, hit, next;
};

TEST(SharingViews, EachViewLeadsWhereItsButtonsSay) {
    // A hit of 0 on the overview leads on to page 1. 990 ends the tutorial on pages 1, 3 and 5
    // too, although they show no OK, and 1000 on page 6 ends it because no page follows.
    const Transition table[] = {
        {kSharingOverview, 990, kSharingEnd},
        {kSharingOverview, 960, 1},
        {kSharingOverview, 0, 1},
        {1, 1000, 2},
        {1, 970, kSharingEnd},
        {1, 990, kSharingEnd},
        {2, 970, kSharingOverview},
        {2, 960, 3},
        {2, 990, kSharingEnd},
        {3, 970, 2},
        {3, 1000, 4},
        {3, 980, kSharingEnd},
        {3, 990, kSharingEnd},
        {4, 970, 3},
        {4, 1000, 5},
        {4, 980, kSharingEnd},
        {5, 970, 4},
        {5, 1000, 6},
        {5, 990, kSharingEnd},
        {6, 970, 5},
        {6, 980, kSharingEnd},
        {6, 1000, kSharingEnd},
    };
    for (const Transition& t : table)
        EXPECT_EQ(NextSharingView(t.view, t.hit), t.next) << t.view << " " << t.hit;
}

TEST(SharingViews, ColumnTwoMovesOnlyBetweenPagesThreeAndFour) {
    // The arguments are the page now shown and the one before it. Column 2 is at its design place
    // on page 3 and shifted on pages 4 and 5, so just the step between 3 and 4 moves it, with
    // opposite signs in the two directions so that they cancel.
    EXPECT_EQ(ColumnTwoShift(4, 3), -kColumnShift);
    EXPECT_EQ(ColumnTwoShift(3, 4), kColumnShift);
    for (auto [page, before] : {std::pair{3, 2}, {4, 5}, {5, 4}, {5, 6}, {6, 5}, {2, 3}})
        EXPECT_EQ(ColumnTwoShift(page, before), 0) << page << " after " << before;
}

// Every Tag the views show, fill or move is an item of window 401 that the views also hide,
// so nothing of one view stays on the next.
TEST(SharingViews, ViewsAddressExactlyTheItemsOfTheWindow) {
    TApplication::instance();
    std::set<int> defined;
    for (const ControlDefinition& control : W401Definition().controls)
        if (control.tag != 0) defined.insert(control.tag);
    std::set<int> handled(SharingTutorialItems().begin(), SharingTutorialItems().end());
    handled.insert(std::begin(kPageButtons), std::end(kPageButtons));
    // Equality works both ways: an item of the window that neither list names fails, and so does a
    // listed Tag that the window lacks.
    EXPECT_EQ(defined, handled);

    for (int number = kSharingOverview; number <= kSharingLastPage; ++number) {
        const SharingView& view = SharingViewOf(number);
        std::vector<int> addressed = view.shown;
        for (const auto& c : view.captions) addressed.push_back(c.item);
        for (const auto& t : view.texts) addressed.push_back(t.item);
        for (const auto& p : view.places) addressed.push_back(p.item);
        for (const auto& d : view.digits) addressed.push_back(d.item);
        for (int tag : addressed) EXPECT_TRUE(defined.count(tag)) << number << ": " << tag;
        // A caption may go to an item of the shown list or to a button of the view's row; one set
        // on anything else would not be seen on that view.
        std::vector<int> seen = view.shown;
        for (int tag : TutorialButtonRow(number)) seen.push_back(tag);
        for (const auto& c : view.captions)
            EXPECT_TRUE(std::count(seen.begin(), seen.end(), c.item))
                << number << ": caption of hidden " << c.item;
    }
}

}  // namespace
}  // namespace tvl
