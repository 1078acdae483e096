// The program's random generator: additive lagged over 607 values of 15 bits.
#pragma once

#include <cstdint>

#include "toolbox/indexed_array.h"

namespace tvl {

struct RandomGenerator {
    static constexpr int TableSize = 607;
    static constexpr int LagDistance = 147;

    Array1<std::int32_t, TableSize> RandomTable;  // every entry in 0..32767
    std::int32_t RandomIndex = 1;                 // position the next draw replaces
    std::int32_t RandomLag = 1 + LagDistance;     // position the next draw adds in
    std::uint32_t RandomState = 1;                // seed sequence state, always odd
};

// The generator that the program draws from; seeded once at start-up.
extern RandomGenerator RandomGlobals;

// Refills the table from the seed sequence and resets both positions.
void SeedRandom(RandomGenerator& g, std::int32_t seed);
// The next value 0..32767 of the seed sequence.
std::int32_t NextSeedValue(RandomGenerator& g);
// The next draw, 0..32767.
std::int32_t RandomValue(RandomGenerator& g);

void SeedRandom(std::int32_t seed);
std::int32_t NextSeedValue();
std::int32_t RandomValue();

}  // namespace tvl
