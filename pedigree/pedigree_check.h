// Checks that a pedigree from outside (a file, the stored pedigrees) is sound.
#pragma once

#include <cstdint>
#include <string_view>

#include "state/pedigree_data.h"

namespace tvl {

// Why a pedigree is refused. Every refusal shows the same message to the user, except a file
// that may not be read: the fault then lies in its permissions, not in the file.
enum class PedigreeFault {
    None,
    Unreadable,
    ReadRefused,
    NoHeader,
    TooLong,
    NotANumber,
    BadCount,
    BadSex,
    BadParent,
    ParentOfWrongSex,
    BadOffspringCount,
    BadOffspring,
    LinksDisagree,
    OwnAncestor,
    BadBox,
};

// The message of a refused pedigree file: "Sorry.  Not a valid pedigree file."
constexpr int RefusedFileGroup = 303;
constexpr int RefusedFileIndex = 6;

// Largest value of a box edge in a pedigree from outside.
constexpr std::int32_t MaxBoxEdge = 32767;

// Strict decimal integer: optional sign, digits, nothing else, within 32 bits.
bool ParseDecimal(std::string_view text, std::int32_t& value);

// Links and boxes of individuals 1..IndividualCount: sexes 1 or 2; parents
// within 1..n and not the individual itself, slot 1 female and slot 2 male
// unless one parent fills both; offspring within 1..n; offspring lists that
// agree with the parent slots; nobody their own ancestor; boxes with
// right > left and bottom > top within 0..32767.
PedigreeFault CheckPedigree(const PedigreeData& pedigree);

// Puts what a file or stored pedigree holds into the current pedigree:
// count, sexes, parents, offspring and boxes, and LoadedBox := the boxes.
// Links of numbers beyond the count are cleared.
void TakePedigree(const PedigreeData& from, PedigreeData& to);

}  // namespace tvl
