// Colours of the path list's rows.
#include "studies/path_list_rows.h"

namespace tvl {

void ColourPathRow(std::int32_t, const RGBColor&) {
    // Filled when the path list window is built.
}

}  // namespace tvl
