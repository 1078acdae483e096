// Pedigree analysis: reading order, generations, status and double lines.
#include "pedigree/pedigree_analysis.h"

#include <algorithm>
#include <vector>

namespace tvl {

namespace {

// Turns the boxes and parent links of a pedigree into a reading order, generations and a status.
// Individuals are ranked by row and left edge; then the leaf with the longest line of ancestors
// gets its depth as generation, and numbers spread up to parents and down to offspring in one
// shared work record until nothing new is assigned or two numbers clash. After a clash, or when
// someone is not reached, the screen rows serve as generations instead. Counts per generation come
// last, because the simulation limits are judged from them.
constexpr int SameRowDistance = 20;
constexpr int MaxAncestorSteps = 8;
// Sort key that puts individuals without a generation behind those whose generation is below 1000.
constexpr std::int32_t UnassignedKey = 1000;

using Generations = Array1<std::int32_t, MaxIndividuals>;
using Flags = Array1<bool, MaxIndividuals>;

// ---- reading order ----

void AssignRows(PedigreeData& ped, int n) {
    // HeapSortPairs reorders who along with its keys, so who[p] becomes the individual with the
    // p-th smallest top edge.
    IndividualList tops, who;
    for (int i = 1; i <= n; ++i) {
        tops[i] = ped.IndividualBox[i].top;
        who[i] = i;
    }
    HeapSortPairs(n, tops, who);
    int row = 1;
    ped.LayoutRow[who[1]] = row;
    // Each bottom is compared with that of the previous individual, not with the first of the row,
    // so a row may drift: bottoms 100, 115 and 130 stay in one row, while 100 and 121 are split.
    for (int p = 2; p <= n; ++p) {
        if (ped.IndividualBox[who[p]].bottom - ped.IndividualBox[who[p - 1]].bottom >
            SameRowDistance)
            ++row;
        ped.LayoutRow[who[p]] = row;
    }
}

// ---- generations ----

struct GenerationWork {
    // gen[i] has a meaning only where assigned[i] is true.
    Generations gen;
    Flags assigned;
    bool consistent = true;
    bool assignedInCycle = false;

