// The saved pedigree file: " ped*", then one decimal integer per line, CR LF.
#pragma once

#include <string>
#include <string_view>

#include "pedigree/pedigree_check.h"

namespace tvl {

constexpr std::string_view PedigreeFileHeader = " ped*";

// A sound file is a few kilobytes; anything far larger is refused unread.
constexpr std::size_t MaxPedigreeFileBytes = 64 * 1024;

// The file text of the pedigree's count, sexes, parents, offspring and boxes.
std::string FormatPedigreeFile(const PedigreeData& pedigree);

// Reads file text into `into` (count, sexes, parents, offspring, boxes and
// LoadedBox) and checks it completely. On a fault `into` may hold part of the
// file: read into a scratch pedigree and take it only on None.
PedigreeFault ParsePedigreeFile(std::string_view text, PedigreeData& into);

}  // namespace tvl
