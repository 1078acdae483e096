// Window 250, the colour window: its definition.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W250Definition();

}  // namespace tvl
