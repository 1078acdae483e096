// The colour window 250: the founders' colours.
#pragma once

#include <cstdint>

namespace tvl {

// Runs the colour window modally.
void ChooseColours();

}  // namespace tvl
