// Layout of the analysed pedigree by generation.
#include "pedigree/generation_layout.h"

#include <algorithm>

#include "pedigree/pedigree_analysis.h"

namespace tvl {

namespace {

// Places boxes in two passes: PlaceGeneration sets the left edges within each generation, then
// PlaceRows sets tops and bottoms from the generation number and right edges from the lefts.
// LayOutGenerationsIn checks the limits first and picks the Metrics for the mode: box width,
// height, half width, gap and centre. The analysis must already have filled the ranks and the
// generation counts.
struct Metrics {
    int w, h, hw, gap, cx;
};

int LargestGeneration(const PedigreeData& ped) {
    int largest = 0;
    for (int g = 1; g <= ped.GenerationCount; ++g)
        largest = std::max(largest, ped.PerGenerationCount[g]);
    return largest;
}

Metrics MetricsFor(const PedigreeData& ped, LayoutMode mode, const LayoutFrame& frame) {
    if (mode == SimulationLayout)
        return {SimulationBoxWidth, SimulationBoxHeight, SimulationBoxWidth / 2, 12,
                frame.UsableWidth / 2 - 10};
    int largest = LargestGeneration(ped);
    // The fuller the widest generation, the smaller the gap: four boxes 9 wide with gap 8 span 84
    // pixels.
    int gap = largest <= 2 ? 20 : largest == 3 ? 15 : 8;
    return {ThumbBoxWidth, ThumbBoxHeight, ThumbBoxWidth / 2, gap,
            (frame.Thumbnail.left + frame.Thumbnail.right) / 2};
}

// Nearest integer to 0.9 x q, a half going to the even integer.
int NinetyPercentRounded(int q) {
    int tenths = 9 * q;
    int whole = tenths / 10, rest = tenths % 10;
    // Division truncates toward zero, so a negative product is moved to the floor with a rest of 0
    // to 9: q = -1 gives 0 rest -9, then -1 rest 1, and the result is -1.
    if (rest < 0) {
        rest += 10;
        --whole;
    }
    // Ties go to the even number: q = 25 gives 22.5 and stays 22, q = 15 gives 13.5 and becomes
    // 14.
    if (rest > 5 || (rest == 5 && whole % 2 != 0)) ++whole;
    return whole;
}

int FirstPositionOf(const PedigreeData& ped, int g) {
    for (int p = 1; p <= ped.IndividualCount; ++p)
        if (ped.GenerationAtRank[p] >= g) return p;
    return ped.IndividualCount + 1;
}

void PlaceGeneration(const PedigreeData& ped, Array1<Rect, MaxIndividuals>& boxes, int g,
                     LayoutMode mode, const Metrics& m) {
    const int size = ped.PerGenerationCount[g];
    const int a = FirstPositionOf(ped, g);
    // Also stops a generation that was not found, since FirstPositionOf then returns
    // IndividualCount + 1.
    if (a + size - 1 > ped.IndividualCount) return;
    auto individual = [&](int k) { return ped.IndividualAtRank[a + k - 1]; };
    const int w = m.w, gap = m.gap, cx = m.cx, hw = m.hw;
    switch (size) {
        case 4: {
            // Neighbours stand two gaps apart. In simulation, with width 173 and gap 12, the lefts
            // are cx - 382, cx - 185, cx + 12 and cx + 209.
            const int lefts[] = {cx - 2 * w - 3 * gap, cx - w - gap + (mode == ThumbnailLayout),
                                 cx + gap, cx + w + 3 * gap};
            for (int k = 1; k <= 4; ++k) boxes[individual(k)].left = lefts[k - 1];
            break;
        }
        case 3: {
            const int lefts[] = {cx - w - 2 * gap - hw, cx - hw, cx + hw + 2 * gap};
            for (int k = 1; k <= 3; ++k) boxes[individual(k)].left = lefts[k - 1];
            break;
        }
        case 2:
            boxes[individual(1)].left = cx - w - gap;
            boxes[individual(2)].left = cx + gap;
            break;
        case 1: {
            const int i = individual(1);
            const int mother = ped.IndividualParents[i][1], father = ped.IndividualParents[i][2];
            // Centres a lone child between its parents, whose left edges must already be set.
            boxes[i].left = mother != 0 && father != 0
                                ? (boxes[mother].left + boxes[father].left) / 2
                                : cx - hw;
            break;
        }
        default:
            break;
    }
}

void PlaceRows(const PedigreeData& ped, Array1<Rect, MaxIndividuals>& boxes, LayoutMode mode,
               const LayoutFrame& frame, const Metrics& m) {
    const int G = ped.GenerationCount;
    int t0, step;
    if (mode == SimulationLayout) {
        t0 = 6 * (6 - G) * (6 - G) + 10;
        // Dividing by G - 1 relies on the caller having refused fewer than two generations. With
        // height 768 and G = 6, t0 is 10 and 608 / 5 = 121 is capped at 120.
        step = std::min((frame.UsableHeight - 150 - t0) / (G - 1), 120);
    } else {
        const int height = frame.Thumbnail.bottom - frame.Thumbnail.top;
        t0 = (6 - G) * (6 - G) + frame.Thumbnail.top + 3;
        step = NinetyPercentRounded((height - 10) / (G - 1));
        if (G == 2) step -= 30;
        if (G == 3) step -= 15;
    }
    for (int p = 1; p <= ped.IndividualCount; ++p) {
        Rect& box = boxes[ped.IndividualAtRank[p]];
        box.top = (ped.GenerationAtRank[p] - 1) * step + t0;
        box.bottom = box.top + m.h;
    }
    for (int i = 1; i <= ped.IndividualCount; ++i) boxes[i].right = boxes[i].left + m.w;
}

}  // namespace

LayoutResult LayOutGenerationsIn(const PedigreeData& ped, Array1<Rect, MaxIndividuals>& boxes,
                                 LayoutMode mode, const LayoutFrame& frame) {
    const int G = ped.GenerationCount;
    if (G < 2) return LayoutResult::TooFewGenerations;
    if (G > MaxSimulatedGenerations || LargestGeneration(ped) > MaxSimulatedPerGeneration)
        return LayoutResult::BeyondLimits;
    const Metrics m = MetricsFor(ped, mode, frame);
    // Fuller generations go first so that a lone child finds its parents placed; among generations
    // of one, the lower number goes first for the same reason.
    for (int size = MaxSimulatedPerGeneration; size >= 1; --size)
        for (int g = 1; g <= G; ++g)
            if (ped.PerGenerationCount[g] == size) PlaceGeneration(ped, boxes, g, mode, m);
    PlaceRows(ped, boxes, mode, frame, m);
    return LayoutResult::Done;
}

}  // namespace tvl
