// The four pedigrees stored in the string table.
#include "pedigree/stored_pedigrees.h"

#include "toolbox/number_text.h"

namespace tvl {

namespace {

// Builds a pedigree from numbered string lists. A directory list gives the pedigree's head group
// h, whose first item is the number of individuals, and individual i is read from group h + i.
// Each value is range-checked before it is stored, and the first bad one ends the reading with its
// fault, leaving what was already written in the caller's pedigree. Whether the links agree with
// each other is left to CheckPedigree at the end of the load.
bool Within(std::int32_t value, std::int32_t lo, std::int32_t hi) {
    return value >= lo && value <= hi;
}

PedigreeFault ReadStoredIndividual(const StringListText& text, int g, int i, PedigreeData& into) {
    auto item = [&](int index) { return GetIndNumber(text, g, index); };
    // Items 2 to 5 hold the box and offspring start at item 9. A missing item reads as 0, which is
    // refused as a sex but means no parent for items 6 and 7.
    std::int32_t sex = item(1), mother = item(6), father = item(7), count = item(8);
    if (!Within(sex, Female, Male)) return PedigreeFault::BadSex;
    if (!Within(mother, 0, MaxIndividuals) || !Within(father, 0, MaxIndividuals))
        return PedigreeFault::BadParent;
    if (!Within(count, 0, MaxOffspring)) return PedigreeFault::BadOffspringCount;
    Rect box{item(2), item(3), item(4), item(5)};
    for (std::int32_t edge : {box.left, box.top, box.right, box.bottom})
        if (!Within(edge, 0, MaxBoxEdge)) return PedigreeFault::BadBox;
    // The casts to byte come after the range checks; unchecked, a value such as 257 would be cut
    // down to 1 and look valid.
    into.IndividualSex[i] = static_cast<byte>(sex);
    into.IndividualBox[i] = box;
    into.LoadedBox[i] = box;
    into.IndividualParents[i][1] = static_cast<byte>(mother);
    into.IndividualParents[i][2] = static_cast<byte>(father);
    into.offnum[i] = static_cast<byte>(count);
    for (int j = 1; j <= count; ++j) {
        // With a count of 2 this reads items 9 and 10. Here 0 is out of range, so a list shorter
        // than its count is refused.
        std::int32_t child = item(8 + j);
        if (!Within(child, 1, MaxIndividuals)) return PedigreeFault::BadOffspring;
        into.IndividualOffspring[i][j] = static_cast<byte>(child);
    }
    return PedigreeFault::None;
}

}  // namespace

std::int32_t GetIndNumber(const StringListText& text, int group, int index) {
    return ParseInteger(text(group, index)).value_or(0);
}

PedigreeFault ReadStoredPedigree(const StringListText& text, int k, PedigreeData& into) {
    if (!Within(k, 1, StoredPedigreeCount)) return PedigreeFault::BadCount;
    // Pedigree k stands at directory item k + 1, so pedigree 1 is looked up in item 2. A missing
    // entry gives 0, which the next check refuses.
    const std::int32_t h = GetIndNumber(text, StoredPedigreeDirectory, k + 1);
    if (!Within(h, StoredPedigreeDirectory + 1, 32767)) return PedigreeFault::BadCount;
    const std::int32_t n = GetIndNumber(text, h, 1);
    if (!Within(n, 0, MaxIndividuals)) return PedigreeFault::BadCount;
    into.IndividualCount = n;
    for (int i = 1; i <= n; ++i)
        if (PedigreeFault f = ReadStoredIndividual(text, h + i, i, into); f != PedigreeFault::None)
            return f;
    return PedigreeFault::None;
}

PedigreeFault LoadStoredPedigreeInto(const StringListText& text, int k,
                                     const RandomSource& randomValue, PedigreeData& into) {
    if (PedigreeFault f = ReadStoredPedigree(text, k, into); f != PedigreeFault::None) return f;
    if (k == FirstCousinChoice) RandomiseCousinSexesWith(into, randomValue);
    return CheckPedigree(into);
}

}  // namespace tvl
