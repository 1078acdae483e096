// Definitions of the calculation-mode answer windows: path list, coefficient entry, formulas.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W220Definition();
WindowDefinition W340Definition();
WindowDefinition W350Definition();

}  // namespace tvl
