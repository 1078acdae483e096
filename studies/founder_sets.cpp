// Founder sets: their identity and colour numbers, and what a click on an individual gives.
#include "studies/founder_sets.h"

namespace tvl {

bool IsFounder(const PedigreeData& ped, std::int32_t i) {
    return ped.IndividualParents[i][1] == 0 || ped.IndividualParents[i][2] == 0;
}

// ---- numbering ----

namespace {

void GiveSet(FounderSetNumbers& numbers, std::int32_t i, std::int32_t s, std::int32_t colour) {
    const std::int32_t identity = ++numbers.setCount;
    numbers.identity[i][s] = identity;
    numbers.colour[i][s] = colour;
    numbers.colourOfIdentity[identity] = colour;
}

}  // namespace

// Founders with several offspring get two colours of their own from 1 upwards; the others
// share the colours from 11 upwards, wrapping back into the lower ones. Colours may repeat,
// identity numbers never do: identity by descent is decided on those.
FounderSetNumbers NumberFounderSets(const PedigreeData& ped) {
    FounderSetNumbers numbers;
    const std::int32_t n = ped.IndividualCount;
    std::int32_t last = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!IsFounder(ped, i) || ped.offnum[i] < 2) continue;
        GiveSet(numbers, i, 1, ++last);
        GiveSet(numbers, i, 2, ++last);
    }
    std::int32_t k = last > 0 ? 10 : 0;
    bool wrapped = false;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!IsFounder(ped, i) || ped.offnum[i] > 1) continue;
        GiveSet(numbers, i, 1, ++k);
        if (k > 10 || last == 0) ++k;
        GiveSet(numbers, i, 2, k);
        if (!wrapped && k >= 14) {
            wrapped = true;
            k = 8;
        } else if (wrapped && k >= 10) {
            k = last;
        }
    }
    return numbers;
}

// ---- a click on an individual with no study running ----

namespace {

std::int32_t ExplainNothingGiven(const PedigreeData& ped, const SetFlags& present, std::int32_t i) {
    const bool bothParents = ped.IndividualParents[i][1] != 0 && ped.IndividualParents[i][2] != 0;
    const bool first = present[i][1] != 0, second = present[i][2] != 0;
    if (!first && !second && bothParents) return 8;
    if ((!first || !second) && bothParents) return 9;
    if (!first || !second) return 12;
    return 13;
}

}  // namespace

FounderClickPlan PlanIndividualClick(const PedigreeData& ped, const SetFlags& present,
                                     bool haploDiploidy, bool dragRunning, std::int32_t i) {
    FounderClickPlan plan;
    if (present[i][1] && present[i][2] && ped.offnum[i] > 0 && !dragRunning) {
        plan.makesGamete = true;
        return plan;
    }
    const bool haploidMale = haploDiploidy && ped.IndividualSex[i] == Male;
    std::int32_t nothingGiven = 0;
    for (std::int32_t s = 1; s <= 2; ++s) {
        if (ped.IndividualParents[i][s] != 0) {
            ++nothingGiven;
            continue;
        }
        plan.enablesNewSimulation = true;
        if (present[i][s] != 0) {
            ++nothingGiven;
            continue;
        }
        plan.gives[s] = true;
        plan.draws[s] = !(haploidMale && s == 2);
        // Without the copy a haploid male whose father is known could never be completed:
        // his father's gametes go to daughters only.
        if (haploidMale && s == 1) plan.copiesFirstSet = true;
    }
    if (nothingGiven == 2) plan.message = ExplainNothingGiven(ped, present, i);
    return plan;
}

}  // namespace tvl
