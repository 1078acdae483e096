// Definitions of the start-up screens, the chooser and the information and question windows.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W200Definition();
WindowDefinition W204Definition();
WindowDefinition W205Definition();
WindowDefinition W223Definition();
WindowDefinition W230Definition();
WindowDefinition W240Definition();
WindowDefinition W260Definition();
WindowDefinition W300Definition();
WindowDefinition W798Definition();

}  // namespace tvl
