// The rules of dragging a gamete: which offspring the dragged gamete is over, whether that
// offspring takes it, and the log of transfers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "studies/gamete_formation.h"

namespace tvl {

// ---- the drag ----

// The offspring of p that the gamete is over: the first whose box holds the pointer (edges
// included) or wholly holds the sprite's middle (the sprite inset by 22 and 16); else 0.
std::int32_t OffspringUnderGamete(const PedigreeData& ped, std::int32_t p, Point pointer,
                                  const Rect& sprite);

enum class TransferVerdict {
    PassOver,  // the offspring has its set from this parent already: no message
    Refuse,    // wrong sex chromosome, or a father's gamete over a haploid son
    Accept
};

struct TransferRule {
    TransferVerdict verdict = TransferVerdict::PassOver;
    std::int32_t targetSet = 0;  // for Accept: 1 maternal, 2 paternal
};

// What offspring c does with a gamete of parent p carrying the letter.
TransferRule RuleForTransfer(const PedigreeData& ped, const SetFlags& present, bool multiple,
                             bool haploDiploidy, std::int32_t p, std::int32_t c, char letter);

// Offspring c takes the gamete into the target set, which counts as present from now on; a
// haploid son's one set stands in both his rows.
void TakeGamete(const PedigreeData& ped, bool haploDiploidy, std::int32_t c, std::int32_t target,
                const ChromosomeSet& gamete, ChromosomeSetTable& sets, SetFlags& present);

// ---- the log that Undo takes back ----

struct TransferLog {
    std::int32_t& count;
    Array1<std::int32_t, MaxTransfers>& child;
    Array1<std::int32_t, MaxTransfers>& set;
};

// Records a transfer on top; a full log gives up its oldest entry for it.
void PushTransfer(TransferLog log, std::int32_t c, std::int32_t targetSet);

}  // namespace tvl
