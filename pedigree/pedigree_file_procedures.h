// File > Save pedigree...: the pedigree written to the file that the user names.
#pragma once

namespace tvl {

// Asks for a file name (proposed "*.tvp"; a name without an extension gets ".tvp") and saves
// the pedigree there; an existing file is replaced only once the new one is written whole.
// A failure is reported in an error box; after a successful save the pedigree counts as
// unchanged (PedigreeChanged 0).
void SavePedigreeFile();

}  // namespace tvl
