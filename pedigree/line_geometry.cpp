// Pure geometry of the pedigree drawing.
#include "pedigree/line_geometry.h"

namespace tvl {

std::vector<LineSegment> ConventionalLinesOf(const PedigreeData&,
                                             const Array1<Rect, MaxIndividuals>&, std::int32_t) {
    return {};
}

std::vector<LineSegment> DescentLineSegments(const Rect&, const Rect&, bool) {
    return {};
}

Point GenotypeRowOrigin(const Rect&, std::int32_t, bool, bool) {
    return {};
}

PathwayStep StepOfPathway(const PedigreeData&, std::int32_t x, std::int32_t y) {
    return {x, y};
}

}  // namespace tvl
