// The row of a chromosome set or gamete in a genotype box: where each unit's glyph stands and
// the colour it is drawn in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/shared_data.h"
#include "toolbox/geometry.h"
#include "toolbox/indexed_array.h"

namespace tvl {

using ColourTableType = Array1<RGBColor, 24>;
using FounderSetColourTable = Array1<std::int32_t, MaxFounderSets>;

// ---- places of the glyphs ----

// What decides a row's look.
struct RowStyle {
    bool multipleChromosomes = true;
    std::int32_t chromosomeCount = 23;
    // Haplo-diploidy or the self-fertilisation pedigree: the rows are spaced wider.
    bool wideSpacing = false;
};

// One unit of a row: the pen position of its glyph (bottom-left) and the glyph (UTF-8).
struct UnitGlyph {
    std::int32_t unit = 0;
    Point pen;
    std::string glyph;
};

// The glyphs of a row starting at origin; letter stands at the sex chromosome's place.
std::vector<UnitGlyph> RowGlyphs(const RowStyle& style, Point origin, char letter);

// ---- colours of units ----

// The colour number of a unit carrying an identity number; 0 for a unit of no founder set.
std::int32_t UnitColourNumber(const FounderSetColourTable& colourOfIdentity, std::int32_t identity);
// The colour a unit of a chromosome set or gamete is drawn in: black for colour numbers
// outside the table.
RGBColor UnitColour(const ColourTableType& table, const FounderSetColourTable& colourOfIdentity,
                    std::int32_t identity);

}  // namespace tvl
