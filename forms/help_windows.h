// Definitions of the context help window and the colour legend.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W310Definition();
WindowDefinition W311Definition();

}  // namespace tvl
