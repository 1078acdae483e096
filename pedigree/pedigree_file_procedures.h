// Pedigree files on disk: one read into the pedigree, and File > Save pedigree....
#pragma once

#include <string>

#include "pedigree/pedigree_check.h"

namespace tvl {

// Reads the file at `path` into `current` when it is sound; on a fault (not a regular file,
// a file that may not be read, too long, malformed) `current` is unchanged. Lines may end in
// CR LF, CR or LF.
PedigreeFault ReadPedigreeFileAt(const std::string& path, PedigreeData& current);

// Asks for a file name (proposed "*.tvp"; a name without an extension gets ".tvp") and saves
// the pedigree there; an existing file is replaced only once the new one is written whole.
// A failure is reported in an error box; after a successful save the pedigree counts as
// unchanged (PedigreeChanged 0).
void SavePedigreeFile();

}  // namespace tvl
