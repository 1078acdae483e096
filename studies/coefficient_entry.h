// The coefficient window 340: entering the counts of terms and checking them.
#pragma once

#include <cstdint>

namespace tvl {

// Prepares and shows window 340 for the current study.
void OpenCoefficientEntry();
// "Done" of window 340.
void CheckCoefficientSum();

}  // namespace tvl
