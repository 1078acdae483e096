// The tutorial on identity by descent and homozygosity.
#pragma once

#include <cstdint>

namespace tvl {

// Runs the whole tutorial and returns when it ends.
void RunHomozygosityTutorial();

}  // namespace tvl
