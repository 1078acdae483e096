// File > Save pedigree... and the reading of a saved pedigree, through the main window's dialogs.
#pragma once

namespace tvl {

// Asks for a file name (proposed "*.tvp", no extension added) and saves the
// pedigree there; an existing file is replaced only once the new one is
// written whole. A failure is reported in an error box. PedigreeChanged stays.
void SavePedigreeFile();

// Asks for a saved pedigree and reads it into the pedigree. A cancelled
// dialog, or a file that is refused with "Sorry.  Not a valid pedigree
// file.", sets ProceedFlag to 0 and leaves the pedigree as it was.
void ReadPedigreeFile();

}  // namespace tvl