    // Generations must be set through here, since assignedInCycle is what keeps AssignGenerations
    // going.
    void Assign(int i, std::int32_t g) {
        gen[i] = g;
        assigned[i] = true;
        assignedInCycle = true;
    }
};

std::vector<int> Leaves(const PedigreeData& ped, int n) {
    std::vector<int> leaves;
    for (int i = 1; i <= n; ++i)
        if (ped.offnum[i] == 0) leaves.push_back(i);
    return leaves;
}

// Depth of the longest line of ancestors above the leaf, walking every choice
// of parent slot over eight steps; -1 when a line of eight ancestors exists.
int LeafDepth(const PedigreeData& ped, int leaf) {
    int depth = 0;
    for (int v = 0; v < (1 << MaxAncestorSteps); ++v) {
        int current = leaf;
        bool ended = false;
        for (int s = 1; s <= MaxAncestorSteps && !ended; ++s) {
            int slot = ((v >> (MaxAncestorSteps - s)) & 1) + 1;
            int parent = ped.IndividualParents[current][slot];
            if (parent == 0) {
                depth = std::max(depth, s);
                ended = true;
            } else {
                current = parent;
            }
        }
        // Eight steps without an unknown parent settle the answer, so the remaining routes are not
        // tried.
        if (!ended) return -1;
    }
    return depth;
}

// Climbs from each leaf that has a generation, one level per round. A parent without a number
// takes the level; one that already has a different number ends the work as inconsistent. Leaves
// not yet numbered are left for a later cycle, after PassDownward may have reached them.
void PassUpward(const PedigreeData& ped, const std::vector<int>& leaves, GenerationWork& w) {
    for (int leaf : leaves) {
        if (!w.assigned[leaf]) continue;
        std::int32_t level = w.gen[leaf];
        std::vector<int> frontier{leaf};
        // The level test also ends the walk on links that never reach level 0.
        do {
            --level;
            std::vector<int> next;
            for (int x : frontier) {
                for (int slot = 1; slot <= 2; ++slot) {
                    int p = ped.IndividualParents[x][slot];
                    if (p == 0) continue;
                    // From a leaf in generation 2, its parents get 1 and its grandparents 0, and
                    // there the climb stops. TakeGenerations later lifts such a 0 to 1.
                    if (!w.assigned[p]) {
                        w.Assign(p, level);
                        next.push_back(p);
                    } else if (w.gen[p] != level) {
                        // A clash is only noted here; the rest of this round still runs before the
                        // loop test ends the walk.
                        w.consistent = false;
                    } else if (std::find(next.begin(), next.end(), p) == next.end()) {
                        // A parent reached through two children joins the next round once, so
                        // shared ancestors do not multiply the frontier.
                        next.push_back(p);
                    }
                }
            }
            frontier = next;
        } while (level > 0 && w.consistent);
        if (!w.consistent) return;
    }
}

// Gives offspring without a number the generation after their parent's, in rounds, until a round
// assigns nothing. Existing numbers are not compared here; a conflict shows up when PassUpward
// climbs again.
void PassDownward(const PedigreeData& ped, int n, GenerationWork& w) {
    bool assignedInPass;
    do {
        assignedInPass = false;
        IndividualList keys, who;
        // A copy from the start of the round: a child numbered during this round passes its number
        // on in the next one, when the sort has put it in its place.
        Flags wasAssigned = w.assigned;
        for (int i = 1; i <= n; ++i) {
            keys[i] = w.assigned[i] ? w.gen[i] : UnassignedKey;
            who[i] = i;
        }
        // Parents are taken from the lowest generation up, so a child of parents in generations 1
        // and 3 gets 2, from the first of them.
        HeapSortPairs(n, keys, who);
        for (int p = 1; p <= n; ++p) {
            int x = who[p];
            if (!wasAssigned[x]) continue;
            for (int k = 1; k <= ped.offnum[x]; ++k) {
                int child = ped.IndividualOffspring[x][k];
                if (!w.assigned[child]) {
                    w.Assign(child, w.gen[x] + 1);
                    assignedInPass = true;
                }
            }
        }
    } while (assignedInPass);
}

struct DeepestLeaf {
    int leaf = 0, depth = 0;
};

// The first leaf of the greatest depth; leaf 0 when some leaf has a line of
// eight ancestors, or when there is no leaf at all (then every line of
// descent runs round a cycle, as long as any line can be).
DeepestLeaf FindDeepestLeaf(const PedigreeData& ped, const std::vector<int>& leaves) {
    DeepestLeaf deepest;
    for (int leaf : leaves) {
        const int depth = LeafDepth(ped, leaf);
        if (depth < 0) return {};
        if (depth > deepest.depth) deepest = {leaf, depth};
    }
    return deepest;
}

void AssignGenerations(const PedigreeData& ped, int n, const std::vector<int>& leaves,
                       int deepestLeaf, int maxDepth, GenerationWork& w) {
    w.Assign(deepestLeaf, maxDepth);
    do {
        // Cleared before both passes, so the loop ends after a cycle that assigned nothing. A leaf
        // numbered by PassDownward therefore gets another upward pass, which numbers its other
        // ancestors or finds the clash.
        w.assignedInCycle = false;
        PassUpward(ped, leaves, w);
        if (w.consistent) PassDownward(ped, n, w);
    } while (w.assignedInCycle && w.consistent);
}

// ---- results ----

void MarkDoubleLines(PedigreeData& ped, int n) {
    // The whole matrix is cleared, so marks of a larger earlier pedigree do not survive.
    for (auto& row : ped.DoubleLineMatrix) row.fill(0);
    for (int i = 1; i <= n; ++i) {
        Array1<int, MaxIndividuals> seen{};
        for (int k = 1; k <= ped.offnum[i]; ++k) {
            int child = ped.IndividualOffspring[i][k];
            // A child stands twice in the list when this parent fills both of its parent slots;
            // the second sighting sets the mark.
            if (++seen[child] > 1) ped.DoubleLineMatrix[i][child] = 1;
        }
    }
}

// The exits of AnalysePedigreeData go through here, so the double lines are up to date whatever
// the status.
void EndWithStatus(PedigreeData& ped, int n, std::int32_t status) {
    ped.PedigreeStatus = status;
    MarkDoubleLines(ped, n);
}

void CountPerGeneration(PedigreeData& ped, int n) {
    ped.PerGenerationCount.fill(0);
    for (int p = 1; p <= n; ++p) {
        std::int32_t g = ped.GenerationAtRank[p];
        // The range test keeps a generation number from indexing outside the counts.
        if (g >= 1 && g <= MaxIndividuals) ++ped.PerGenerationCount[g];
    }
}

bool BeyondSimulationLimits(const PedigreeData& ped) {
    if (ped.GenerationCount > MaxSimulatedGenerations) return true;
    for (int g = 1; g <= ped.GenerationCount && g <= MaxIndividuals; ++g)
        if (ped.PerGenerationCount[g] > MaxSimulatedPerGeneration) return true;
    return false;
}

// The fallback leaves IndividualAtRank in reading order; the highest row becomes the generation
// count.
void TakeLayoutRows(PedigreeData& ped, int n) {
    std::int32_t highest = 0;
    for (int p = 1; p <= n; ++p) {
        ped.GenerationAtRank[p] = ped.LayoutRow[ped.IndividualAtRank[p]];
        highest = std::max(highest, ped.GenerationAtRank[p]);
    }
    ped.GenerationCount = highest;
}

// Generation order by exchanges; generations start at 1 so that every one has
// a row on screen (an ancestor above generation 1 otherwise gets generation 0).
void TakeGenerations(PedigreeData& ped, int n, GenerationWork& w, int maxDepth) {
    std::int32_t lowest = w.gen[1], highest = w.gen[1];
    for (int i = 1; i <= n; ++i) {
        lowest = std::min(lowest, w.gen[i]);
        highest = std::max(highest, w.gen[i]);
    }
    // With generations 0 to 3 the shift is 1 and they become 1 to 4; if the lowest is already 1 or
    // more, nothing moves.
    std::int32_t shift = lowest < 1 ? 1 - lowest : 0;
    for (int i = 1; i <= n; ++i) w.gen[i] += shift;
    IndividualList& order = ped.IndividualAtRank;
    // Exchanges do not keep the reading order within a generation: A, B, C with generations 2, 2,
    // 1 become C, B, A.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (w.gen[order[j]] < w.gen[order[i]]) std::swap(order[i], order[j]);
    for (int p = 1; p <= n; ++p) ped.GenerationAtRank[p] = w.gen[order[p]];
    // The highest generation can exceed maxDepth, because a line may start from a founder who was
    // placed below generation 1.
    ped.GenerationCount = std::max(maxDepth + shift, highest + shift);
}

}  // namespace

void ComputeReadingOrder(PedigreeData& ped, IndividualList& order) {
    const int n = ped.IndividualCount;
    if (n < 1) return;
    AssignRows(ped, n);
    IndividualList lefts;
    for (int i = 1; i <= n; ++i) {
        lefts[i] = ped.IndividualBox[i].left;
        order[i] = i;
    }
    HeapSortPairs(n, lefts, order);
    // The lowest remaining row is moved to position i by shifting the ones between to the right. A
    // plain swap would be shorter but would lose the left-to-right order inside a row that the
    // sort has just made.
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (ped.LayoutRow[order[j]] < ped.LayoutRow[order[i]]) {
                std::int32_t taken = order[j];
                for (int k = j; k > i; --k) order[k] = order[k - 1];
                order[i] = taken;
            }
        }
    }
    // ReadingRank is the inverse of order: if order[3] is 7, ReadingRank[7] is 3.
    for (int p = 1; p <= n; ++p) ped.ReadingRank[order[p]] = p;
}

