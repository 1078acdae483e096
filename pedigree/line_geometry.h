// Pure geometry of the pedigree drawing: line end points, elbows, double lines, text origins.
#pragma once

#include <cstdint>
#include <vector>

#include "state/pedigree_data.h"

namespace tvl {

// Middles of a box, dividing toward zero.
constexpr std::int32_t MidX(const Rect& b) {
    return (b.left + b.right) / 2;
}
constexpr std::int32_t MidY(const Rect& b) {
    return (b.top + b.bottom) / 2;
}

struct LineSegment {
    Point from, to;
    friend constexpr bool operator==(const LineSegment&, const LineSegment&) = default;
};

// The conventional lines of individual i between the given boxes: a mating line and a
// straight drop or an elbow for two parents, one line from a single parent, a double line
// 2 pixels apart for self-fertilisation, nothing for a founder. Consecutive segments of an
// elbow join end to start.
std::vector<LineSegment> ConventionalLinesOf(const PedigreeData& pedigree,
                                             const Array1<Rect, MaxIndividuals>& boxes,
                                             std::int32_t i);

// The main window's line from parent box to child box, one pixel inside both boxes; a
// self-fertilisation line is two lines 4 pixels apart.
std::vector<LineSegment> DescentLineSegments(const Rect& parentBox, const Rect& childBox,
                                             bool doubleLine);

// Where DrawGamete starts set row `row` (1 or 2) of a simulation box.
Point GenotypeRowOrigin(const Rect& box, std::int32_t row, bool multipleChromosomes,
                        bool haploidMale);

// The parent and the child of one step x -> y of a pathway: y is the parent when it stands
// in x's parent slot of y's sex, else x. An individual whose sex is unknown is nobody's
// parent, so the step reads x as the parent.
struct PathwayStep {
    std::int32_t parent = 0, child = 0;
    friend constexpr bool operator==(const PathwayStep&, const PathwayStep&) = default;
};
PathwayStep StepOfPathway(const PedigreeData& pedigree, std::int32_t x, std::int32_t y);

}  // namespace tvl
