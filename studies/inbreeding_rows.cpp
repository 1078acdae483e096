// The inbreeding rows of a diploid pedigree in one pass, without listing pathways.
#include "studies/inbreeding_rows.h"

#include <array>
#include <cstdint>
#include <memory>

#include "studies/coefficient_terms.h"
#include "studies/pedigree_links.h"

namespace tvl {

namespace {

using calc::ParentOf;
using IndividualFlags = std::array<bool, MaxIndividuals + 1>;

// An absent parent (0) counts as taken, so an individual without parents is ready at once.
bool ParentsTaken(const PedigreeData& pedigree, int who, const IndividualFlags& taken) {
    for (int slot = 1; slot <= 2; ++slot) {
        int parent = ParentOf(pedigree, who, slot);
        if (parent != 0 && !taken[parent]) return false;
    }
    return true;
}

// Counts per power 0..ShownTermPowers; higher powers never feed lower ones.
using PowerCounts = std::array<std::int32_t, ShownTermPowers + 1>;

// Both tables are kept symmetric, so a pair can be read in either order. With index 0 all zero, an
// absent parent adds nothing and needs no test.
struct PairTable {
    // Index 0 stands for an absent parent and stays all zero.
    std::array<std::array<PowerCounts, MaxIndividuals + 1>, MaxIndividuals + 1> coancestry{};
    std::array<std::array<std::int32_t, MaxIndividuals + 1>, MaxIndividuals + 1> pathways{};
};

// z times the sum of the two parents' terms with b.
void AddParentsTerms(const PairTable& table, int mother, int father, int b, PowerCounts& sum) {
    const PowerCounts& m = table.coancestry[mother][b];
    const PowerCounts& f = table.coancestry[father][b];
    // Moving each count up one power is the multiplication by 1/2; what would pass ShownTermPowers
    // is dropped. The sum is overwritten, not added to.
    for (int k = 0; k < ShownTermPowers; ++k) sum[k + 1] = m[k] + f[k];
}

}  // namespace

Array1<int, MaxIndividuals> ParentsFirstOrder(const PedigreeData& pedigree) {
    const int n = pedigree.IndividualCount;
    Array1<int, MaxIndividuals> listed;
    IndividualFlags seen{};
    int count = 0;
    for (int r = 1; r <= n; ++r) {
        int who = pedigree.IndividualAtRank[r];
        if (who < 1 || who > n || seen[who]) continue;
        listed[++count] = who;
        seen[who] = true;
    }
    // Individuals that no valid rank named are appended, so listed holds each of 1..n exactly
    // once.
    for (int who = 1; who <= n; ++who)
        if (!seen[who]) listed[++count] = who;

    Array1<int, MaxIndividuals> order;
    IndividualFlags taken{};
    for (int r = 1; r <= n; ++r) {
        int pick = 0, firstLeft = 0;
        // Each round rescans from the start, so the earliest listed individual whose parents are
        // taken goes next.
        for (int k = 1; k <= n && pick == 0; ++k) {
            int who = listed[k];
            if (taken[who]) continue;
            if (firstLeft == 0) firstLeft = who;
            if (ParentsTaken(pedigree, who, taken)) pick = who;
        }
        // Only a parent cycle leaves no individual whose parents are taken.
        if (pick == 0) pick = firstLeft;
        taken[pick] = true;
        order[r] = pick;
    }
    return order;
}

void ComputeDiploidInbreeding(PedigreeData& pedigree, TermsData& terms) {
    const int n = pedigree.IndividualCount;
    const auto order = ParentsFirstOrder(pedigree);
    auto table = std::make_unique<PairTable>();
    for (int r = 1; r <= n; ++r) {
        const int a = order[r];
        const int mother = ParentOf(pedigree, a, 1), father = ParentOf(pedigree, a, 2);
        // Both parents and b precede a in the order, so the entries read here are already filled,
        // barring a parent cycle.
        for (int s = 1; s < r; ++s) {
            const int b = order[s];
            PowerCounts& phi = table->coancestry[a][b];
            AddParentsTerms(*table, mother, father, b, phi);
            table->coancestry[b][a] = phi;
            const auto& paths = table->pathways;
            // For a child of a selfing, non-inbred p, the coancestry with p holds two terms of
            // power 2 (2/4 = 1/2), but one pathway.
            const std::int32_t joined =
                paths[mother][b] + (father == mother ? 0 : paths[father][b]);
            table->pathways[a][b] = table->pathways[b][a] = joined;
        }
        TermRow& row = terms.InbreedingTerms[a];
        row.fill(0);
        const bool bothParents = mother != 0 && father != 0;
        // For full sibs of unrelated founders this holds 2 at power 3, so F = 2/8 = 1/4, with two
        // pathways.
        const PowerCounts inbreeding =
            bothParents ? table->coancestry[mother][father] : PowerCounts{};
        for (int k = 1; k <= ShownTermPowers; ++k) row[k] = inbreeding[k];
        pedigree.ClosedPathwayCount[a] = bothParents ? table->pathways[mother][father] : 0;
        // Judged by pathways rather than terms, so an individual whose terms all lie beyond
        // ShownTermPowers still counts as inbred.
        pedigree.IsInbred[a] = pedigree.ClosedPathwayCount[a] > 0 ? 1 : 0;
        // phi(a,a) = z (1 + F(a)).
        PowerCounts& self = table->coancestry[a][a];
        self[1] = 1;
        // With F = 2/8, self gets 1 at power 1 and 2 at power 4: 1/2 + 2/16 = 5/8.
        for (int k = 1; k < ShownTermPowers; ++k) self[k + 1] = inbreeding[k];
        table->pathways[a][a] = 1;
    }
}

}  // namespace tvl
