// Definitions of the message window and the information window on the modes.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W399Definition();
WindowDefinition W421Definition();

}  // namespace tvl
