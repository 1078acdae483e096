// Definitions of the pedigree editor's windows: tool palette, its notices and its help.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W211Definition();
WindowDefinition W225Definition();
WindowDefinition W290Definition();
WindowDefinition W314Definition();
WindowDefinition W315Definition();

}  // namespace tvl
