// Window 753, the main window: its definition.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W753Definition();

}  // namespace tvl
