// Definitions of the guided tour's windows: its help, its tour bar and its offer.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W203Definition();
WindowDefinition W329Definition();
WindowDefinition W330Definition();

}  // namespace tvl
