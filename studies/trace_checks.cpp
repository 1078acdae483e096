// The checks of a traced pathway and the steps of a trace: pure functions over the pedigree.
#include "studies/trace_checks.h"

namespace tvl {

namespace {

bool IsMember(const PedigreeData& pedigree, int who) {
    return who >= 1 && who <= pedigree.IndividualCount;
}

// The parent slot that an individual of this sex fills: 1 female, 2 male, 0 unknown.
int SlotOfSex(const PedigreeData& pedigree, int who) {
    const int sex = pedigree.IndividualSex[who];
    return sex == Female || sex == Male ? sex : 0;
}

bool StepGoesDown(const PedigreeData& pedigree, int from, int to) {
    // The parent is now from, so it is from's sex that decides which parent slot of to is
    // compared.
    return StepGoesUp(pedigree, to, from);
}

bool HoldsTwice(const Pathway& p, int first, int last) {
    for (int i = first; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (p[i] == p[j]) return true;
    return false;
}

}  // namespace

// ---- steps ----

bool StepGoesUp(const PedigreeData& pedigree, int from, int to) {
    if (!IsMember(pedigree, from) || !IsMember(pedigree, to)) return false;
    const int slot = SlotOfSex(pedigree, to);
    // Only the slot of to's own sex counts: a male must stand in slot 2 of from. An individual of
    // unknown sex gives slot 0, so no step leads up to it.
    return slot != 0 && pedigree.IndividualParents[from][slot] == to;
}

int RelativeUnderPointer(const PedigreeData& pedigree, int c, Point where) {
    if (!IsMember(pedigree, c)) return 0;
    for (int slot = 1; slot <= 2; ++slot) {
        const int parent = pedigree.IndividualParents[c][slot];
        if (IsMember(pedigree, parent) && PtInRect(where, pedigree.IndividualBox[parent]))
            return parent;
    }
    // The cap keeps k within MaxOffspring even if offnum holds a larger number.
    const int count = pedigree.offnum[c] < MaxOffspring ? pedigree.offnum[c] : MaxOffspring;
    for (int k = 1; k <= count; ++k) {
        const int child = pedigree.IndividualOffspring[c][k];
        if (IsMember(pedigree, child) && PtInRect(where, pedigree.IndividualBox[child]))
            return child;
    }
    return 0;
}

TraceStep StepTrace(Pathway& pathway, std::int32_t& length, int r) {
    // Choosing the individual before the last one undoes the last step: 5, 3, 1 followed by 3
    // leaves 5, 3. This comes before the length test so that a full pathway can still be
    // shortened.
    if (length > 1 && pathway[length - 1] == r) {
        pathway[length] = 0;
        --length;
        return TraceStep::TakenBack;
    }
    if (length >= MaxPathwayLength) return TraceStep::Ignored;
    ++length;
    pathway[length] = static_cast<byte>(r);
    return TraceStep::Appended;
}

// ---- the checks ----

bool IsSimplePathway(const PedigreeData& pedigree, const Pathway& p, int length, int target,
                     std::int32_t& turn) {
    int at = 0;  // position of the turning point
    // Climbs until a step does not go up or the target is reached. If 5, 3, 1, 4, 6 climbs from 5
    // through 3 to 1, the step from 1 to 4 ends the climb at position 3, and turn becomes 2, the
    // number of steps up.
    for (int i = 1; i <= length - 1 && at == 0; ++i) {
        if (!StepGoesUp(pedigree, p[i], p[i + 1]))
            at = i;
        else if (target != 0 && p[i + 1] == target)
            at = i + 1;
    }
    // Still 0 when the pathway has no step, or when it climbs to its end without meeting a target;
    // turn then keeps its old value.
    if (at == 0) return false;
    for (int i = at; i <= length - 1; ++i)
        if (!StepGoesDown(pedigree, p[i], p[i + 1])) return false;
    turn = at - 1;
    return true;
}

TraceVerdict CheckPathwayShape(const PedigreeData& pedigree, const Pathway& p, int length,
                               bool closed, std::int32_t& turn) {
    // Tested before HoldsTwice, which would report the same repeat in a longer pathway as
    // IndividualTwice.
    if (closed && length >= 3 && p[2] == p[length - 1]) return TraceVerdict::BothParents;
    // A closed pathway starts and ends at the same individual, so its two ends are left out of the
    // search.
    if (closed ? HoldsTwice(p, 2, length - 1) : HoldsTwice(p, 1, length))
        return TraceVerdict::IndividualTwice;
    // An open pathway may climb all the way, as from grandchild to grandparent; with its last
    // individual as target it then turns there. A closed one has to come down again, so it gets no
    // target.
    const int target = closed ? 0 : p[length];
    if (!IsSimplePathway(pedigree, p, length, target, turn)) return TraceVerdict::NotSimple;
    return TraceVerdict::Accepted;
}

bool RunsAgainstFirstTraced(const PathwayTables& tables, const Pathway& p, bool closed) {
    if (tables.numpaths <= 0) return false;
    // Closed pathways of one individual share position 1, so their direction first shows at
    // position 2.
    const int at = closed ? 2 : 1;
    return p[at] != tables.TracedPathways[1][at];
}

void ReversePathway(Pathway& p, int length) {
    for (int i = 1, j = length; i < j; ++i, --j) {
        const byte kept = p[i];
        p[i] = p[j];
        p[j] = kept;
    }
}

// Entries are compared in the order traced, so a pathway stored the other way round does not match
// unless ReversePathway has turned it first. Rows start at 1, which leaves 0 free for no match.
int TracedRowOf(const PathwayTables& tables, const Pathway& p, int length) {
    const int rows = tables.numpaths < MaxPathways ? tables.numpaths : MaxPathways;
    for (int row = 1; row <= rows; ++row) {
        if (tables.TracedLength[row] != length) continue;
        bool same = true;
        for (int k = 1; k <= length && same; ++k) same = tables.TracedPathways[row][k] == p[k];
        if (same) return row;
    }
    return 0;
}

}  // namespace tvl
