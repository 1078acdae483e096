// The chart of deleterious recessives: frequencies among first-cousin offspring and bar sizes.
#include "tutorials/recessive_chart.h"

#include <cmath>

namespace tvl {

namespace {

// Turns a frequency into two bar heights, then places the bars and their labels. RecessiveBarsFor
// scales both bars so that the taller stays within 100 pixels; the rectangle functions only read
// its result.
constexpr double kTallest = 100;  // pixels
constexpr double kGeneralHeight = kTallest / 1.5;

// Whole pixels, halves to the even one.
int Pixels(double height) {
    return static_cast<int>(std::nearbyint(height));
}

}  // namespace

std::optional<RecessiveBars> RecessiveBarsFor(double a) {
    // Written as a negation so that NaN is refused too.
    if (!(a >= 0 && a <= 1)) return std::nullopt;
    RecessiveBars bars;
    bars.general = a;
    bars.decimals = a < 0.00001 ? 6 : a < 0.0001 ? 5 : 4;
    // Both heights stay 0; going on would divide 0 by 0.
    if (a == 0) return bars;
    const double s = std::sqrt(a);
    const double b = a + s * (1 - s) / 16;
    double h1 = kTallest, h2 = kTallest;
    // For a = 0.01, b is 0.015625, above 1.5a = 0.015, so the cousins' bar gets 100 pixels and the
    // general one 64.
    if (1.5 * a >= b) {
        h1 = kGeneralHeight;
        h2 = h1 * b / a;
    } else {
        h1 = kTallest * a / b;
    }
    bars.cousin = b;
    bars.height1 = Pixels(h1);
    bars.height2 = Pixels(h2);
    return bars;
}

Rect GeneralBar(const Rect& chart, const RecessiveBars& bars) {
    return {chart.left + 20, chart.bottom - bars.height1, chart.left + 60, chart.bottom};
}

Rect CousinBar(const Rect& chart, const RecessiveBars& bars) {
    return {chart.right - 60, chart.bottom - bars.height2, chart.right - 20, chart.bottom};
}

Point BarLabelPoint(const Rect& bar, int decimals) {
    return {bar.left + 6 * decimals - 28, bar.top - 10};
}

}  // namespace tvl
