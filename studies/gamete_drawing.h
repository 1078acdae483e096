// The drag of a gamete from its parent onto an offspring.
#pragma once

#include <cstdint>

namespace tvl {

// Drags the gamete made for the parent whose symbol has the Tag (GameteUnits, drawn at
// GameteOrigin) until the button goes up or an offspring takes it into one of its sets.
void DragGamete(std::int32_t tag);

}  // namespace tvl
