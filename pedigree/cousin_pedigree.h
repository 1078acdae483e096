// Random sexes of the stored first-cousin pedigree.
#pragma once

#include <functional>

#include "state/pedigree_data.h"

namespace tvl {

// A draw of the program's random generator, 0..32767.
using RandomSource = std::function<std::int32_t()>;

// Draws five sexes for the first-cousin pedigree as stored (individuals 1..9)
// so that every mated pair is one female and one male, and puts the female of
// each pair in parent slot 1 of its offspring. Offspring lists stay as stored.
void RandomiseCousinSexesWith(PedigreeData& pedigree, const RandomSource& randomValue);

}  // namespace tvl
