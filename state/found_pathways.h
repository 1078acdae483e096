// Every pathway of the last finder run, including those past the 256-entry tables.
#pragma once

#include <cstdint>

#include "toolbox/indexed_array.h"

namespace tvl {

constexpr int MaxPathwayLength = 20;

// Individuals of one pathway at positions 1..length; position 0 unused.
using Pathway = IndexedArray<byte, 0, MaxPathwayLength>;

// One call joins at most 128 lines of each start, so it finds at most one
// pathway per pair of lines.
constexpr int MaxFoundPathways = 128 * 128;
constexpr int FoundPathwayIndexSize = 2 * MaxFoundPathways;

struct FoundPathway {
    Pathway Members;
    byte Length = 0;
    byte Ancestor = 0;
    byte AncestorPos = 0;
    // Slot of this pathway in the duplicate index.
    std::uint16_t IndexSlot = 0;
};

// The term computations read every pathway from here; the path list and the
// clues read the first 256 from the tables. Count is the true number found.
struct FoundPathwayList {
    Array1<FoundPathway, MaxFoundPathways> Items;
    std::int32_t Count = 0;
    // Open-addressing index by content: 0 empty, else the pathway's number.
    IndexedArray<std::uint16_t, 0, FoundPathwayIndexSize - 1> Index;
};

}  // namespace tvl