void AnalysePedigreeData(PedigreeData& ped) {
    const int n = ped.IndividualCount;
    if (n <= 1) {
        // No generations: nothing of an earlier pedigree's layout may be checked or laid out.
        ped.GenerationCount = 0;
        ped.PerGenerationCount.fill(0);
        ped.GenerationsConsistent = 0;
        return EndWithStatus(ped, n, StatusAtMostOne);
    }
    ComputeReadingOrder(ped, ped.IndividualAtRank);
    // This stays 1 on the two early exits below, so it does not prove that generations were
    // calculated; readers must look at the status too.
    ped.GenerationsConsistent = 1;
    ped.SomeoneNotIncluded = 0;

    const std::vector<int> leaves = Leaves(ped, n);
    // If everyone is a leaf, there are no links to number.
    if (static_cast<int>(leaves.size()) == n) {
        ped.GenerationCount = 0;
        return EndWithStatus(ped, n, StatusNoOffspring);
    }
    const DeepestLeaf deepest = FindDeepestLeaf(ped, leaves);
    if (deepest.leaf == 0) {
        // Nothing of an earlier pedigree's generations is left to lay out.
        ped.GenerationCount = 0;
        ped.PerGenerationCount.fill(0);
        return EndWithStatus(ped, n, StatusTooLargeForCalculation);
    }

    GenerationWork work;
    AssignGenerations(ped, n, leaves, deepest.leaf, deepest.depth, work);
    for (int i = 1; i <= n; ++i)
        if (!work.assigned[i]) ped.SomeoneNotIncluded = 1;
    ped.GenerationsConsistent = work.consistent ? 1 : 0;

    if (ped.SomeoneNotIncluded || !ped.GenerationsConsistent) {
        TakeLayoutRows(ped, n);
        // Held only until EndWithStatus, which keeps this value or replaces it when the pedigree
        // exceeds the simulation limits.
        ped.PedigreeStatus = StatusLayoutRows;
    } else {
        TakeGenerations(ped, n, work, deepest.depth);
        ped.PedigreeStatus = StatusConsistent;
    }
    CountPerGeneration(ped, n);
    EndWithStatus(ped, n,
                  BeyondSimulationLimits(ped) ? StatusTooLargeForSimulation : ped.PedigreeStatus);
}

// Relies on the numeric order of the status values: 1 to 4 pass, while -1, 0 and 5 do not.
bool StudiesPossible(std::int32_t status) {
    return status >= StatusNoOffspring && status <= StatusTooLargeForSimulation;
}

bool SavePossible(std::int32_t status) {
    return status >= StatusNoOffspring && status <= StatusTooLargeForCalculation;
}

// Each individual adds two, so the three counts sum to twice IndividualCount. An unfilled set
// counts as empty whether or not its parent is known.
GeneSetCounts CountPedigreeGeneSets(const PedigreeData& ped,
                                    const Array1<Array1<byte, 2>, MaxIndividuals>& present) {
    GeneSetCounts counts;
    for (int i = 1; i <= ped.IndividualCount; ++i) {
        for (int s = 1; s <= 2; ++s) {
            if (present[i][s] == 0)
                ++counts.empty;
            else if (ped.IndividualParents[i][s] != 0)
                ++counts.inherited;
            else
                ++counts.founder;
        }
    }
    return counts;
}

}  // namespace tvl
