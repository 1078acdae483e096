// Definitions of the study bar and the question on the coefficient of coancestry.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

WindowDefinition W210Definition();
WindowDefinition W335Definition();

}  // namespace tvl
