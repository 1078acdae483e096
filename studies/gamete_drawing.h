// Drawing a chromosome set or a gamete as a row of characters in founder colours, and the
// drag of a gamete from its parent onto an offspring.
#pragma once

#include <cstdint>

#include "state/shared_data.h"

namespace tvl {

// The units' row starting at point, the sex chromosome shown by letter; on the current item.
void DrawGamete(Array1<std::int32_t, MaxUnits> units, Point point, char letter);
// Drags the gamete made for the parent whose symbol has the Tag (GameteUnits, drawn at
// GameteOrigin) until the button goes up or an offspring takes it into one of its sets.
void DragGamete(std::int32_t tag);

}  // namespace tvl
