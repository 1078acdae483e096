// Inbreeding terms of whole pedigrees, and the pair studies of every pair besides, beside the
// reference kinship recursion on the same pedigrees. Besides the stored and test pedigrees, a
// seeded search makes the densest and the deepest 32-individual pedigrees it can find within
// the file's limits; a closing table gives the ratios to the reference, timed side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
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

struct Records {
    PedigreeData Pedigree;
    StudyState Study;
    TermsData Terms;
    PathwayTables Pathways;
};

// ---- the seeded search ----

// A pedigree of MaxIndividuals within the file's limits: parents come before their offspring,
// a mother is female and a father male unless one parent fills both slots, and nobody fills
// more than MaxOffspring offspring slots.
class RandomPedigree {
  public:
    explicit RandomPedigree(std::mt19937& random) : random_(&random), members_(MaxIndividuals) {
        for (int i = 0; i < MaxIndividuals; ++i) members_[i].sex = i % 2 == 0 ? F : M;
        for (int i = 1; i <= MaxIndividuals; ++i) DrawParents(i);
    }

    // New parents for one individual.
    void Mutate() { DrawParents(std::uniform_int_distribution<int>(3, MaxIndividuals)(*random_)); }

    PedigreeData Pedigree() const { return MakePedigree(members_); }

  private:
    int SlotsFilled(int parent) const {
        int slots = 0;
        for (const Member& m : members_) slots += (m.mother == parent) + (m.father == parent);
        return slots;
    }

    // An earlier individual of the sex with a free slot (free slots: how many needed), or 0.
    int Draw(int i, int sex, int free) {
        std::vector<int> candidates;
        for (int k = 1; k < i; ++k)
            if ((sex == 0 || members_[k - 1].sex == sex) &&
                SlotsFilled(k) + free <= MaxOffspring)
                candidates.push_back(k);
        if (candidates.empty()) return 0;
        return candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(
            *random_)];
    }

    void DrawParents(int i) {
        Member& m = members_[i - 1];
        m.mother = m.father = 0;
        if (i <= 2) return;
        if (std::uniform_int_distribution<int>(0, 15)(*random_) == 0) {
            m.mother = m.father = Draw(i, 0, 2);
        } else {
            m.mother = Draw(i, F, 1);
            m.father = m.mother == 0 ? 0 : Draw(i, M, 1);
            if (m.father == 0) m.mother = 0;
        }
    }

    std::mt19937* random_;
    std::vector<Member> members_;
};

// Closed pathways of all individuals, and the most generations of any individual.
struct Measure {
    long pathways = 0;
    int generations = 0;
};

Measure MeasureOf(Records& r) {
    ComputeInbreedingTerms(r.Pedigree, r.Study, r.Pathways, r.Terms, false);
    Measure measure;
    std::vector<int> generation(r.Pedigree.IndividualCount + 1, 1);
    for (int x = 1; x <= r.Pedigree.IndividualCount; ++x) {
        measure.pathways += r.Pedigree.ClosedPathwayCount[x];
        for (int s = 1; s <= 2; ++s) {
            int parent = r.Pedigree.IndividualParents[x][s];
            if (parent != 0) generation[x] = std::max(generation[x], generation[parent] + 1);
        }
        measure.generations = std::max(measure.generations, generation[x]);
    }
    return measure;
}

// Climbs from a random pedigree by changing one individual's parents at a time, keeping
// every change that does not lower the measure.
PedigreeData Search(unsigned seed, bool deepest) {
    std::mt19937 random(seed);
    auto r = std::make_unique<Records>();
    auto better = [deepest](const Measure& a, const Measure& b) {
        if (deepest && a.generations != b.generations) return a.generations > b.generations;
        return a.pathways >= b.pathways;
    };
    RandomPedigree current(random);
    r->Pedigree = current.Pedigree();
    Measure best = MeasureOf(*r);
    for (int step = 0; step < 1500; ++step) {
        RandomPedigree next = current;
        next.Mutate();
        r->Pedigree = next.Pedigree();
        Measure measure = MeasureOf(*r);
        if (better(measure, best)) {
            best = measure;
            current = next;
        }
    }
    std::printf("search %u (%s): %ld closed pathways, %d generations\n", seed,
                deepest ? "deepest" : "densest", best.pathways, best.generations);
    return current.Pedigree();
}

std::vector<NamedPedigree> Pedigrees() {
    return {{"FirstCousin", FirstCousinPedigree()},
            {"SibMating", SibMatingPedigree()},
            {"MultipleMating", MultipleMatingPedigree()},
            {"Selfing", SelfingPedigree()},
            {"Dense32", DensePedigree()},
            {"DensestFound1", Search(1, false)},
            {"DensestFound2", Search(2, false)},
            {"DeepestFound3", Search(3, true)},
            {"DeepestFound4", Search(4, true)}};
}

