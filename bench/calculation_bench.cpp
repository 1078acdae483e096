// Inbreeding terms of whole pedigrees, and the pair studies of every pair besides, beside the
// reference kinship recursion on the same pedigrees.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "studies/coefficient_terms.h"
#include "studies/pathway_finder.h"
#include "tests/studies/kinship_reference.h"
#include "tests/studies/pedigree_fixture.h"

using namespace tvl;
using namespace tvl::testing;

namespace {

struct NamedPedigree {
    const char* name;
    PedigreeData pedigree;
};

std::vector<NamedPedigree> Pedigrees() {
    return {{"FirstCousin", FirstCousinPedigree()},
            {"SibMating", SibMatingPedigree()},
            {"MultipleMating", MultipleMatingPedigree()},
            {"Selfing", SelfingPedigree()},
            {"Dense32", DensePedigree()}};
}

struct Records {
    PedigreeData Pedigree;
    StudyState Study;
    TermsData Terms;
    PathwayTables Pathways;
};

void InbreedingTerms(benchmark::State& state, PedigreeData pedigree) {
    auto r = std::make_unique<Records>();
    r->Pedigree = pedigree;
    for (auto _ : state) {
        ComputeInbreedingTerms(r->Pedigree, r->Study, r->Pathways, r->Terms, false);
        benchmark::DoNotOptimize(r->Terms.InbreedingTerms);
    }
}

void ReferenceRecursion(benchmark::State& state, PedigreeData pedigree) {
    for (auto _ : state) {
        KinshipReference reference(pedigree);
        for (int x = 1; x <= pedigree.IndividualCount; ++x)
            benchmark::DoNotOptimize(reference.Inbreeding(x));
    }
}

// What the program works out for every pair: the rows of all individuals, then the finder and
// the pair terms of each pair, as each pair study does at its start.
void PairStudies(benchmark::State& state, PedigreeData pedigree) {
    auto r = std::make_unique<Records>();
    r->Pedigree = pedigree;
    const int n = pedigree.IndividualCount;
    for (auto _ : state) {
        ComputeInbreedingTerms(r->Pedigree, r->Study, r->Pathways, r->Terms, false);
        r->Study.StudyIsInbreeding = 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) {
                r->Study.PairFirst = a;
                r->Study.PairSecond = b;
                FindAncestorLines(r->Pedigree, r->Study, r->Pathways);
                FindDescentPathways(r->Pedigree, r->Study, r->Pathways);
                ComputePairTerms(r->Pedigree, r->Pathways, r->Terms, false);
                benchmark::DoNotOptimize(r->Terms.PairTerms);
            }
    }
}

void ReferencePairs(benchmark::State& state, PedigreeData pedigree) {
    const int n = pedigree.IndividualCount;
    for (auto _ : state) {
        KinshipReference reference(pedigree);
        for (int x = 1; x <= n; ++x) benchmark::DoNotOptimize(reference.Inbreeding(x));
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) benchmark::DoNotOptimize(reference.Coancestry(a, b));
    }
}

// The console report, then for each pedigree the time of the terms over the
// time of the reference recursion.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            auto slash = name.find('/');
            times_[name.substr(slash + 1)][name.substr(0, slash)] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %16s %16s\n", "pedigree", "terms/reference", "pairs/reference");
        for (auto& [pedigree, times] : times_) {
            auto ratio = [&times](const char* program, const char* reference) {
                return times.count(program) && times.count(reference)
                           ? times[program] / times[reference]
                           : 0.0;
            };
            std::printf("%-16s %16.2f %16.2f\n", pedigree.c_str(),
                        ratio("InbreedingTerms", "ReferenceRecursion"),
                        ratio("PairStudies", "ReferencePairs"));
        }
    }

  private:
    std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    for (const auto& [name, pedigree] : Pedigrees()) {
        benchmark::RegisterBenchmark((std::string("InbreedingTerms/") + name).c_str(),
                                     InbreedingTerms, pedigree);
        benchmark::RegisterBenchmark((std::string("ReferenceRecursion/") + name).c_str(),
                                     ReferenceRecursion, pedigree);
        benchmark::RegisterBenchmark((std::string("PairStudies/") + name).c_str(), PairStudies,
                                     pedigree);
        benchmark::RegisterBenchmark((std::string("ReferencePairs/") + name).c_str(),
                                     ReferencePairs, pedigree);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
