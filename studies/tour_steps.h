// The guided tour's five steps on the first-cousin pedigree: which pairs each step takes, how a
// pair that does not fit is refused, and the caption that names each step.
#pragma once

#include <cstdint>

#include "state/pedigree_data.h"

namespace tvl {

constexpr std::int32_t TourStepCount = 5;

// Whether a is a parent of i (either parent slot); numbers outside the pedigree are no one's
// parent and have none.
bool IsParentOf(const PedigreeData& ped, std::int32_t a, std::int32_t i);

// Whether the pair x, y, in either order, has the relationship of tour step 1..5: parent and
// offspring, the full sibs 3 and 4, grandparent and grandchild, the first cousins 5 and 6, and
// aunt or uncle with niece or nephew (3 and 6, or 4 and 5).
bool FitsTourStep(const PedigreeData& ped, std::int32_t step, std::int32_t x, std::int32_t y);

// The item of string list 341 that refuses a pair at this step: 3 "only related by marriage"
// for the mates' pairs 5 and 9 or 6 and 8 on step 5, else 2 "wrong relationship".
std::int32_t TourRefusalIndex(std::int32_t step, std::int32_t x, std::int32_t y);

// The item of string list 340 that names the step. Step 5 is named after the sexes of 3, 4, 5
// and 6 so that the caption fits one of its two pairs: "Uncle - nephew" when either pair is
// that, else "Aunt - niece" when either is that, else "Uncle - niece".
std::int32_t TourCaptionIndex(const PedigreeData& ped, std::int32_t step);

}  // namespace tvl
