// The editor's arithmetic: undo list, links, cuts (selfing included), move limits and drops.
#include "pedigree/pedigree_editing_core.h"

#include <gtest/gtest.h>

#include "pedigree/pedigree_check.h"
#include "pedigree_fixtures.h"

namespace tvl {
namespace {

using test::Box;
using test::MakePedigree;
using test::Person;
using test::PersonTable;
using test::StoredTable;

// ---- undo list ----

TEST(EditUndoList, PopsStepsInReverseOrderAndRefusesWhenEmpty) {
    EditorState editor;
    // The four values are kind, individual, parent and child. Steps that add someone leave the
    // last two at 0, and a descent line leaves the individual at 0.
    RecordEditStep(editor, {FemaleAddedStep, 1, 0, 0});
    RecordEditStep(editor, {MaleAddedStep, 2, 0, 0});
    RecordEditStep(editor, {DescentLineStep, 0, 1, 2});
    EXPECT_EQ(LastEditStepKind(editor), DescentLineStep);

    EditStep step;
    ASSERT_TRUE(PopEditStep(editor, step));
    EXPECT_EQ(step.kind, DescentLineStep);
    EXPECT_EQ(step.parent, 1);
    EXPECT_EQ(step.child, 2);
    ASSERT_TRUE(PopEditStep(editor, step));
    EXPECT_EQ(step.individual, 2);
    ASSERT_TRUE(PopEditStep(editor, step));
    EXPECT_EQ(step.kind, FemaleAddedStep);
    // Popping an empty list must return false and leave the count at 0, not below it. Kind 0 then
    // means there is no step to undo.
    EXPECT_FALSE(PopEditStep(editor, step));
    EXPECT_EQ(editor.numindivlines, 0);
    EXPECT_EQ(LastEditStepKind(editor), 0);
}

TEST(EditUndoList, SixtyFirstStepDropsTheOldest) {
    EditorState editor;
    // Each step carries its own number k as parent and child, so a popped step shows which one it
    // was.
    for (int k = 1; k <= 61; ++k) RecordEditStep(editor, {DescentLineStep, 0, k, k});
    EXPECT_EQ(editor.numindivlines, 60);
    EditStep step;
    for (int k = 61; k >= 2; --k) {
        ASSERT_TRUE(PopEditStep(editor, step));
        EXPECT_EQ(step.parent, k);
    }
    // Sixty pops have returned steps 61 down to 2. Step 1 made room for step 61, so nothing is
    // left.
    EXPECT_FALSE(PopEditStep(editor, step));
}

// ---- links and drops ----

// Mother 1 and father 2 above, child 3 below them.
PersonTable Trio() {
    // Each row holds sex, box, mother, father and offspring, and its position gives the
    // individual's number. Box takes the left and top of a 32-pixel square, so Box(150, 100) ends
    // at 182, 132.
    return {
        {1, Box(100, 10), 0, 0, {3}}, {2, Box(200, 10), 0, 0, {3}}, {1, Box(150, 100), 1, 2, {}}};
}

TEST(LinkDescent, RefusesAnOccupiedSlotAndASixthOffspring) {
    auto ped = MakePedigree(Trio());
    // The parent's sex picks the slot, 1 for a mother and 2 for a father. Linking the parent
    // already in that slot counts as taken too.
    EXPECT_EQ(LinkDescent(*ped, 1, 3), LinkOutcome::SlotTaken);
    EXPECT_EQ(LinkDescent(*ped, 2, 3), LinkOutcome::SlotTaken);
    // Individual 3 already has a mother, so NotLinkable rather than SlotTaken shows that the
    // self-link test takes precedence.
    EXPECT_EQ(LinkDescent(*ped, 3, 3), LinkOutcome::NotLinkable);

    // Raising the count and setting the sexes by hand makes 4 to 9 existing individuals without
    // parents.
    ped->IndividualCount = 9;
    for (int c = 4; c <= 9; ++c) ped->IndividualSex[c] = Male;
    // Child 3 already fills one of the mother's five places, so four more links fill the rest and
    // number 8 is refused.
    for (int c = 4; c <= 7; ++c) EXPECT_EQ(LinkDescent(*ped, 1, c), LinkOutcome::Linked);
    EXPECT_EQ(LinkDescent(*ped, 1, 8), LinkOutcome::ParentFull);
    EXPECT_EQ(ped->offnum[1], 5);
    // A refused link must leave the child's side untouched as well, or the child would name a
    // parent that does not list it.
    EXPECT_EQ(ped->IndividualParents[8][1], 0);
}

TEST(DescentLineTarget, TakesTheFirstBoxBelowTheParent) {
    auto ped = MakePedigree(Trio());
    // A parent box with its top at 10 has its bottom at 10 + 32 = 42.
    const int parentBottom = 42;
    struct Case {
        Point drop;
        int childTop;
        int expected;
    } cases[] = {
        {{160, 110}, 100, 3},  // inside
        {{150, 100}, 100, 3},  // on the corner: edges count
        {{149, 110}, 100, 0},  // just outside
        {{160, 50}, 42, 0},    // the box starts at the parent's bottom edge
        {{160, 50}, 43, 3},    // one pixel lower
        {{110, 20}, 100, 0},   // on the parent itself
    };
    // The drop (160, 50) lies inside the child's box with its top at 42 and at 43, so those two
    // cases differ only in the test against the parent's bottom, which must be strict.
    for (const Case& c : cases) {
        ped->IndividualBox[3] = Box(150, c.childTop);
        EXPECT_EQ(DescentLineTarget(*ped, c.drop, parentBottom), c.expected)
            << c.drop.h << "," << c.drop.v << " top " << c.childTop;
    }
}

// ---- cutting ----

TEST(CutIndividual, RenumbersTheLastIndividualIntoTheGap) {
    // 1 and 2 parents of 3; 3 a parent of 4 with father 5.
    auto ped = MakePedigree({{1, Box(10, 10), 0, 0, {3}},
                             {2, Box(60, 10), 0, 0, {3}},
                             {1, Box(30, 80), 1, 2, {4}},
                             {2, Box(30, 160), 3, 5, {}},
                             {2, Box(90, 80), 0, 0, {4}}});
    // Numbers stay contiguous: 5 moves into the freed place 1, and each link that named 5 has to
    // name 1 afterwards.
    CutIndividualLinks(*ped, 1);
    EXPECT_EQ(ped->IndividualCount, 4);
    // Former 5 is now 1: a male father of 4, with its box.
    EXPECT_EQ(ped->IndividualSex[1], Male);
    EXPECT_EQ(ped->IndividualBox[1], Box(90, 80));
    EXPECT_EQ(ped->IndividualParents[4][2], 1);
    EXPECT_EQ(ped->offnum[1], 1);
    EXPECT_EQ(ped->IndividualOffspring[1][1], 4);
    // Number 1 now belongs to a male, so an uncleared mother slot in 3 would point at the wrong
    // individual.
    EXPECT_EQ(ped->IndividualParents[3][1], 0);
    EXPECT_EQ(ped->IndividualSex[5], NoSex);
    EXPECT_EQ(CheckPedigree(*ped), PedigreeFault::None);
}

TEST(CutIndividual, HighestNumberAndParentOfTheHighest) {
    auto last = MakePedigree(Trio());
    // Nobody needs renumbering here, but both parents must still lose their entry for 3.
    CutIndividualLinks(*last, 3);
    EXPECT_EQ(last->IndividualCount, 2);
    EXPECT_EQ(last->offnum[1], 0);
    EXPECT_EQ(last->offnum[2], 0);
    EXPECT_EQ(CheckPedigree(*last), PedigreeFault::None);

    auto parent = MakePedigree(Trio());
    CutIndividualLinks(*parent, 2);  // father of 3, which takes number 2
    EXPECT_EQ(parent->IndividualCount, 2);
    EXPECT_EQ(parent->IndividualParents[2][1], 1);
    // The child now has its father's old number, so a 2 left in this slot would make it its own
    // father.
    EXPECT_EQ(parent->IndividualParents[2][2], 0);
    EXPECT_EQ(parent->IndividualOffspring[1][1], 2);
    EXPECT_EQ(parent->IndividualBox[2], Box(150, 100));
    EXPECT_EQ(CheckPedigree(*parent), PedigreeFault::None);
}

TEST(CutDescentLine, EitherOrderCutsTheSameLine) {
    for (auto [first, second] : {std::pair{3, 2}, std::pair{2, 3}}) {
        auto ped = MakePedigree(Trio());
        int p = 0, c = 0;
        // CutDescentLink takes the parent first, while the two individuals may be picked in either
        // order, so the pair is sorted beforehand.
        OrderDescentLine(*ped, first, second, p, c);
        EXPECT_EQ(p, 2);
        EXPECT_EQ(c, 3);
        CutDescentLink(*ped, p, c);
        EXPECT_EQ(ped->IndividualParents[3][2], 0);
        EXPECT_EQ(ped->IndividualParents[3][1], 1);
        EXPECT_EQ(ped->offnum[2], 0);
        EXPECT_EQ(CheckPedigree(*ped), PedigreeFault::None);
    }
}

// Every cut on the self-fertilisation pedigree leaves no half link behind.
TEST(CutSelfing, EveryIndividualAndEveryLineLeavesASoundPedigree) {
    const PersonTable& selfing = StoredTable(4);
    for (int x = 1; x <= 6; ++x) {
        // Each pass needs a fresh pedigree because a cut changes both links and numbers.
        auto ped = MakePedigree(selfing);
        CutIndividualLinks(*ped, x);
        EXPECT_EQ(ped->IndividualCount, 5);
        EXPECT_EQ(CheckPedigree(*ped), PedigreeFault::None) << "individual " << x;
    }
    for (int c = 2; c <= 6; ++c) {
        auto ped = MakePedigree(selfing);
        int p = 0, child = 0;
        OrderDescentLine(*ped, c, c - 1, p, child);
        // The same individual fills both parent slots, so one cut has to empty both and remove the
        // single offspring entry.
        CutDescentLink(*ped, p, child);
        EXPECT_EQ(ped->IndividualParents[c][1], 0);
        EXPECT_EQ(ped->IndividualParents[c][2], 0);
        EXPECT_EQ(ped->offnum[c - 1], 0);
        EXPECT_EQ(CheckPedigree(*ped), PedigreeFault::None) << "line to " << c;
    }
}

TEST(RemoveOffspring, AbsentEntryChangesNothing) {
    auto ped = MakePedigree(Trio());
    EXPECT_FALSE(RemoveOffspring(*ped, 1, 2));
    EXPECT_EQ(ped->offnum[1], 1);
    EXPECT_EQ(ped->IndividualOffspring[1][1], 3);
    auto empty = MakePedigree(Trio());
    CutDescentLink(*empty, 1, 3);
    // The cut has already emptied the list, so a second removal must fail without taking the count
    // below 0.
    EXPECT_FALSE(RemoveOffspring(*empty, 1, 3));
    EXPECT_EQ(empty->offnum[1], 0);
}

// ---- moving ----

TEST(MoveLimits, BetweenLowestParentAndHighestOffspring) {
    auto ped = MakePedigree({{1, Box(10, 10), 0, 0, {3}},
                             {2, Box(60, 30), 0, 0, {3}},
                             {1, Box(30, 100), 1, 2, {4, 5}},
                             {2, Box(10, 200), 3, 0, {}},
                             {2, Box(60, 180), 3, 0, {}}});
    const MoveBounds middle = MoveLimitsOf(*ped, 3);
    // The parents' bottoms are 42 and 62, and the larger one binds. The offspring's tops are 200
    // and 180, and the smaller one binds.
    EXPECT_EQ(middle.limitBottom, 62);
    EXPECT_EQ(middle.limitTop, 180);
    const MoveBounds founder = MoveLimitsOf(*ped, 1);
    EXPECT_EQ(founder.limitBottom, 0);
    EXPECT_EQ(founder.limitTop, 100);
    // With no offspring the limit is 999, so the window area does the limiting instead.
    EXPECT_EQ(MoveLimitsOf(*ped, 4).limitTop, 999);

    const Rect area{0, 0, 600, 400};
    struct Case {
        Rect R;
        bool allowed;
    } cases[] = {
        {Box(30, 148), true},                          // bottom touches the highest offspring's top
        {Box(30, 149), false},                         // one pixel across it
        {Box(30, 62), true},                           // top touches the lowest parent's bottom
        {Box(30, 61), false},  {Box(-1, 100), false},  // off the left edge
        {Box(568, 100), true}, {Box(569, 100), false},  // off the right edge
    };
    // Touching a limit is allowed: 148 + 32 = 180 meets the offspring's top, and 568 + 32 = 600
    // meets the right edge.
    for (const Case& c : cases)
        EXPECT_EQ(MoveAllowed(c.R, middle, area), c.allowed) << c.R.left << "," << c.R.top;
    EXPECT_TRUE(MoveAllowed(Box(0, 0), founder, area));
    EXPECT_FALSE(MoveAllowed(Box(0, -1), founder, area));
    // The bottom would be 369 + 32 = 401, one pixel past the area's 400, although far short of
    // 999.
    EXPECT_FALSE(MoveAllowed(Box(10, 369), MoveLimitsOf(*ped, 4), area));
}

TEST(MoveRefreshRect, CoversRelativesAndOneMorePixelForFounders) {
    auto ped = MakePedigree(Trio());
    // The result is the union of the box with those of its parents and offspring. For 3, the
    // parents give left 100, top 10 and right 232, and its own box gives bottom 132.
    EXPECT_EQ(MoveRefreshRectOf(*ped, 3, Box(150, 100)), (Rect{100, 10, 232, 132}));
    EXPECT_EQ(MoveRefreshRectOf(*ped, 1, Box(100, 10)), (Rect{100, 9, 182, 132}));
}

}  // namespace
}  // namespace tvl
