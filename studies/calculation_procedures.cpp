// The pathway finder and the coefficient terms as the program calls them, on SharedData.
#include "studies/calculation_procedures.h"

#include "state/shared_data.h"
#include "studies/coefficient_terms.h"
#include "studies/pathway_finder.h"

namespace tvl {

namespace {
// Stays null until a hook is installed, so it is tested before each call.
BusyCursorHook busyCursor = nullptr;
}

void SetBusyCursorHook(BusyCursorHook hook) {
    busyCursor = hook;
}

void ClearPathwayTables() {
    // The three-argument overload does the work; this one only supplies the shared tables.
    ClearPathwayTables(SharedData.Pathways);
}

void FindAncestorLines() {
    FindAncestorLines(SharedData.Pedigree, SharedData.Study, SharedData.Pathways);
}

void FindDescentPathways() {
    FindDescentPathways(SharedData.Pedigree, SharedData.Study, SharedData.Pathways);
}

void FindDescentPathways(int stopPast) {
    FindDescentPathways(SharedData.Pedigree, SharedData.Study, SharedData.Pathways, stopPast);
}

int HaploPathwayFactor(int n) {
    // Items is indexed without a range check, so n must name a pathway already found and stored.
    return HaploPathwayFactor(SharedData.Pedigree, SharedData.Pathways.AllPathways.Items[n]);
}

void ComputeInbreedingTerms() {
    if (busyCursor) busyCursor(true);
    // Under haplo-diploidy this overwrites SharedData.Pathways, so a pair's pathways have to be
    // searched for afterwards.
    ComputeInbreedingTerms(SharedData.Pedigree, SharedData.Study, SharedData.Pathways,
                           SharedData.Terms, SharedData.Simulation.HaploDiploidyMode != 0);
    if (busyCursor) busyCursor(false);
}

void ComputePairTerms() {
    // Reads IsInbred and the inbreeding rows of the pathways' ancestors, so ComputeInbreedingTerms
    // has to have run for the current pedigree.
    ComputePairTerms(SharedData.Pedigree, SharedData.Pathways, SharedData.Terms,
                     SharedData.Simulation.HaploDiploidyMode != 0);
}

}  // namespace tvl
