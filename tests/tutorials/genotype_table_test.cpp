// The genotype table: drops into slots and the tray, refusals, and the verdict on a full table.
#include "tutorials/genotype_table.h"

#include <gtest/gtest.h>

namespace tvl {
namespace {

// The screen's slots: 56 x 33, columns at 184, 288, 368, 448, rows at 205 and 253.
std::array<Rect, kTableTerms> SlotRects() {
    std::array<Rect, kTableTerms> rects;
    const int lefts[] = {184, 288, 368, 448};
    for (int i = 0; i < kTableTerms; ++i) {
        // Index 5 gives column 5 % 4 = 1 and the lower row, so left 288 and top 253; counted from
        // 1, that is slot 6.
        const int left = lefts[i % 4];
        const int top = i < 4 ? 205 : 253;
        rects[static_cast<std::size_t>(i)] = {left, top, left + 56, top + 33};
    }
    return rects;
}

// The lower slots end at 253 + 33 = 286, 14 pixels above the tray, so a term 21 high can touch
// both at once.
const Rect kTray{193, 300, 482, 374};

// A term 44 x 21 whose top-left is at (left, top).
Rect TermAt(int left, int top) {
    return {left, top, left + 44, top + 21};
}

// Every test starts with two empty maps that count from 1 and use 0 for "none": slots gives the
// term in a slot, termSlot the slot of a term. A drop has to keep the two in step, which is why
// the tests look at both.
class GenotypeTableTest : public ::testing::Test {
  protected:
    TermDrop Drop(int term, const Rect& at) {
        return DropTermOnTable({slots, termSlot}, term, at, kTray, SlotRects());
    }
    // Puts term t straight into slot s.
    void Place(int term, int slot) {
        const Rect r = SlotRects()[static_cast<std::size_t>(slot - 1)];
        // An offset of 6 keeps the 44 x 21 term wholly inside the 56 x 33 slot. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(Drop(term, TermAt(r.left + 6, r.top + 6)).slot, slot);
    }
    Array1<std::int32_t, kTableTerms> slots;
    Array1<std::int32_t, kTableTerms> termSlot;
};

TEST_F(GenotypeTableTest, TermNeedsMoreThanHalfItsHeightOverAFreeSlot) {
    struct Case {
        const char* what;
        int top;  // of a 21-pixel term over slot 1 (top 205, bottom 238)
        DropKind kind;
    };
    // Half of 21 is 10.5, so 10 rows are refused and 11 are enough. A top of 194 ends at 215, 10
    // rows below the slot's top at 205; a top of 195 gives 11.
    const Case cases[] = {
        {"10 pixels over the slot's top", 205 - 11, DropKind::Nothing},
        {"11 pixels over the slot's top", 205 - 10, DropKind::ToSlot},
        {"10 pixels over the slot's bottom", 238 - 10, DropKind::Nothing},
        {"11 pixels over the slot's bottom", 238 - 11, DropKind::ToSlot},
        {"wholly inside", 210, DropKind::ToSlot},
        {"in the free space", 150, DropKind::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have filled slot 1, and an occupied slot would refuse the term
        // whatever its height over it.
        slots = {};
        termSlot = {};
        const TermDrop drop = Drop(3, TermAt(190, c.top));
        EXPECT_EQ(drop.kind, c.kind);
        EXPECT_EQ(slots[1], c.kind == DropKind::ToSlot ? 3 : 0);
        EXPECT_EQ(termSlot[3], c.kind == DropKind::ToSlot ? 1 : 0);
    }
}

TEST_F(GenotypeTableTest, PlacedTermIsCentredInItsSlot) {
    // The term covers rows 250 to 271, 18 of them below 253, in the column that starts at 288:
    // slot 6.
    const TermDrop drop = Drop(5, TermAt(300, 250));
    EXPECT_EQ(drop.kind, DropKind::ToSlot);
    EXPECT_EQ(drop.slot, 6);
    // (56 - 44) / 2 = 6 across, (33 - 21) / 2 = 6 down.
    EXPECT_EQ(drop.place, (Point{294, 259}));
    // Odd remainders are cut: 25 / 2 gives 12 and 13 / 2 gives 6, hence 184 + 12 and 205 + 6.
    EXPECT_EQ(CentreInSlot(Rect{184, 205, 240, 238}, 31, 20), (Point{196, 211}));
}

TEST_F(GenotypeTableTest, OccupiedSlotRefusesTheTerm) {
    Place(1, 1);
    const TermDrop refused = Drop(2, TermAt(190, 210));
    EXPECT_EQ(refused.kind, DropKind::Nothing);
    EXPECT_EQ(slots[1], 1);
    EXPECT_EQ(termSlot[2], 0);
}

TEST_F(GenotypeTableTest, MovingBetweenSlotsFreesTheOldOne) {
    Place(4, 2);
    const TermDrop drop = Drop(4, TermAt(450, 258));
    EXPECT_EQ(drop.kind, DropKind::ToSlot);
    EXPECT_EQ(drop.slot, 8);
    EXPECT_EQ(drop.freedSlot, 2);
    EXPECT_EQ(slots[2], 0);
    EXPECT_EQ(slots[8], 4);
    EXPECT_EQ(termSlot[4], 8);
}

TEST_F(GenotypeTableTest, TrayWinsEvenOverASlotAndFreesTheTermsSlot) {
    Place(7, 5);
    // Over slot 8 by its whole height and touching the tray's top-left corner region.
    const Rect drop{440, 280, 484, 301};
    // The term reaches a single row into the tray, 301 against 300, and that is enough. The tray
    // keeps the drop place as it is, where a slot would centre the term.
    const TermDrop back = Drop(7, drop);
    EXPECT_EQ(back.kind, DropKind::ToTray);
    EXPECT_EQ(back.place, (Point{440, 280}));
    EXPECT_EQ(back.freedSlot, 5);
    EXPECT_EQ(slots[5], 0);
    EXPECT_EQ(slots[8], 0);
    EXPECT_EQ(termSlot[7], 0);
}

TEST_F(GenotypeTableTest, FullTableIsJudgedOnlyWhenEverySlotIsTaken) {
    for (int t = 1; t <= 7; ++t) Place(t, t);
    EXPECT_EQ(JudgeTable(slots), TableVerdict::Open);
    Place(8, 8);
    EXPECT_EQ(JudgeTable(slots), TableVerdict::Correct);

    Array1<std::int32_t, kTableTerms> swapped = slots;
    // Both slots stay taken, so the verdict has to come from which term is where and not from a
    // gap.
    swapped[2] = 6;
    swapped[6] = 2;
    EXPECT_EQ(JudgeTable(swapped), TableVerdict::Incorrect);
}

}  // namespace
}  // namespace tvl
