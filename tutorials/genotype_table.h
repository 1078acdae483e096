// The genotype table of the tutorial's screen 3: where a dropped term goes and the verdict.
#pragma once

#include <array>
#include <cstdint>

#include "toolbox/geometry.h"
#include "toolbox/indexed_array.h"

namespace tvl {

inline constexpr int kTableTerms = 8;

// The slot that holds each term and the term that each slot holds, 0 for none.
struct GenotypeTableState {
    Array1<std::int32_t, kTableTerms>& slotTerm;  // term in slot i
    Array1<std::int32_t, kTableTerms>& termSlot;  // slot of term t
};

enum class DropKind { Nothing, ToTray, ToSlot };

// What a drop changed: the slot taken (ToSlot), the slot freed (to be shown again) and the
// term's new top-left corner.
struct TermDrop {
    DropKind kind = DropKind::Nothing;
    int slot = 0;
    int freedSlot = 0;
    Point place;
};

enum class TableVerdict { Open, Correct, Incorrect };

// Top-left corner that centres a box of the given size in the slot.
Point CentreInSlot(const Rect& slot, int width, int height);

// Places term t (1..8) dropped at rectangle drop: the tray wins when the drop meets it;
// else the first free slot covered by more than half the term's height takes it; else
// nothing changes.
TermDrop DropTermOnTable(GenotypeTableState table, int term, const Rect& drop, const Rect& tray,
                         const std::array<Rect, kTableTerms>& slotRects);

// Open while a slot is empty; correct when every term lies in the slot of its own number.
TableVerdict JudgeTable(const Array1<std::int32_t, kTableTerms>& slotTerm);

}  // namespace tvl
