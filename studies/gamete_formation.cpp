// Gamete formation: segregation, crossing-over, the sex chromosome and the identity bias.
#include "studies/gamete_formation.h"

namespace tvl {

namespace {

constexpr std::int32_t SexUnit = 23;
// The bias gives up after this many draws; the last one stands.
constexpr std::int32_t MaxBiasedDraws = 33;

bool SharesAUnit(const ChromosomeSet& gamete, const ChromosomeSet& other, std::int32_t count) {
    for (std::int32_t u = 1; u < count; ++u)
        if (gamete[u] == other[u]) return true;
    return false;
}

void DrawUnits(const GameteSource& source, std::int32_t p, const RandomSource& random,
               ChromosomeSet& gamete) {
    if (source.multipleChromosomes)
        DrawSegregation(source.sets[p], source.chromosomeCount, random, gamete);
    else
        DrawCrossingOver(source.sets[p], source.chromosomeCount, random, gamete);
}

}  // namespace

WaitingOffspring FindWaitingOffspring(const PedigreeData& ped, const SetFlags& present,
                                      std::int32_t p) {
    WaitingOffspring waiting;
    for (std::int32_t k = 1; k <= ped.offnum[p]; ++k) {
        const std::int32_t c = ped.IndividualOffspring[p][k];
        const bool lacksSecond = present[c][2] == 0;
        if (ped.IndividualSex[c] == Male && lacksSecond) waiting.son = true;
        if (ped.IndividualSex[c] == Female && lacksSecond) waiting.daughter = true;
        if (present[c][1] == 0) waiting.forMother = true;
        if (ped.DoubleLineMatrix[p][c] == 1 && lacksSecond) waiting.forMother = true;
    }
    return waiting;
}

// ---- the draws ----

void DrawSegregation(const Array1<ChromosomeSet, 2>& parentSets, std::int32_t unitCount,
                     const RandomSource& random, ChromosomeSet& gamete) {
    for (std::int32_t u = 1; u <= unitCount; ++u) gamete[u] = parentSets[1 + random() % 2][u];
}

void DrawCrossingOver(const Array1<ChromosomeSet, 2>& parentSets, std::int32_t unitCount,
                      const RandomSource& random, ChromosomeSet& gamete) {
    Array1<std::int32_t, MaxUnits> from;
    bool crossed = random() % 4 == 1;
    do {
        from[1] = 1 + random() % 2;
        for (std::int32_t u = 2; u <= unitCount; ++u) {
            if (random() % 32 == 1) {
                from[u] = 3 - from[u - 1];
                crossed = true;
            } else {
                from[u] = from[u - 1];
            }
        }
    } while (!crossed);
    for (std::int32_t u = 1; u <= unitCount; ++u) gamete[u] = parentSets[from[u]][u];
}

// ---- the bias towards identity ----

// For an inbred first offspring, a draw is favoured when it shares a unit with the set it
// will meet: the offspring's one set already there or, before it has any, on the first-cousin
// pedigree, the other parent's set from the grandparents (individual 11 - p got it from
// 9 - p). On any other pedigree those numbers mean nothing, so every draw stands.
bool FavouredDraw(const GameteSource& source, std::int32_t p, const ChromosomeSet& gamete) {
    const PedigreeData& ped = source.pedigree;
    const std::int32_t n = source.chromosomeCount;
    if (ped.offnum[p] == 0) return true;
    const std::int32_t c1 = ped.IndividualOffspring[p][1];
    if (ped.IsInbred[c1] == 0) return true;
    const bool first = source.present[c1][1] != 0, second = source.present[c1][2] != 0;
    // A complete first offspring offers nothing to favour: the draws go on to the last.
    if (first && second) return false;
    if (first || second) return SharesAUnit(gamete, source.sets[c1][first ? 1 : 2], n);
    if (!source.cousinPedigree) return true;
    const std::int32_t other = 11 - p, giver = 9 - p;
    if (other < 1 || other > ped.IndividualCount || giver < 1 || giver > ped.IndividualCount)
        return true;
    const std::int32_t s = ped.IndividualSex[giver];
    if (s != Female && s != Male) return true;
    return SharesAUnit(gamete, source.sets[other][s], n);
}

// ---- the gamete ----

Gamete FormGamete(const GameteSource& source, std::int32_t p, const RandomSource& random) {
    const PedigreeData& ped = source.pedigree;
    Gamete gamete;
    if (source.present[p][1] == 0 || source.present[p][2] == 0) return gamete;

    const bool father = ped.IndividualSex[p] == Male;
    const WaitingOffspring waiting = FindWaitingOffspring(ped, source.present, p);
    if (father) {
        if (waiting.son && waiting.daughter)
            gamete.letter = random() % 2 == 0 ? 'Y' : 'X';
        else
            gamete.letter = waiting.son ? 'Y' : 'X';
    }
    const bool receiving = father ? waiting.son || waiting.daughter : waiting.forMother;
    if (!receiving) {
        gamete.outcome = GameteOutcome::NoReceiver;
        return gamete;
    }
    if (!father) gamete.letter = 'X';

    bool accepted = !source.favourIdentity;
    do {
        ++gamete.draws;
        DrawUnits(source, p, random, gamete.units);
        if (!accepted) accepted = FavouredDraw(source, p, gamete.units);
    } while (!accepted && gamete.draws < MaxBiasedDraws);

    // His X came from his mother, his Y from his father.
    if (father && source.multipleChromosomes)
        gamete.units[SexUnit] = source.sets[p][gamete.letter == 'X' ? 1 : 2][SexUnit];
    gamete.outcome = GameteOutcome::Formed;
    return gamete;
}

}  // namespace tvl
