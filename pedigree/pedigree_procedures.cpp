// The program's pedigree procedures on the shared store.
#include "pedigree/pedigree_procedures.h"

#include <memory>

#include "app/shared_data.h"
#include "pedigree/cousin_pedigree.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree/stored_pedigrees.h"
#include "toolbox/random.h"
#include "toolbox/string_table.h"

namespace tvl {

namespace {

std::string ProgramText(int group, int index) {
    return GetIndString(group, index);
}

std::int32_t ProgramRandomValue() {
    return RandomValue();
}

}  // namespace

// ---- analysis ----

void AnalysePedigree() {
    AnalysePedigreeData(SharedData.Pedigree);
}

void LabelIndividuals(bool) {
    if (SharedData.Pedigree.IndividualCount < 2) return;
    IndividualList order;
    ComputeReadingOrder(SharedData.Pedigree, order);
}

void CountGeneSets() {
    GeneSetCounts counts =
        CountPedigreeGeneSets(SharedData.Pedigree, SharedData.Simulation.SetPresent);
    SharedData.Simulation.FounderSetCount = counts.founder;
    SharedData.Simulation.InheritedSetCount = counts.inherited;
    SharedData.Simulation.EmptySetCount = counts.empty;
}

// ---- stored pedigrees and the first-cousin pedigree ----

std::int32_t GetIndNumber(std::int32_t group, std::int32_t index) {
    return GetIndNumber(ProgramText, group, index);
}

PedigreeFault LoadStoredPedigree(int k) {
    auto chosen = std::make_unique<PedigreeData>();
    PedigreeFault fault = LoadStoredPedigreeInto(ProgramText, k, ProgramRandomValue, *chosen);
    if (fault == PedigreeFault::None) TakePedigree(*chosen, SharedData.Pedigree);
    return fault;
}

void RandomiseCousinSexes() {
    RandomiseCousinSexesWith(SharedData.Pedigree, ProgramRandomValue);
}

}  // namespace tvl
