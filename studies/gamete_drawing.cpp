// Drawing a chromosome set or a gamete as a row of characters.
#include "studies/gamete_drawing.h"

namespace tvl {

void DrawGamete(Array1<std::int32_t, MaxUnits>, Point, char) {
    // Filled when the simulation's gamete screens are built.
}

void DragGamete(std::int32_t) {
    // Filled when the simulation's gamete screens are built.
}

}  // namespace tvl
