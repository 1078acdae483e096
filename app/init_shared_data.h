// Start values of the shared store, given once during start-up.
#pragma once

#include "state/shared_data.h"

namespace tvl {

// Gives the fields of `data` their start values (colours, flags, chromosome
// model, mode); every other field keeps its zero start.
void InitSharedDataValues(SharedDataRecord& data);

// The start-up's call, once the main window exists: the start values of
// SharedData, and the main window's menu items and items in their start state.
void InitSharedData();

}  // namespace tvl
