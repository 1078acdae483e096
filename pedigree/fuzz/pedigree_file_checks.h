// What must hold for any bytes read as a pedigree file: the fuzz target's properties, also
// replayed over its corpus by the ordinary tests.
#pragma once

#include <string>
#include <string_view>

namespace tvl {

// Reads the bytes as a pedigree file; a sound one must write back to the same text, analyse
// to a known status and lay out within the screen. Returns what failed, or an empty text.
std::string CheckPedigreeFileBytes(std::string_view bytes);

}  // namespace tvl
