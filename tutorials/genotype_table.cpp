// The genotype table of the tutorial's screen 3: where a dropped term goes and the verdict.
#include "tutorials/genotype_table.h"

namespace tvl {

// Decides what a dropped term does to the table, without touching the window's items.
// DropTermOnTable tries the tray, then SlotTaking, and updates the slot and term arrays together
// so that they go on agreeing; JudgeTable needs only the slot array. Slots and terms count from 1
// with 0 for none, while slotRects counts from 0.
Point CentreInSlot(const Rect& slot, int width, int height) {
    return {slot.left + (slot.right - slot.left - width) / 2,
            slot.top + (slot.bottom - slot.top - height) / 2};
}

namespace {

// The first free slot that more than half of the term's height lies over; 0 when none.
int SlotTaking(const Array1<std::int32_t, kTableTerms>& slotTerm, const Rect& drop,
               const std::array<Rect, kTableTerms>& slotRects) {
    // The half is rounded down and the test is strict: a term 21 high has a half of 10 and needs
    // 11 pixels of overlap. The lowest free slot wins, even if a later one is covered more.
    const int halfHeight = (drop.bottom - drop.top) / 2;
    for (int i = 1; i <= kTableTerms; ++i) {
        Rect overlap;
        if (!SectRect(drop, slotRects[static_cast<std::size_t>(i - 1)], overlap)) continue;
        if (halfHeight < overlap.bottom - overlap.top && slotTerm[i] == 0) return i;
    }
    return 0;
}

}  // namespace

TermDrop DropTermOnTable(GenotypeTableState table, int term, const Rect& drop, const Rect& tray,
                         const std::array<Rect, kTableTerms>& slotRects) {
    TermDrop result;
    const int from = table.termSlot[term];
    Rect overlap;
    if (SectRect(drop, tray, overlap)) {
        result.kind = DropKind::ToTray;
        result.place = {drop.left, drop.top};
    } else if (const int slot = SlotTaking(table.slotTerm, drop, slotRects)) {
        result.kind = DropKind::ToSlot;
        result.slot = slot;
        result.place = CentreInSlot(slotRects[static_cast<std::size_t>(slot - 1)],
                                    drop.right - drop.left, drop.bottom - drop.top);
        table.slotTerm[slot] = term;
    } else {
        return result;
    }
    // The slot taken was free, so it is not the one left, and clearing that one cannot wipe the
    // new entry. For the tray result.slot is still 0, which marks the term as unplaced.
    if (from != 0) {
        table.slotTerm[from] = 0;
        result.freedSlot = from;
    }
    table.termSlot[term] = result.slot;
    return result;
}

TableVerdict JudgeTable(const Array1<std::int32_t, kTableTerms>& slotTerm) {
    bool correct = true;
    for (int i = 1; i <= kTableTerms; ++i) {
        if (slotTerm[i] == 0) return TableVerdict::Open;
        correct = correct && slotTerm[i] == i;
    }
    return correct ? TableVerdict::Correct : TableVerdict::Incorrect;
}

}  // namespace tvl
