// The saved pedigree file: " ped*", then one decimal integer per line, CR LF.
#pragma once

#include <string>
#include <string_view>

#include "pedigree/pedigree_check.h"

namespace tvl {

constexpr std::string_view PedigreeFileHeader = " ped*";
constexpr std::string_view PedigreeFileFilter = "Tovalin Pedigree File (*.tvp)|*.TVP";
constexpr std::string_view PedigreeFileType = "Tovalin Pedigree File (*.tvp)";
constexpr std::string_view PedigreeFileExtension = "tvp";

// A sound file is a few kilobytes; anything far larger is refused unread.
constexpr std::size_t MaxPedigreeFileBytes = 64 * 1024;

// The file text of the pedigree's count, sexes, parents, offspring and boxes.
std::string FormatPedigreeFile(const PedigreeData& pedigree);

// Reads file text into `into` (count, sexes, parents, offspring, boxes and
// LoadedBox) and checks it completely. On a fault `into` may hold part of the
// file: read into a scratch pedigree and take it only on None.
PedigreeFault ParsePedigreeFile(std::string_view text, PedigreeData& into);

// Reads the file at `path` into the current pedigree when it is sound; on a
// fault (unreadable, too long, malformed) the current pedigree is unchanged.
PedigreeFault ReadPedigreeFileAt(const std::string& path, PedigreeData& current);

// Writes the pedigree to `path` through a temporary file beside it that is
// renamed over the target, so a failed save leaves the old file intact.
// Returns an empty text on success, else what went wrong.
std::string WritePedigreeFileAt(const std::string& path, const PedigreeData& pedigree);

}  // namespace tvl
