// The four pedigrees stored in the string table (groups 400..437).
#pragma once

#include <functional>
#include <string>

#include "pedigree/cousin_pedigree.h"
#include "pedigree/pedigree_check.h"

namespace tvl {

// Pedigree choices of the chooser.
enum PedigreeChoice : std::int32_t {
    NoPedigreeChosen = 0,
    FirstCousinChoice = 1,
    SibMatingChoice = 2,
    MultipleMatingChoice = 3,
    SelfingChoice = 4,
    NewPedigreeChoice = 5,
    SavedFileChoice = 6,
};

constexpr int StoredPedigreeCount = 4;
constexpr int StoredPedigreeDirectory = 400;

// Item `index` of string list `group`; empty when there is no such item.
using StringListText = std::function<std::string(int group, int index)>;

// The integer of a string-list item as the toolbox's integer conversion reads
// it; empty or not a number gives 0.
std::int32_t GetIndNumber(const StringListText& text, int group, int index);

// Reads stored pedigree k (1..4) into `into`: count, sexes, boxes, parents,
// offspring and LoadedBox. Values outside the data model are refused; the
// links are checked by CheckPedigree afterwards (the first-cousin pedigree
// after its sexes have been drawn).
PedigreeFault ReadStoredPedigree(const StringListText& text, int k, PedigreeData& into);

// Reads stored pedigree k and checks it completely, as a file is checked. The
// first-cousin pedigree gets its random sexes first: as stored, its parent
// slots do not match its sexes.
PedigreeFault LoadStoredPedigreeInto(const StringListText& text, int k,
                                     const RandomSource& randomValue, PedigreeData& into);

}  // namespace tvl
