// The colour window 250: the founders' colours.
#include "studies/colour_window.h"

namespace tvl {

void ChooseColours() {
    // Filled when the colour window is built.
}

}  // namespace tvl
