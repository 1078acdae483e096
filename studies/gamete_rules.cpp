// The rules of dragging a gamete: the offspring under the gamete, the sex rules of a transfer
// and the transfer log.
#include "studies/gamete_rules.h"

namespace tvl {

// ---- the drag ----

std::int32_t OffspringUnderGamete(const PedigreeData& ped, std::int32_t p, Point pointer,
                                  const Rect& sprite) {
    Rect middle = sprite;
    InsetRect(middle, 22, 16);
    const std::int32_t n = std::min<std::int32_t>(ped.offnum[p], MaxOffspring);
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t c = ped.IndividualOffspring[p][k];
        if (c < 1 || c > ped.IndividualCount) continue;
        const Rect& box = ped.IndividualBox[c];
        Rect both;
        // Joining the core to the box gives back the box itself just when the core sticks out on
        // no side, so the comparison below is a containment test.
        UnionRect(middle, box, both);
        if (PtInRect(pointer, box) || EqualRect(both, box)) return c;
    }
    return 0;
}

TransferRule RuleForTransfer(const PedigreeData& ped, const SetFlags& present, bool multiple,
                             bool haploDiploidy, std::int32_t p, std::int32_t c, char letter) {
    TransferRule rule;
    const std::int32_t own = ped.IndividualSex[p];
    if (own != Female && own != Male) return rule;
    const bool selfed = ped.DoubleLineMatrix[p][c] == 1;
    std::int32_t target = 0;
    // A parent fills the set numbered like its own sex. A selfing parent serves both: once set 1
    // is present, the mother's next gamete goes to 3 - 1 = 2.
    if (present[c][own] == 0)
        target = own;
    else if (selfed && present[c][2] == 0)
        target = 3 - own;
    if (target == 0) return rule;

    const bool pFemale = own == Female;
    const bool cFemale = ped.IndividualSex[c] == Female;
    bool acceptable = true;
    // Haplodiploidy is tested first, so the letter does not count there. With neither flag set the
    // gamete is accepted.
    if (haploDiploidy)
        acceptable = pFemale || cFemale;
    else if (multiple)
        acceptable = pFemale || (cFemale && letter == 'X') ||
                     (ped.IndividualSex[c] == Male && letter == 'Y');
    rule.verdict = acceptable ? TransferVerdict::Accept : TransferVerdict::Refuse;
    rule.targetSet = acceptable ? target : 0;
    return rule;
}

void TakeGamete(const PedigreeData& ped, bool haploDiploidy, std::int32_t c, std::int32_t target,
                const ChromosomeSet& gamete, ChromosomeSetTable& sets, SetFlags& present) {
    if (target != 1 && target != 2) return;
    sets[c][target] = gamete;
    present[c][target] = 1;
    // Row 2 is marked present as well, so FindWaitingOffspring stops counting this son as waiting
    // for his father.
    if (haploDiploidy && ped.IndividualSex[c] == Male) {
        sets[c][2] = gamete;
        present[c][2] = 1;
    }
}

// ---- the log ----

void PushTransfer(TransferLog log, std::int32_t c, std::int32_t targetSet) {
    // The log arrives by value but its members are references, so the changes reach the caller's
    // count and arrays.
    if (log.count < 0) log.count = 0;
    if (log.count >= MaxTransfers) {
        // Entry 1 is the oldest; moving the others down one place keeps their order and frees the
        // last place.
        for (std::int32_t t = 1; t < MaxTransfers; ++t) {
            log.child[t] = log.child[t + 1];
            log.set[t] = log.set[t + 1];
        }
        log.count = MaxTransfers - 1;
    }
    ++log.count;
    log.child[log.count] = c;
    log.set[log.count] = targetSet;
}

}  // namespace tvl
