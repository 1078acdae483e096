// The chart of deleterious recessives: frequencies among first-cousin offspring and bar sizes.
#pragma once

#include <optional>

#include "toolbox/geometry.h"

namespace tvl {

struct RecessiveBars {
    double general = 0;  // a, the frequency q² in the general population
    double cousin = 0;   // b = q² + pq/16 among the offspring of first cousins
    int height1 = 0;     // pixels of the general population's bar
    int height2 = 0;     // pixels of the first cousins' bar
    int decimals = 4;    // of both labels
};

// The chart for frequency a; none for a negative a, which has no square root, or one above 1,
// which is no frequency (and would put the inbred bar below the general one).
std::optional<RecessiveBars> RecessiveBarsFor(double a);

// Bars 1 and 2 standing on the bottom of the chart rectangle.
Rect GeneralBar(const Rect& chart, const RecessiveBars& bars);
Rect CousinBar(const Rect& chart, const RecessiveBars& bars);

// Where a bar's label starts: its text's bottom-left corner.
Point BarLabelPoint(const Rect& bar, int decimals);

}  // namespace tvl
