// The program's random generator: seeding and drawing.
#include "toolbox/random.h"

#include "toolbox/geometry.h"

namespace tvl {

RandomGenerator RandomGlobals;

namespace {

std::int32_t NextPosition(std::int32_t position) {
    return position == RandomGenerator::TableSize ? 1 : position + 1;
}

}  // namespace

void SeedRandom(RandomGenerator& g, std::int32_t seed) {
    g.RandomState = 2u * static_cast<std::uint32_t>(seed) + 1u;
    g.RandomIndex = 1;
    g.RandomLag = 1 + RandomGenerator::LagDistance;
    for (std::int32_t& entry : g.RandomTable) entry = NextSeedValue(g);
}

std::int32_t NextSeedValue(RandomGenerator& g) {
    g.RandomState *= 1812433253u;
    // The absolute value of the state read as a signed word, taken in unsigned
    // arithmetic so that the most negative word needs no special case.
    const std::uint32_t m = g.RandomState >= 0x80000000u ? 0u - g.RandomState : g.RandomState;
    const auto shift = static_cast<std::int32_t>(m % 8 + 4);
    return static_cast<std::int32_t>(ShiftRight(m, shift) % 32768u);
}

std::int32_t RandomValue(RandomGenerator& g) {
    const std::int32_t x = (g.RandomTable[g.RandomIndex] + g.RandomTable[g.RandomLag]) % 32768;
    g.RandomTable[g.RandomIndex] = x;
    g.RandomIndex = NextPosition(g.RandomIndex);
    g.RandomLag = NextPosition(g.RandomLag);
    return x;
}

void SeedRandom(std::int32_t seed) {
    SeedRandom(RandomGlobals, seed);
}
std::int32_t NextSeedValue() {
    return NextSeedValue(RandomGlobals);
}
std::int32_t RandomValue() {
    return RandomValue(RandomGlobals);
}

}  // namespace tvl