// The study start: the rows of all individuals.
void StudyStart(Records& r) {
    ComputeInbreedingTerms(r.Pedigree, r.Study, r.Pathways, r.Terms, false);
    benchmark::DoNotOptimize(r.Terms.InbreedingTerms);
}

void ReferenceStart(const PedigreeData& pedigree) {
    KinshipReference reference(pedigree);
    for (int x = 1; x <= pedigree.IndividualCount; ++x)
        benchmark::DoNotOptimize(reference.Inbreeding(x));
}

// What the program works out for every pair: the rows of all individuals, then the finder and
// the pair terms of each pair, as each pair study does at its start.
void AllPairStudies(Records& r) {
    const int n = r.Pedigree.IndividualCount;
    ComputeInbreedingTerms(r.Pedigree, r.Study, r.Pathways, r.Terms, false);
    r.Study.StudyIsInbreeding = 0;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            r.Study.PairFirst = a;
            r.Study.PairSecond = b;
            FindAncestorLines(r.Pedigree, r.Study, r.Pathways);
            FindDescentPathways(r.Pedigree, r.Study, r.Pathways);
            ComputePairTerms(r.Pedigree, r.Pathways, r.Terms, false);
            benchmark::DoNotOptimize(r.Terms.PairTerms);
        }
}

void ReferenceAllPairs(const PedigreeData& pedigree) {
    const int n = pedigree.IndividualCount;
    KinshipReference reference(pedigree);
    for (int x = 1; x <= n; ++x) benchmark::DoNotOptimize(reference.Inbreeding(x));
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) benchmark::DoNotOptimize(reference.Coancestry(a, b));
}

void InbreedingTerms(benchmark::State& state, PedigreeData pedigree) {
    auto r = std::make_unique<Records>();
    r->Pedigree = pedigree;
    for (auto _ : state) StudyStart(*r);
}

void ReferenceRecursion(benchmark::State& state, PedigreeData pedigree) {
    for (auto _ : state) ReferenceStart(pedigree);
}

void PairStudies(benchmark::State& state, PedigreeData pedigree) {
    auto r = std::make_unique<Records>();
    r->Pedigree = pedigree;
    for (auto _ : state) AllPairStudies(*r);
}

void ReferencePairs(benchmark::State& state, PedigreeData pedigree) {
    for (auto _ : state) ReferenceAllPairs(pedigree);
}

// ---- ratios timed side by side ----

// Seconds per call, over enough calls to take at least 5 ms.
double SecondsPerCall(const std::function<void()>& call) {
    using Clock = std::chrono::steady_clock;
    for (long calls = 1;; calls *= 2) {
        auto start = Clock::now();
        for (long k = 0; k < calls; ++k) call();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (seconds >= 0.005) return seconds / calls;
    }
}

struct Ratios {
    double min, median, max;
};

// The program's time over the reference's in rounds that time one right after the other.
Ratios SideBySide(const std::function<void()>& program, const std::function<void()>& reference) {
    std::vector<double> ratios;
    for (int round = 0; round < 15; ++round)
        ratios.push_back(SecondsPerCall(program) / SecondsPerCall(reference));
    std::sort(ratios.begin(), ratios.end());
    return {ratios.front(), ratios[ratios.size() / 2], ratios.back()};
}

void ReportSideBySide(const std::vector<NamedPedigree>& pedigrees) {
    std::printf("\nSide by side, program time / reference time (min / median / max of 15)\n");
    std::printf("%-16s %8s %26s %26s\n", "pedigree", "pathways", "study start", "pair studies");
    auto r = std::make_unique<Records>();
    for (const auto& [name, pedigree] : pedigrees) {
        r->Pedigree = pedigree;
        const Measure measure = MeasureOf(*r);
        Ratios start = SideBySide([&] { StudyStart(*r); }, [&] { ReferenceStart(pedigree); });
        Ratios pairs =
            SideBySide([&] { AllPairStudies(*r); }, [&] { ReferenceAllPairs(pedigree); });
        std::printf("%-16s %8ld %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f\n", name, measure.pathways,
                    start.min, start.median, start.max, pairs.min, pairs.median, pairs.max);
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
    const std::vector<NamedPedigree> pedigrees = Pedigrees();
    for (const auto& [name, pedigree] : pedigrees) {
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
    ReportSideBySide(pedigrees);
    return 0;
}
