// The tutorial on measuring gene sharing.
#pragma once

#include <cstdint>

namespace tvl {

// Runs the tutorial from page 1..6 until it ends.
void ShowSharingTutorial(std::int32_t page);

}  // namespace tvl
