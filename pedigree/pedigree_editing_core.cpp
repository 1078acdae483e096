// Pure arithmetic of the pedigree editor: undo steps, links, cuts, move limits and drops.
#include "pedigree/pedigree_editing_core.h"

#include <algorithm>
#include <vector>

namespace tvl {

// ---- the editor's undo list ----

void RecordEditStep(EditorState& editor, const EditStep& step) {
    // The arrays are 1-based, so a full list occupies entries 1 to MaxEditSteps. Shifting each
    // entry down one overwrites the oldest step, and the count is set to MaxEditSteps - 1 so that
    // the append below lands in the last entry instead of past it.
    if (editor.numindivlines >= MaxEditSteps) {
        for (int k = 1; k < MaxEditSteps; ++k) {
            editor.EditUndoKind[k] = editor.EditUndoKind[k + 1];
            editor.EditUndoIndividual[k] = editor.EditUndoIndividual[k + 1];
            editor.pend[k] = editor.pend[k + 1];
        }
        editor.numindivlines = MaxEditSteps - 1;
    }
    // A negative count is treated as an empty list, so the write goes to entry 1 at the lowest.
    const int k = std::max(0, editor.numindivlines) + 1;
    editor.numindivlines = k;
    editor.EditUndoKind[k] = step.kind;
    editor.EditUndoIndividual[k] = static_cast<byte>(step.individual);
    // A step that only adds an individual has 0 for both parent and child; AddIndividual records
    // it that way.
    editor.pend[k][1] = step.parent;
    editor.pend[k][2] = step.child;
}

bool PopEditStep(EditorState& editor, EditStep& step) {
    const int k = editor.numindivlines;
    // A count outside the arrays is treated like an empty list, and step is left as the caller
    // passed it.
    if (k < 1 || k > MaxEditSteps) return false;
    step.kind = editor.EditUndoKind[k];
    step.individual = editor.EditUndoIndividual[k];
    step.parent = editor.pend[k][1];
    step.child = editor.pend[k][2];
    // Only the count is lowered. The popped entry keeps its old values until the next
    // RecordEditStep overwrites it, so nothing may read entries above the count.
    editor.numindivlines = k - 1;
    return true;
}

byte LastEditStepKind(const EditorState& editor) {
    const int k = editor.numindivlines;
    return k >= 1 && k <= MaxEditSteps ? editor.EditUndoKind[k] : 0;
}

// ---- links ----

std::int32_t SlotOfSex(std::int32_t sex) {
    // Female and Male double as the second index of IndividualParents. The result 0 means no slot,
    // and callers must test for it before they index with it.
    return sex == Female || sex == Male ? sex : 0;
}

bool IsIndividualOf(const PedigreeData& ped, std::int32_t i) {
    return i >= 1 && i <= ped.IndividualCount;
}

bool RemoveOffspring(PedigreeData& ped, std::int32_t p, std::int32_t c) {
    if (!IsIndividualOf(ped, p)) return false;
    // The stored count is capped at the list's capacity, so the loops cannot run past the row.
    const int count = std::min<int>(ped.offnum[p], MaxOffspring);
    for (int k = 1; k <= count; ++k) {
        if (ped.IndividualOffspring[p][k] != c) continue;
        // Closes the gap and keeps the order of the rest. With the list 4, 7, 9 and c = 7, k is 2:
        // 9 moves to entry 2, entry 3 becomes 0 and the count drops from 3 to 2.
        for (int j = k; j < count; ++j)
            ped.IndividualOffspring[p][j] = ped.IndividualOffspring[p][j + 1];
        ped.IndividualOffspring[p][count] = 0;
        ped.offnum[p] = static_cast<byte>(count - 1);
        return true;
    }
    return false;
}

// Walks up from x; a pedigree read from a file is free of cycles, and the editor keeps it so,
// but the walk is bounded all the same.
bool IsAncestorOf(const PedigreeData& ped, std::int32_t a, std::int32_t x) {
    // Each ancestor is marked when it is put on the pending list, so one reached through two lines
    // of descent is expanded once, and the walk ends even if the links form a cycle.
    Array1<byte, MaxIndividuals> seen{};
    std::vector<std::int32_t> pending{x};
    while (!pending.empty()) {
        const std::int32_t y = pending.back();
        pending.pop_back();
        // An x outside the pedigree has no parents to follow, so the result is false.
        if (!IsIndividualOf(ped, y)) continue;
        for (int s = 1; s <= 2; ++s) {
            const std::int32_t q = ped.IndividualParents[y][s];
            if (!IsIndividualOf(ped, q) || seen[q]) continue;
            if (q == a) return true;
            seen[q] = 1;
            pending.push_back(q);
        }
    }
    return false;
}

// All refusals come before the first write, so any outcome but Linked leaves the pedigree
// unchanged. When several reasons apply, the earliest test decides: a line to an ancestor whose
// slot is also taken reports OwnAncestor.
LinkOutcome LinkDescent(PedigreeData& ped, std::int32_t p, std::int32_t c) {
    // The number p is checked before its sex is read, because it indexes the array.
    const std::int32_t slot = SlotOfSex(IsIndividualOf(ped, p) ? ped.IndividualSex[p] : 0);
    if (slot == 0 || !IsIndividualOf(ped, c) || p == c) return LinkOutcome::NotLinkable;
    if (IsAncestorOf(ped, c, p)) return LinkOutcome::OwnAncestor;
    if (ped.IndividualParents[c][slot] != 0) return LinkOutcome::SlotTaken;
    if (ped.offnum[p] >= MaxOffspring) return LinkOutcome::ParentFull;
    ped.IndividualParents[c][slot] = static_cast<byte>(p);
    // The count goes up first because the list is 1-based: with two offspring it becomes 3 and c
    // is stored in entry 3. The parent slot and this entry must be written together, since the
    // cutting code relies on both directions agreeing.
    ped.offnum[p] += 1;
    ped.IndividualOffspring[p][ped.offnum[p]] = static_cast<byte>(c);
    return LinkOutcome::Linked;
}

std::int32_t DescentLineTarget(const PedigreeData& ped, Point drop, std::int32_t parentBottom) {
    // Where boxes overlap, the lowest number wins.
    for (std::int32_t j = 1; j <= ped.IndividualCount; ++j) {
        const Rect& box = ped.IndividualBox[j];
        const bool inside =
            drop.h >= box.left && drop.h <= box.right && drop.v >= box.top && drop.v <= box.bottom;
        // The comparison is strict: with parentBottom 100, a box whose top is 100 is passed over
        // and one at 101 is taken. This also rules out the parent's own symbol, whose top lies
        // above its bottom.
        if (inside && box.top > parentBottom) return j;
    }
    return 0;
}

// ---- cutting ----

void OrderDescentLine(const PedigreeData& ped, std::int32_t first, std::int32_t second,
                      std::int32_t& p, std::int32_t& c) {
    // Only second is tested as the parent. In every other case first is taken to be the parent, so
    // the caller must pass two individuals that are really linked.
    const std::int32_t slot = SlotOfSex(ped.IndividualSex[second]);
    const bool secondIsParent = slot != 0 && ped.IndividualParents[first][slot] == second;
    p = secondIsParent ? second : first;
    c = secondIsParent ? first : second;
}

void CutDescentLink(PedigreeData& ped, std::int32_t p, std::int32_t c) {
    if (!IsIndividualOf(ped, c)) return;
    for (int s = 1; s <= 2; ++s) {
        // With p = 0 an empty slot matches, but nothing changes: the slot is already 0 and
        // RemoveOffspring refuses number 0.
        if (ped.IndividualParents[c][s] != p) continue;
        ped.IndividualParents[c][s] = 0;
        RemoveOffspring(ped, p, c);
    }
}

// Each link is stored twice, so both copies are cleared: x leaves its parents' lists, and its
// offspring lose x from their slots. The number x is not checked here; CutIndividualLinks does
// that first. The box is left as it was.
void UnlinkIndividual(PedigreeData& ped, std::int32_t x) {
    for (int s = 1; s <= 2; ++s) {
        const std::int32_t p = ped.IndividualParents[x][s];
        if (p == 0) continue;
        RemoveOffspring(ped, p, x);
        ped.IndividualParents[x][s] = 0;
    }
    const int count = std::min<int>(ped.offnum[x], MaxOffspring);
    for (int k = 1; k <= count; ++k) {
        const std::int32_t c = ped.IndividualOffspring[x][k];
        if (IsIndividualOf(ped, c))
            for (int s = 1; s <= 2; ++s)
                if (ped.IndividualParents[c][s] == x) ped.IndividualParents[c][s] = 0;
        ped.IndividualOffspring[x][k] = 0;
    }
    ped.offnum[x] = 0;
    ped.IndividualSex[x] = NoSex;
}

// Expects x to be unlinked already and different from n, because n's entries are cleared as they
// are copied. Moving 7 into 3 turns each 7 in its offspring's parent slots and its parents' lists
// into 3, in place, so the order of offspring is kept.
void RenumberIndividual(PedigreeData& ped, std::int32_t n, std::int32_t x) {
    ped.IndividualSex[x] = ped.IndividualSex[n];
    ped.offnum[x] = ped.offnum[n];
    const int count = std::min<int>(ped.offnum[n], MaxOffspring);
    for (int k = 1; k <= count; ++k) {
        const std::int32_t c = ped.IndividualOffspring[n][k];
        ped.IndividualOffspring[x][k] = static_cast<byte>(c);
        if (c >= 1 && c <= MaxIndividuals)
            for (int s = 1; s <= 2; ++s)
                if (ped.IndividualParents[c][s] == n) ped.IndividualParents[c][s] = x;
        ped.IndividualOffspring[n][k] = 0;
    }
    for (int s = 1; s <= 2; ++s) {
        const std::int32_t p = ped.IndividualParents[n][s];
        ped.IndividualParents[x][s] = static_cast<byte>(p);
        if (p >= 1 && p <= MaxIndividuals)
            for (int k = 1; k <= std::min<int>(ped.offnum[p], MaxOffspring); ++k)
                if (ped.IndividualOffspring[p][k] == n) ped.IndividualOffspring[p][k] = x;
        ped.IndividualParents[n][s] = 0;
    }
    ped.offnum[n] = 0;
    ped.IndividualBox[x] = ped.IndividualBox[n];
    ped.IndividualSex[n] = NoSex;
}

void CutIndividualLinks(PedigreeData& ped, std::int32_t x) {
    const std::int32_t n = ped.IndividualCount;
    if (x < 1 || x > n) return;
    // Unlinking comes before renumbering; otherwise the former relatives of x would still name x
    // and so become relatives of the individual that takes over the number.
    UnlinkIndividual(ped, x);
    // Filling the gap keeps the numbers running from 1 to the count. With five individuals,
    // cutting 2 turns 5 into 2 and leaves a count of 4; cutting 5 needs no move.
    if (x < n) RenumberIndividual(ped, n, x);
    ped.IndividualSex[n] = NoSex;
    ped.IndividualCount = n - 1;
}

// ---- moving an individual ----

MoveBounds MoveLimitsOf(const PedigreeData& ped, std::int32_t i) {
    // Without offspring or parents the defaults of MoveBounds stand. Offspring with tops at 210
    // and 180 give a limitTop of 180.
    MoveBounds bounds;
    for (int k = 1; k <= std::min<int>(ped.offnum[i], MaxOffspring); ++k) {
        const std::int32_t c = ped.IndividualOffspring[i][k];
        if (c >= 1 && c <= MaxIndividuals)
            bounds.limitTop = std::min(bounds.limitTop, ped.IndividualBox[c].top);
    }
    for (int s = 1; s <= 2; ++s) {
        const std::int32_t q = ped.IndividualParents[i][s];
        if (q >= 1 && q <= MaxIndividuals)
            bounds.limitBottom = std::max(bounds.limitBottom, ped.IndividualBox[q].bottom);
    }
    return bounds;
}

Rect MoveRefreshRectOf(const PedigreeData& ped, std::int32_t i, const Rect& oldR) {
    Rect r = oldR;
    for (int k = 1; k <= std::min<int>(ped.offnum[i], MaxOffspring); ++k) {
        const std::int32_t c = ped.IndividualOffspring[i][k];
        if (c < 1 || c > MaxIndividuals) continue;
        const Rect& box = ped.IndividualBox[c];
        // Lines to offspring run downward, so an offspring box widens the area and lowers its
        // bottom but leaves the top alone; parents do the same upward. A frame {100, 100, 132,
        // 132} with an offspring at {160, 200, 192, 232} gives left 100, right 192 and bottom 232.
        r.left = std::min(r.left, box.left);
        r.right = std::max(r.right, box.right);
        r.bottom = std::max(r.bottom, box.bottom);
    }
    bool hasParent = false;
    for (int s = 1; s <= 2; ++s) {
        const std::int32_t q = ped.IndividualParents[i][s];
        if (q < 1 || q > MaxIndividuals) continue;
        hasParent = true;
        const Rect& box = ped.IndividualBox[q];
        r.left = std::min(r.left, box.left);
        r.right = std::max(r.right, box.right);
        r.top = std::min(r.top, box.top);
    }
    if (!hasParent) r.top -= 1;
    return r;
}

bool MoveAllowed(const Rect& R, const MoveBounds& bounds, const Rect& area,
                 const std::vector<Rect>& keepClear) {
    // Touching a limit is allowed: with limitTop 180, a box whose bottom is 180 passes and one at
    // 181 is refused.
    if (R.bottom > bounds.limitTop || R.top < bounds.limitBottom) return false;
    if (R.left < area.left || R.top < area.top || R.right > area.right || R.bottom > area.bottom)
        return false;
    // Two rectangles overlap only if they do so both across and down, and the strict comparisons
    // let edges meet. An empty list refuses nothing.
    return std::none_of(keepClear.begin(), keepClear.end(), [&R](const Rect& b) {
        return R.left < b.right && b.left < R.right && R.top < b.bottom && b.top < R.bottom;
    });
}

}  // namespace tvl
