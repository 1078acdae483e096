// Coefficient terms: counts per power of 1/2 of inbreeding and of coancestry.
#include "studies/coefficient_terms.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "studies/inbreeding_rows.h"
#include "studies/pathway_finder.h"
#include "studies/pedigree_links.h"

namespace tvl {

namespace {

using calc::HasBothParents;
using calc::ParentOf;

ConsistencyAlert consistencyAlert = nullptr;

int SexOf(const PedigreeData& pedigree, int who) {
    // The range test keeps numbers such as 0 away from the array; they get NoSex, which callers
    // compare like any other sex.
    if (who < 1 || who > pedigree.IndividualCount) return NoSex;
    return pedigree.IndividualSex[who];
}

bool IsParentOf(const PedigreeData& pedigree, int parent, int child) {
    return ParentOf(pedigree, child, 1) == parent || ParentOf(pedigree, child, 2) == parent;
}

bool FillsBothSlots(const PedigreeData& pedigree, int parent, int child) {
    // True after selfing, when one individual is entered as both parents of the child.
    return ParentOf(pedigree, child, 1) == parent && ParentOf(pedigree, child, 2) == parent;
}

int StoredFoundCount(const PathwayTables& tables) {
    // The finder's count may run past the table's capacity, so loops over the stored pathways stop
    // at this smaller number.
    return tables.cnumpaths < MaxFoundPathways ? tables.cnumpaths : MaxFoundPathways;
}

// ---- related parents ----

using AncestorSet = std::uint64_t;

// Each individual with all its ancestors, as bits 1..n. Repeated until nothing changes, so
// that any order of the individuals gives the full sets.
Array1<AncestorSet, MaxIndividuals> AncestorSets(const PedigreeData& pedigree) {
    const int n = pedigree.IndividualCount;
    Array1<AncestorSet, MaxIndividuals> sets;
    // Individual n is bit n and bit 0 stays unused, so a 64-bit set has room for numbers up to 63.
    // With founders 1 and 2 and their child 3, the child's set ends as bits 1, 2 and 3, which is
    // 14.
    for (int who = 1; who <= n; ++who) sets[who] = AncestorSet{1} << who;
    for (bool changed = true; changed;) {
        changed = false;
        for (int who = 1; who <= n; ++who) {
            AncestorSet set = sets[who];
            // The sets are updated in place and only ever gain bits, so the passes must come to an
            // end; the order of individuals changes only how many passes are needed.
            for (int slot = 1; slot <= 2; ++slot)
                if (int parent = ParentOf(pedigree, who, slot); parent != 0) set |= sets[parent];
            if (set != sets[who]) {
                sets[who] = set;
                changed = true;
            }
        }
    }
    return sets;
}

// ---- terms of one pathway ----

void AddTerms(TermRow& row, int basePower, int multiplicity, bool ancestorInbred,
              const TermRow& ancestorRow, int lastShift) {
    // A term of power 0 (a haploid father's daughter by himself) is worth two of power 1.
    if (basePower < 1)
        row[1] += 2 * multiplicity;
    else
        row[basePower] += multiplicity;
    if (!ancestorInbred) return;
    // An inbred ancestor multiplies the pathway's value by 1 + F, and the 1 is already added
    // above. Multiplying by F shifts the ancestor's row up by basePower: base power 3 with a term
    // at power 3 in the ancestor's row adds one at power 6, as 1/8 * 1/8 = 1/64. With lastShift
    // below 1 nothing is added.
    for (int k = 1; k <= lastShift; ++k) row[basePower + k] += multiplicity * ancestorRow[k];
}

void AddClosedPathwayTerms(const PedigreeData& pedigree, const FoundPathway& pathway,
                           const TermsData& terms, bool haploDiploid, TermRow& row) {
    int length = pathway.Length;
    int ancestor = pathway.Ancestor;
    int multiplicity = SelfingMultiplicity(pedigree, pathway, true, haploDiploid);
    bool inbred = pedigree.IsInbred[ancestor] != 0;
    const TermRow& ancestorRow = terms.InbreedingTerms[ancestor];
    if (!haploDiploid) {
        // The individual stands at both ends of its closed pathway. For the child of half sibs the
        // members are child, parent, shared grandparent, parent, child: length 5, so one term at
        // power 3, or 1/8. The limit 12 - length ends the shifted terms at power 10.
        AddTerms(row, length - 2, multiplicity, inbred, ancestorRow, 12 - length);
        return;
    }
    int h = HaploPathwayFactor(pedigree, pathway);
    if (h == ImpossibleHaploPathway) return;
    // Only links with a female parent halve the chance, so h replaces the length, and the
    // ancestor's sex code sets the rest of the power.
    AddTerms(row, h + SexOf(pedigree, ancestor) - 2, multiplicity, inbred, ancestorRow, 10 - h);
}

void AddPairPathwayTerms(const PedigreeData& pedigree, const FoundPathway& pathway,
                         TermsData& terms, bool haploDiploid) {
    int length = pathway.Length;
    int ancestor = pathway.Ancestor;
    int multiplicity = SelfingMultiplicity(pedigree, pathway, false, haploDiploid);
    bool inbred = pedigree.IsInbred[ancestor] != 0;
    const TermRow& ancestorRow = terms.InbreedingTerms[ancestor];
    if (!haploDiploid) {
        // A pair's pathway has no closing links, so the whole length is the power: half sibs are
        // joined by 3 members, giving 1/8 as their coancestry. The shifted terms can reach power
        // 12, above the powers that RowValue adds up.
        AddTerms(terms.PairTerms, length, multiplicity, inbred, ancestorRow, 12 - length);
        return;
    }
    int h = HaploPathwayFactor(pedigree, pathway);
    if (h == ImpossibleHaploPathway) return;
    AddTerms(terms.PairTerms, h + SexOf(pedigree, ancestor), multiplicity, inbred, ancestorRow,
             10 - h);
}

}  // namespace

void SetConsistencyAlert(ConsistencyAlert alert) {
    consistencyAlert = alert;
}

int HaploPathwayFactor(const PedigreeData& pedigree, const FoundPathway& pathway) {
    int count = 0;
    // Members run up to the ancestor and down again, so each link is tried as child then parent
    // first and swapped on the descending side.
    for (int s = 1; s < pathway.Length; ++s) {
        int child = pathway.Members[s], parent = pathway.Members[s + 1];
        if (!IsParentOf(pedigree, parent, child)) {
            if (IsParentOf(pedigree, child, parent)) {
                std::swap(child, parent);
            } else if (consistencyAlert) {
                consistencyAlert("Parent-offpsring problem for haplo-diploid");
            }
        }
        // A mother passes on either of her two genes, a factor 1/2. A haploid father gives his
        // daughters his whole set, so that link is not counted, and gives his sons nothing, which
        // rules out the pathway.
        if (SexOf(pedigree, parent) == Female)
            ++count;
        else if (SexOf(pedigree, child) == Male)
            return ImpossibleHaploPathway;
    }
    return count;
}

int SelfingMultiplicity(const PedigreeData& pedigree, const FoundPathway& pathway, bool closed,
                        bool haploDiploid) {
    int doubled = 0;
    // A closed pathway's first and last links join the individual to its two parents. They stand
    // for its two different gametes, so they are left out.
    int first = closed ? 2 : 1, last = closed ? pathway.Length - 2 : pathway.Length - 1;
    for (int s = first; s <= last; ++s) {
        int a = pathway.Members[s], b = pathway.Members[s + 1];
        const bool aSelfed = FillsBothSlots(pedigree, b, a);
        if (!aSelfed && !FillsBothSlots(pedigree, a, b)) continue;
        // A haploid son takes one gamete of his selfing mother, not two.
        if (haploDiploid && SexOf(pedigree, aSelfed ? a : b) == Male) continue;
        ++doubled;
    }
    // Each doubled link offers two gametes independently, so the factors multiply: two such links
    // give 4.
    return 1 << doubled;
}

void ComputeInbreedingTerms(PedigreeData& pedigree, StudyState& study, PathwayTables& tables,
                            TermsData& terms, bool haploDiploid) {
    if (!haploDiploid) {
        // This branch is not handed the study or the tables, so both stay untouched for diploid
        // pedigrees.
        ComputeDiploidInbreeding(pedigree, terms);
        return;
    }
    const byte savedStudyIsInbreeding = study.StudyIsInbreeding;
    const std::int32_t savedIndividual = study.InbreedingIndividual;
    // The finder reads its task from the study, so the choice is borrowed here and put back after
    // the loop.
    study.StudyIsInbreeding = 1;
    // A row is built from the finished rows and IsInbred flags of the ancestors, so parents must
    // come before their offspring.
    const auto order = ParentsFirstOrder(pedigree);
    const auto ancestors = AncestorSets(pedigree);
    for (int r = 1; r <= pedigree.IndividualCount; ++r) {
        int x = order[r];
        TermRow& row = terms.InbreedingTerms[x];
        // Reset before the early exits below, so that an individual skipped there keeps nothing
        // from an earlier run.
        pedigree.IsInbred[x] = 0;
        pedigree.ClosedPathwayCount[x] = 0;
        // The whole row is cleared, so that powers above the shown ones hold
        // this run's terms only and never grow from run to run.
        row.fill(0);
        if (!HasBothParents(pedigree, x)) continue;
        // Parents without a common ancestor (each counting among its own) have no closed
        // pathway: the finder runs only for the offspring of related parents.
        if ((ancestors[ParentOf(pedigree, x, 1)] & ancestors[ParentOf(pedigree, x, 2)]) == 0)
            continue;
        study.InbreedingIndividual = x;
        // The ancestor lines are found first and the descent pathways second, for this individual;
        // each round replaces what the tables held.
        FindAncestorLines(pedigree, study, tables);
        FindDescentPathways(pedigree, study, tables);
        // This is the finder's full count, while the terms come from the stored pathways only.
        pedigree.ClosedPathwayCount[x] = tables.cnumpaths;
        AddClosedPathwaysTerms(pedigree, tables, terms, haploDiploid, row);
        if (tables.cnumpaths > 0) pedigree.IsInbred[x] = 1;
    }
    study.StudyIsInbreeding = savedStudyIsInbreeding;
    study.InbreedingIndividual = savedIndividual;
}

void AddClosedPathwaysTerms(const PedigreeData& pedigree, const PathwayTables& tables,
                            const TermsData& terms, bool haploDiploid, TermRow& row) {
    // Adds to the row without clearing it, so the caller decides what it starts from.
    for (int j = 1; j <= StoredFoundCount(tables); ++j)
        AddClosedPathwayTerms(pedigree, tables.AllPathways.Items[j], terms, haploDiploid, row);
}

void ComputePairTerms(const PedigreeData& pedigree, const PathwayTables& tables, TermsData& terms,
                      bool haploDiploid) {
    // Clearing first lets the function be repeated for another pair without terms piling up; with
    // no pathways the row stays zero.
    terms.PairTerms.fill(0);
    for (int j = 1; j <= StoredFoundCount(tables); ++j)
        AddPairPathwayTerms(pedigree, tables.AllPathways.Items[j], terms, haploDiploid);
}

// ---- values and scales ----

double RowValue(const TermRow& row) {
    double value = 0;
    // Two terms at power 3 and one at power 5 give 2/8 + 1/32 = 0.28125. Terms above power 10 are
    // left out.
    for (int k = 1; k <= ShownTermPowers; ++k) value += std::ldexp(row[k], -k);
    return value;
}

double CoancestryValue(const TermRow& pairTerms) {
    return RowValue(pairTerms);
}

double RelationshipValue(const TermRow& pairTerms) {
    // Half sibs with coancestry 1/8 get 1/4 here; the ancestors' inbreeding counts through the
    // terms, with no division by that of the pair.
    return 2 * CoancestryValue(pairTerms);
}

int ScaleTermCount(const TermRow& pairTerms, int power, bool useCoancestry) {
    // Doubling a value lowers its power by one: a term at PairTerms[3], worth 1/8, shows at power
    // 2 as 1/4. On the relationship scale power + 1 must therefore still lie within the row.
    return useCoancestry ? pairTerms[power] : pairTerms[power + 1];
}

}  // namespace tvl
