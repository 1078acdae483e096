// Inbreeding terms of whole pedigrees, beside the reference kinship recursion on the same
// pedigrees.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "studies/coefficient_terms.h"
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
        std::printf("\n%-16s %14s\n", "pedigree", "terms/reference");
        for (auto& [pedigree, times] : times_) {
            if (times.count("InbreedingTerms") && times.count("ReferenceRecursion"))
                std::printf("%-16s %14.2f\n", pedigree.c_str(),
                            times["InbreedingTerms"] / times["ReferenceRecursion"]);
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
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
