// The row of a chromosome set or gamete in a genotype box: glyph places and unit colours.
#include "pedigree/genotype_row.h"

#include <algorithm>

namespace tvl {

namespace {

constexpr std::int32_t SexUnit = 23;
constexpr std::int32_t CentromereUnit = 9;
// The ninth chromosome stands a little apart, so the row reads in groups.
constexpr std::int32_t NinthUnitGap = 2;
constexpr const char* CentromereGlyph = "\u2013";
constexpr const char* UnitGlyphText = "\u00a5";

}  // namespace

// ---- places of the glyphs ----

std::vector<UnitGlyph> RowGlyphs(const RowStyle& style, Point origin, char letter) {
    std::vector<UnitGlyph> glyphs;
    const std::int32_t count = std::min<std::int32_t>(style.chromosomeCount, MaxUnits);
    for (std::int32_t u = 1; u <= count; ++u) {
        UnitGlyph g;
        g.unit = u;
        if (style.multipleChromosomes) {
            const std::int32_t spacing = style.wideSpacing ? 8 : 7;
            g.pen = Point{origin.h + spacing * u + (u == 9 ? NinthUnitGap : 0), origin.v};
            g.glyph = std::string(1, u == SexUnit ? letter : static_cast<char>('A' + u - 1));
        } else {
            g.pen = Point{origin.h + 5 * u, origin.v};
            g.glyph = u == CentromereUnit ? CentromereGlyph : UnitGlyphText;
        }
        glyphs.push_back(g);
    }
    return glyphs;
}

// ---- colours of units ----

std::int32_t UnitColourNumber(const FounderSetColourTable& colourOfIdentity,
                              std::int32_t identity) {
    if (identity < 1 || identity > MaxFounderSets) return 0;
    return colourOfIdentity[identity];
}

RGBColor UnitColour(const ColourTableType& table, const FounderSetColourTable& colourOfIdentity,
                    std::int32_t identity) {
    const std::int32_t colour = UnitColourNumber(colourOfIdentity, identity);
    if (colour < 1 || colour > ColourTableType::last) return RGBColor{0, 0, 0};
    return table[colour];
}

}  // namespace tvl
