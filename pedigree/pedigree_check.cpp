// Checks that a pedigree from outside is sound.
#include "pedigree/pedigree_check.h"

#include <limits>

namespace tvl {

namespace {

// Decides whether a pedigree from outside can be used, and copies it into the current one.
// CheckPedigree runs the tests in a fixed order and returns the first fault; the early tests
// establish the index ranges that the later ones rely on when they follow links. ParseDecimal
// turns text into the numbers of such a pedigree under strict rules. TakePedigree does no checking
// of its own, so it belongs after a check that found no fault.
bool SexesSound(const PedigreeData& ped, int n) {
    for (int i = 1; i <= n; ++i)
        if (ped.IndividualSex[i] != Female && ped.IndividualSex[i] != Male) return false;
    return true;
}

bool ParentsInRange(const PedigreeData& ped, int n) {
    for (int i = 1; i <= n; ++i)
        for (int s = 1; s <= 2; ++s) {
            int p = ped.IndividualParents[i][s];
            // Zero means an unknown parent and passes, since individuals are numbered from 1.
            if (p > n || p == i) return false;
        }
    return true;
}

bool ParentSexesSound(const PedigreeData& ped, int n) {
    for (int i = 1; i <= n; ++i) {
        int mother = ped.IndividualParents[i][1], father = ped.IndividualParents[i][2];
        // One parent in both slots may be of either sex, so the slot rules below are skipped.
        if (mother != 0 && mother == father) continue;  // self-fertilisation
        if (mother != 0 && ped.IndividualSex[mother] != Female) return false;
        if (father != 0 && ped.IndividualSex[father] != Male) return false;
    }
    return true;
}

PedigreeFault OffspringFault(const PedigreeData& ped, int n) {
    for (int i = 1; i <= n; ++i) {
        // The count is tested before the list is read, so the inner loop stays within the list.
        if (ped.offnum[i] > MaxOffspring) return PedigreeFault::BadOffspringCount;
        for (int k = 1; k <= ped.offnum[i]; ++k) {
            int child = ped.IndividualOffspring[i][k];
            // Unlike a parent slot, an entry within the count may not be 0. Repeated children are
            // left to LinksAgree.
            if (child < 1 || child > n || child == i) return PedigreeFault::BadOffspring;
        }
    }
    return PedigreeFault::None;
}

// j stands in i's offspring list as often as i stands in j's parent slots.
bool LinksAgree(const PedigreeData& ped, int n) {
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // If 3 fills both parent slots of 5, then 5 must be listed twice under 3; listed once
            // it gives 1 against 2 and is refused.
            int listed = 0, slots = 0;
            for (int k = 1; k <= ped.offnum[i]; ++k)
                if (ped.IndividualOffspring[i][k] == j) ++listed;
            for (int s = 1; s <= 2; ++s)
                if (ped.IndividualParents[j][s] == i) ++slots;
            if (listed != slots) return false;
        }
    }
    return true;
}

// Depth-first walk down the offspring lists; a descendant met again while
// still on the walk closes a cycle.
bool ReachesItself(const PedigreeData& ped, int i, Array1<byte, MaxIndividuals>& state) {
    state[i] = 1;
    for (int k = 1; k <= ped.offnum[i]; ++k) {
        int child = ped.IndividualOffspring[i][k];
        if (state[child] == 1) return true;
        if (state[child] == 0 && ReachesItself(ped, child, state)) return true;
    }
    state[i] = 2;
    return false;
}

bool SomeoneOwnAncestor(const PedigreeData& ped, int n) {
    // The states are shared by the walks from every start, which are needed because a pedigree may
    // fall into unconnected families.
    Array1<byte, MaxIndividuals> state{};
    for (int i = 1; i <= n; ++i)
        if (state[i] == 0 && ReachesItself(ped, i, state)) return true;
    return false;
}

bool BoxesSound(const PedigreeData& ped, int n) {
    for (int i = 1; i <= n; ++i) {
        const Rect& b = ped.IndividualBox[i];
        for (std::int32_t edge : {b.left, b.top, b.right, b.bottom})
            if (edge < 0 || edge > MaxBoxEdge) return false;
        // Equal edges are refused too, so each box is at least one pixel wide and high.
        if (b.right <= b.left || b.bottom <= b.top) return false;
    }
    return true;
}

}  // namespace

// On failure value keeps what it had. Empty text and a lone sign fail; leading zeros are accepted.
bool ParseDecimal(std::string_view text, std::int32_t& value) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    if (pos == text.size()) return false;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so the 64-bit sum cannot overflow on long input. The limit is
        // 2147483648, one more than the largest positive value, to let -2147483648 through;
        // without the minus sign that number fails at the later test.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
    }
    std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

PedigreeFault CheckPedigree(const PedigreeData& ped) {
    const int n = ped.IndividualCount;
    // First of the tests, because n bounds the loops in the others.
    if (n < 0 || n > MaxIndividuals) return PedigreeFault::BadCount;
    if (!SexesSound(ped, n)) return PedigreeFault::BadSex;
    if (!ParentsInRange(ped, n)) return PedigreeFault::BadParent;
    if (!ParentSexesSound(ped, n)) return PedigreeFault::ParentOfWrongSex;
    if (PedigreeFault f = OffspringFault(ped, n); f != PedigreeFault::None) return f;
    // Needs the parent and offspring ranges established above; the cycle search then follows
    // offspring lists that match the parent slots.
    if (!LinksAgree(ped, n)) return PedigreeFault::LinksDisagree;
    if (SomeoneOwnAncestor(ped, n)) return PedigreeFault::OwnAncestor;
    if (!BoxesSound(ped, n)) return PedigreeFault::BadBox;
    return PedigreeFault::None;
}

// The two must be different objects, since clearing the target first would wipe the source. Ranks,
// generations and status are not written here and still describe the former pedigree until it is
// analysed again.
void TakePedigree(const PedigreeData& from, PedigreeData& to) {
    to.IndividualCount = from.IndividualCount;
    for (int i = 1; i <= MaxIndividuals; ++i) {
        to.IndividualSex[i] = 0;
        to.IndividualParents[i].fill(0);
        to.offnum[i] = 0;
        to.IndividualOffspring[i].fill(0);
    }
    for (int i = 1; i <= from.IndividualCount; ++i) {
        to.IndividualSex[i] = from.IndividualSex[i];
        to.IndividualParents[i] = from.IndividualParents[i];
        to.offnum[i] = from.offnum[i];
        to.IndividualOffspring[i] = from.IndividualOffspring[i];
        to.IndividualBox[i] = from.IndividualBox[i];
        to.LoadedBox[i] = from.IndividualBox[i];
    }
}

}  // namespace tvl
