// Inbreeding terms of whole pedigrees, and the pair studies of every pair besides, beside the
// reference kinship recursion on the same pedigrees. Besides the stored and test pedigrees, a
// seeded search makes the densest and the deepest 32-individual pedigrees it can find within
// the file's limits; a closing table gives the ratios, timed side by side, to the reference
// and to a lean coancestry table, also for the start of the hardest gene-sharing study.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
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

// Studies run on pedigrees without a line of eight ancestors: eight generations at most.
constexpr int MostGenerations = 8;

// A pedigree of MaxIndividuals within the limits of the studies: parents come before their
// offspring, a mother is female and a father male unless one parent fills both slots, nobody
// fills more than MaxOffspring offspring slots, and no line has more than MostGenerations.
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
    // Individuals in the longest line that ends at k, k itself included.
    int GenerationOf(int k) const {
        if (k == 0) return 0;
        const Member& m = members_[k - 1];
        return 1 + std::max(GenerationOf(m.mother), GenerationOf(m.father));
    }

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
                SlotsFilled(k) + free <= MaxOffspring && GenerationOf(k) < MostGenerations)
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
    for (int step = 0; step < 20000; ++step) {
        RandomPedigree next = current;
        next.Mutate();
        r->Pedigree = next.Pedigree();
        Measure measure = MeasureOf(*r);
        // New parents may lengthen the lines of the individual's descendants.
        if (measure.generations > MostGenerations) continue;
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

// The pair of the pedigree with the most descent pathways.
std::pair<int, int> BusiestPair(const PedigreeData& pedigree) {
    KinshipReference reference(pedigree);
    std::pair<int, int> busiest{1, 2};
    std::int64_t most = -1;
    for (int a = 1; a <= pedigree.IndividualCount; ++a)
        for (int b = a + 1; b <= pedigree.IndividualCount; ++b)
            if (std::int64_t count = reference.PathwayCount(a, b); count > most) {
                most = count;
                busiest = {a, b};
            }
    return busiest;
}

// The rows of all individuals, as every study start computes them.
void StudyStart(Records& r) {
    ComputeInbreedingTerms(r.Pedigree, r.Study, r.Pathways, r.Terms, false);
    benchmark::DoNotOptimize(r.Terms.InbreedingTerms);
}

// The hardest start of a gene-sharing study: the rows, then the pair check on the pair with the
// most pathways, which stops past 30 pathways as the program's does, and its terms.
constexpr int MostPairPathways = 30;

void PairStudyStart(Records& r, std::pair<int, int> pair) {
    ComputeInbreedingTerms(r.Pedigree, r.Study, r.Pathways, r.Terms, false);
    r.Study.StudyIsInbreeding = 0;
    r.Study.PairFirst = pair.first;
    r.Study.PairSecond = pair.second;
    FindAncestorLines(r.Pedigree, r.Study, r.Pathways);
    FindDescentPathways(r.Pedigree, r.Study, r.Pathways, MostPairPathways);
    if (r.Pathways.cnumpaths <= MostPairPathways)
        ComputePairTerms(r.Pedigree, r.Pathways, r.Terms, false);
    benchmark::DoNotOptimize(r.Terms.PairTerms);
}

// The floor: the whole coancestry table as counts per power 0..20 in fixed storage, individuals
// taken by their number of generations, then the inbreeding of each individual.
class LeanTable {
  public:
    explicit LeanTable(const PedigreeData& pedigree) : p_(pedigree) {
        const int n = p_.IndividualCount;
        std::array<int, MaxIndividuals + 1> depth{};
        for (int pass = 0; pass < n; ++pass)
            for (int x = 1; x <= n; ++x)
                for (int s = 1; s <= 2; ++s)
                    if (int parent = p_.IndividualParents[x][s]; parent != 0)
                        depth[x] = std::max(depth[x], depth[parent] + 1);
        for (int x = 1; x <= n; ++x) order_[x - 1] = x;
        std::stable_sort(order_.begin(), order_.begin() + n,
                         [&depth](int a, int b) { return depth[a] < depth[b]; });
    }

    void Compute() {
        const int n = p_.IndividualCount;
        for (int r = 0; r < n; ++r) {
            const int a = order_[r];
            const int m = p_.IndividualParents[a][1], f = p_.IndividualParents[a][2];
            for (int s = 0; s < r; ++s) {
                const int b = order_[s];
                Counts& c = phi_[a][b];
                c.fill(0);
                for (int parent : {m, f})
                    if (parent != 0)
                        for (int k = 0; k < Powers; ++k) c[k + 1] += phi_[parent][b][k];
                phi_[b][a] = c;
            }
            Counts& self = phi_[a][a];
            self.fill(0);
            self[1] = 1;
            if (m != 0 && f != 0)
                for (int k = 0; k < Powers; ++k) self[k + 1] += phi_[m][f][k];
        }
        for (int x = 1; x <= n; ++x) {
            const int m = p_.IndividualParents[x][1], f = p_.IndividualParents[x][2];
            inbreeding_[x] = m != 0 && f != 0 ? phi_[m][f] : Counts{};
        }
        benchmark::DoNotOptimize(inbreeding_);
    }

  private:
    static constexpr int Powers = 20;
    using Counts = std::array<std::int64_t, Powers + 1>;
    const PedigreeData& p_;
    std::array<int, MaxIndividuals> order_{};
    std::array<std::array<Counts, MaxIndividuals + 1>, MaxIndividuals + 1> phi_{};
    std::array<Counts, MaxIndividuals + 1> inbreeding_{};
};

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
    std::printf("\nSide by side, program time / floor time (min / median / max of 15)\n");
    std::printf("%-16s %8s %26s %26s %26s %26s\n", "pedigree", "pathways",
                "rows / recursion", "rows / lean table", "pair start / lean table",
                "all pairs / recursion");
    auto r = std::make_unique<Records>();
    auto lean = std::make_unique<LeanTable>(pedigrees.front().pedigree);
    for (const auto& [name, pedigree] : pedigrees) {
        r->Pedigree = pedigree;
        const Measure measure = MeasureOf(*r);
        const std::pair<int, int> busiest = BusiestPair(pedigree);
        lean = std::make_unique<LeanTable>(pedigree);
        Ratios start = SideBySide([&] { StudyStart(*r); }, [&] { ReferenceStart(pedigree); });
        Ratios startLean = SideBySide([&] { StudyStart(*r); }, [&] { lean->Compute(); });
        Ratios pairStart =
            SideBySide([&] { PairStudyStart(*r, busiest); }, [&] { lean->Compute(); });
        Ratios pairs =
            SideBySide([&] { AllPairStudies(*r); }, [&] { ReferenceAllPairs(pedigree); });
        std::printf("%-16s %8ld", name, measure.pathways);
        for (const Ratios& ratio : {start, startLean, pairStart, pairs})
            std::printf("  %7.2f %7.2f %8.2f", ratio.min, ratio.median, ratio.max);
        std::printf("\n");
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
