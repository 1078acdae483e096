// Start values of the shared store, given once during start-up.
#pragma once

#include "app/shared_data.h"

namespace tvl {

// Gives the fields of `data` their start values (colours, flags, chromosome
// model, mode); every other field keeps its zero start.
void InitSharedDataValues(SharedDataRecord& data);

// The start-up's call: the start values of SharedData.
void InitSharedData();

}  // namespace tvl
