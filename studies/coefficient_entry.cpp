// The coefficient window 340: entering the counts of terms and checking them.
#include "studies/coefficient_entry.h"

namespace tvl {

void OpenCoefficientEntry() {
    // Filled when the coefficient window is built.
}

void CheckCoefficientSum() {
    // Filled when the coefficient window is built.
}

}  // namespace tvl
