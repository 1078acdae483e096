// Definitions of the answer windows: the path list, coefficient entry and formulas of
// calculation mode, the simulation answer window and its help.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W220Definition();
WindowDefinition W332Definition();
WindowDefinition W340Definition();
WindowDefinition W342Definition();
WindowDefinition W350Definition();

}  // namespace tvl
