// The guided tour's five steps on the first-cousin pedigree: which pairs each step takes, how a
// pair that does not fit is refused, and the caption that names each step.
#include "studies/tour_steps.h"

namespace tvl {

namespace {

constexpr std::int32_t AuntNiece = 5, UncleNiece = 7, UncleNephew = 8;

bool InPedigree(const PedigreeData& ped, std::int32_t i) {
    return i >= 1 && i <= ped.IndividualCount;
}

bool IsPair(std::int32_t x, std::int32_t y, std::int32_t a, std::int32_t b) {
    return (x == a && y == b) || (x == b && y == a);
}

bool IsGrandparentOf(const PedigreeData& ped, std::int32_t g, std::int32_t i) {
    if (!InPedigree(ped, i)) return false;
    for (std::int32_t slot = 1; slot <= 2; ++slot) {
        const std::int32_t parent = ped.IndividualParents[i][slot];
        if (IsParentOf(ped, g, parent)) return true;
    }
    return false;
}

// The string-list item of the pair of an aunt or uncle (a) with a niece or nephew (n).
std::int32_t AuntUncleIndex(const PedigreeData& ped, std::int32_t a, std::int32_t n) {
    return 2 * ped.IndividualSex[a] + ped.IndividualSex[n] + 2;
}

}  // namespace

bool IsParentOf(const PedigreeData& ped, std::int32_t a, std::int32_t i) {
    if (!InPedigree(ped, a) || !InPedigree(ped, i)) return false;
    return ped.IndividualParents[i][1] == a || ped.IndividualParents[i][2] == a;
}

bool FitsTourStep(const PedigreeData& ped, std::int32_t step, std::int32_t x, std::int32_t y) {
    if (!InPedigree(ped, x) || !InPedigree(ped, y)) return false;
    switch (step) {
        case 1:
            return IsParentOf(ped, x, y) || IsParentOf(ped, y, x);
        case 2:
            return IsPair(x, y, 3, 4);
        case 3:
            return IsGrandparentOf(ped, x, y) || IsGrandparentOf(ped, y, x);
        case 4:
            return IsPair(x, y, 5, 6);
        case 5:
            return x + y == 9 && x - y <= 3 && y - x <= 3;
        default:
            return false;
    }
}

std::int32_t TourRefusalIndex(std::int32_t step, std::int32_t x, std::int32_t y) {
    return step == 5 && x + y == 14 ? 3 : 2;
}

std::int32_t TourCaptionIndex(const PedigreeData& ped, std::int32_t step) {
    if (step != 5) return step;
    const std::int32_t a = AuntUncleIndex(ped, 3, 6);
    const std::int32_t b = AuntUncleIndex(ped, 4, 5);
    if (a == UncleNephew || b == UncleNephew) return UncleNephew;
    if (a == AuntNiece || b == AuntNiece) return AuntNiece;
    return UncleNiece;
}

}  // namespace tvl
