// Random sexes of the stored first-cousin pedigree.
#include "pedigree/cousin_pedigree.h"

namespace tvl {

namespace {

// Gives individuals 1 to 9 random sexes and rewrites the parent slots of 3 to 7 to match.
// GiveMatedPair makes two partners opposite, and GiveParents reads those sexes back, so each
// couple must have its sexes before its children get their parents.
byte DrawSex(const RandomSource& randomValue) {
    return static_cast<byte>(randomValue() % 2 + 1);
}

void GiveMatedPair(PedigreeData& ped, int first, int mate, byte sex) {
    ped.IndividualSex[first] = sex;
    // Sexes are coded 1 and 2, so 3 - sex is the opposite one: 1 gives 2 and 2 gives 1.
    ped.IndividualSex[mate] = static_cast<byte>(3 - sex);
}

void GiveParents(PedigreeData& ped, int child, int first, int mate) {
    bool firstIsFemale = ped.IndividualSex[first] == Female;
    ped.IndividualParents[child][1] = static_cast<byte>(firstIsFemale ? first : mate);
    ped.IndividualParents[child][2] = static_cast<byte>(firstIsFemale ? mate : first);
}

}  // namespace

void RandomiseCousinSexesWith(PedigreeData& ped, const RandomSource& randomValue) {
    GiveMatedPair(ped, 1, 2, DrawSex(randomValue));
    GiveMatedPair(ped, 3, 8, DrawSex(randomValue));
    GiveMatedPair(ped, 4, 9, DrawSex(randomValue));
    GiveMatedPair(ped, 5, 6, DrawSex(randomValue));
    ped.IndividualSex[7] = DrawSex(randomValue);
    GiveParents(ped, 3, 1, 2);
    GiveParents(ped, 4, 1, 2);
    GiveParents(ped, 5, 3, 8);
    GiveParents(ped, 6, 4, 9);
    GiveParents(ped, 7, 5, 6);
}

}  // namespace tvl
