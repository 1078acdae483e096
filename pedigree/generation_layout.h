// Layout of the analysed pedigree by generation: simulation symbols and thumbnail.
#pragma once

#include "state/pedigree_data.h"

namespace tvl {

enum LayoutMode : int { ThumbnailLayout = 0, SimulationLayout = 2 };

constexpr int SimulationBoxWidth = 173;
constexpr int SimulationBoxHeight = 44;
constexpr int ThumbBoxWidth = 9;
constexpr int ThumbBoxHeight = 9;

// What the layout needs of the screen: the usable screen size and the
// rectangle of the thumbnail item in the main window.
struct LayoutFrame {
    std::int32_t UsableWidth = 0;
    std::int32_t UsableHeight = 0;
    Rect Thumbnail;
};

enum class LayoutResult {
    Done,
    TooFewGenerations,  // fewer than two generations: nothing laid out
    BeyondLimits,       // more than 6 generations or 4 in one: nothing laid out
};

// Lays out individuals 1..IndividualCount into `boxes` by GenerationAtRank,
// IndividualAtRank and PerGenerationCount; boxes are left untouched unless
// the result is Done.
LayoutResult LayOutGenerationsIn(const PedigreeData& pedigree, Array1<Rect, MaxIndividuals>& boxes,
                                 LayoutMode mode, const LayoutFrame& frame);

}  // namespace tvl
