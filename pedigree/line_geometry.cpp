// Pure geometry of the pedigree drawing.
#include "pedigree/line_geometry.h"

#include <cstdlib>

namespace tvl {

namespace {

// Pixels between the main window's double line and its centre line.
constexpr std::int32_t kMainDoubleOffset = 2;
// A child this close to the middle of its parents' mating line gets a straight drop.
constexpr std::int32_t kStraightDropSlack = 2;

// Works out end points and origins for the pedigree drawing from boxes and parent slots, without
// drawing anything. ConventionalLinesOf chooses the shape by how many different parents are set
// and leaves couples to AddMatedParentsLines, while DescentLineSegments joins one parent box to
// one child box. Segments are returned in drawing order through Add.
void Add(std::vector<LineSegment>& lines, std::int32_t h1, std::int32_t v1, std::int32_t h2,
         std::int32_t v2) {
    lines.push_back(LineSegment{Point{h1, v1}, Point{h2, v2}});
}

void AddMatedParentsLines(std::vector<LineSegment>& lines,
                          const Array1<Rect, MaxIndividuals>& boxes, std::int32_t p1,
                          std::int32_t p2, const Rect& child) {
    const std::int32_t left = boxes[p1].left < boxes[p2].left ? p1 : p2;
    const Rect& l = boxes[left];
    const Rect& r = boxes[left == p1 ? p2 : p1];
    Add(lines, l.right, MidY(l), r.left, MidY(r));
    // The mean of the two box middles, so the drop starts halfway when the parents stand at
    // different heights.
    const std::int32_t m = (l.top + l.bottom + r.top + r.bottom) / 4;
    const std::int32_t x = (l.right + r.left) / 2;
    const std::int32_t c = MidX(child);
    if (std::abs(x - c) <= kStraightDropSlack) {
        // The drop uses the child's middle, not x, to stay vertical: with x = 100 and c = 102 it
        // runs at 102.
        Add(lines, c, m, c, child.top);
        return;
    }
    // The elbow turns two pixels below halfway: m = 50 and child.top = 90 give y = 72.
    const std::int32_t y = m + (child.top - m) / 2 + 2;
    Add(lines, x, m, x, y);
    Add(lines, x, y, c, y);
    Add(lines, c, y, c, child.top);
}

}  // namespace

std::vector<LineSegment> ConventionalLinesOf(const PedigreeData& pedigree,
                                             const Array1<Rect, MaxIndividuals>& boxes,
                                             std::int32_t i) {
    std::vector<LineSegment> lines;
    const std::int32_t p1 = pedigree.IndividualParents[i][1];
    const std::int32_t p2 = pedigree.IndividualParents[i][2];
    const Rect& child = boxes[i];
    const std::int32_t c = MidX(child);
    if (p1 > 0 && p2 > 0 && p1 != p2) {
        AddMatedParentsLines(lines, boxes, p1, p2, child);
    } else if (p1 > 0 && p1 == p2) {
        const Rect& p = boxes[p1];
        Add(lines, MidX(p) - 1, p.bottom, c - 1, child.top);
        Add(lines, MidX(p) + 1, p.bottom, c + 1, child.top);
    } else if (p1 > 0 || p2 > 0) {
        // Either slot may hold the only known parent, so the filled one is used.
        const Rect& p = boxes[p1 > 0 ? p1 : p2];
        Add(lines, MidX(p), p.bottom, c, child.top);
    }
    return lines;
}

std::vector<LineSegment> DescentLineSegments(const Rect& parentBox, const Rect& childBox,
                                             bool doubleLine) {
    std::vector<LineSegment> lines;
    const std::int32_t from = MidX(parentBox), to = MidX(childBox);
    const std::int32_t top = parentBox.bottom - 1, bottom = childBox.top + 1;
    if (!doubleLine) {
        Add(lines, from, top, to, bottom);
        return lines;
    }
    Add(lines, from - kMainDoubleOffset, top, to - kMainDoubleOffset, bottom);
    Add(lines, from + kMainDoubleOffset, top, to + kMainDoubleOffset, bottom);
    return lines;
}

// Rows stand 20 pixels apart; a haploid male's one set sits between the two rows.
Point GenotypeRowOrigin(const Rect& box, std::int32_t row, bool multipleChromosomes,
                        bool haploidMale) {
    const std::int32_t h = multipleChromosomes ? box.left - 1 : box.left + 1;
    // For box.top = 100, row 1 starts at 118 and row 2 at 138; the single row of a haploid male
    // starts at 128.
    const std::int32_t v = box.top - 2 + 20 * row + (haploidMale ? 10 : 0);
    return Point{h, v};
}

PathwayStep StepOfPathway(const PedigreeData& pedigree, std::int32_t x, std::int32_t y) {
    const std::int32_t sexOfY = pedigree.IndividualSex[y];
    // The sex doubles as the parent slot index, so it must be tested as Female or Male before the
    // lookup.
    if ((sexOfY == Female || sexOfY == Male) && pedigree.IndividualParents[x][sexOfY] == y)
        return PathwayStep{y, x};
    return PathwayStep{x, y};
}

}  // namespace tvl
