// Computed and traced descent pathways, and the finder's ancestor lines.
#pragma once

#include "state/found_pathways.h"
#include "toolbox/indexed_array.h"

namespace tvl {

constexpr int MaxPathways = 256;

struct PathwayTables {
    Array1<Pathway, MaxPathways> ComputedPathways;
    Array1<byte, MaxPathways> PathwayLength;
    Array1<byte, MaxPathways> PathwayAncestor;
    Array1<byte, MaxPathways> PathwayAncestorPos;
    Array1<byte, MaxPathways> PathwayMissing;
    std::int32_t cnumpaths = 0;

    Array1<Pathway, MaxPathways> TracedPathways;
    Array1<byte, MaxPathways> TracedLength;
    Array1<byte, MaxPathways> HintedRow;
    std::int32_t numpaths = 0;

    Pathway CurrentPathway;
    std::int32_t CurrentPathLength = 0;
    std::int32_t CurrentPathTurn = 0;
    std::int32_t SelectedPathRow = 0;
    byte PathRowSelected = 0;

    // [start 1..2][line 1..256][entry 0..8]: the start at entry 0, then its ancestors.
    Array1<Array1<IndexedArray<byte, 0, 8>, MaxPathways>, 2> AncestorLines;
    Array1<std::int32_t, 2> AncestorLineCount;
    Array1<std::int32_t, 2> AncestorDepth;

    // All pathways of the last finder run; cnumpaths counts them all, while
    // ComputedPathways holds the first MaxPathways of them.
    FoundPathwayList AllPathways;
};

// Computed pathways that stand in the tables (cnumpaths can be larger).
inline int StoredPathwayCount(const PathwayTables& tables) {
    return tables.cnumpaths < MaxPathways ? tables.cnumpaths : MaxPathways;
}

}  // namespace tvl
