// Whole simulations of stored pedigrees through the program's own founder clicks, gametes and
// transfers: observed sharing and inbreeding against the computed coefficients.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calculation_fixture.h"
#include "pedigree_fixture.h"
#include "studies/gamete_rules.h"
#include "toolbox/random.h"

namespace tvl {
namespace {

using testing::F;
using testing::M;
using testing::MakePedigree;

constexpr int SexUnit = 23;

struct Model {
    bool multiple = true;
    int count = 23;
    bool haplo = false;
};

// One simulation as a student makes it: every founder clicked, then each complete parent in
// turn makes a gamete that the first offspring willing to take it takes, until no set is
// missing.
class Simulation {
  public:
    Simulation(const PedigreeData& ped, Model model) : ped_(ped), model_(model) {}

    void Run(const RandomSource& random) {
        sets_ = {};
        present_ = {};
        GiveFounderSets();
        for (bool progress = true; progress;) {
            progress = false;
            for (int p = 1; p <= ped_.IndividualCount; ++p)
                progress = GiveGamete(p, random) || progress;
        }
    }
    bool Complete() const {
        for (int i = 1; i <= ped_.IndividualCount; ++i)
            if (!present_[i][1] || !present_[i][2]) return false;
        return true;
    }
    const ChromosomeSetTable& Sets() const { return sets_; }

  private:
    void GiveFounderSets() {
        const FounderSetNumbers numbers = NumberFounderSets(ped_);
        for (int i = 1; i <= ped_.IndividualCount; ++i) {
            if (!IsFounder(ped_, i)) continue;
            for (int s = 1; s <= 2; ++s) sets_[i][s].fill(numbers.identity[i][s]);
            if (model_.haplo && ped_.IndividualSex[i] == Male) sets_[i][2] = sets_[i][1];
        }
        for (int i = 1; i <= ped_.IndividualCount; ++i) {
            const FounderClickPlan plan =
                PlanIndividualClick(ped_, present_, model_.haplo, false, i);
            if (plan.makesGamete) continue;
            for (int s = 1; s <= 2; ++s)
                if (plan.gives[s]) present_[i][s] = 1;
            if (plan.copiesFirstSet) {
                sets_[i][2] = sets_[i][1];
                present_[i][2] = 1;
            }
        }
    }

    bool GiveGamete(int p, const RandomSource& random) {
        const GameteSource source{ped_,         sets_, present_, model_.multiple,
                                  model_.count, false, false};
        const Gamete gamete = FormGamete(source, p, random);
        if (gamete.outcome != GameteOutcome::Formed) return false;
        for (int k = 1; k <= ped_.offnum[p]; ++k) {
            const int c = ped_.IndividualOffspring[p][k];
            const TransferRule rule =
                RuleForTransfer(ped_, present_, model_.multiple, model_.haplo, p, c, gamete.letter);
            if (rule.verdict != TransferVerdict::Accept) continue;
            TakeGamete(ped_, model_.haplo, c, rule.targetSet, gamete.units, sets_, present_);
            return true;
        }
        return false;
    }

    const PedigreeData& ped_;
    Model model_;
    ChromosomeSetTable sets_;
    SetFlags present_;
};

// Share of the units from..to at which x's two sets agree.
double Inbreeding(const ChromosomeSetTable& sets, int x, int from, int to) {
    int same = 0;
    for (int u = from; u <= to; ++u) same += sets[x][1][u] == sets[x][2][u];
    return same / double(to - from + 1);
}
// Mean over the units of the chance that a set of x and a set of y agree there.
double Coancestry(const ChromosomeSetTable& sets, int x, int y, int from, int to) {
    int pairs = 0;
    for (int u = from; u <= to; ++u)
        for (int j = 1; j <= 2; ++j)
            for (int k = 1; k <= 2; ++k) pairs += sets[x][j][u] == sets[y][k][u];
    return pairs / (4.0 * (to - from + 1));
}

struct Measure {
    const char* name;
    std::function<double(const ChromosomeSetTable&)> of;
    double expected;
};

// Mean and standard error of each measure over the runs, with a fixed seed.
void ExpectMeansMeet(const PedigreeData& ped, Model model, const std::vector<Measure>& measures,
                     int runs, std::uint32_t seed) {
    Simulation simulation(ped, model);
    RandomGenerator generator;
    SeedRandom(generator, seed);
    const RandomSource random = [&] { return RandomValue(generator); };
    std::vector<double> sum(measures.size()), squares(measures.size());
    for (int run = 0; run < runs; ++run) {
        simulation.Run(random);
        ASSERT_TRUE(simulation.Complete()) << "run " << run;
        for (std::size_t m = 0; m < measures.size(); ++m) {
            const double value = measures[m].of(simulation.Sets());
            sum[m] += value;
            squares[m] += value * value;
        }
    }
    for (std::size_t m = 0; m < measures.size(); ++m) {
        const double mean = sum[m] / runs;
        const double sd = std::sqrt(std::max(0.0, squares[m] / runs - mean * mean));
        const double se = sd / std::sqrt(double(runs));
        EXPECT_LE(std::fabs(mean - measures[m].expected), 3 * se + 1e-12)
            << measures[m].name << ": mean " << mean << ", expected " << measures[m].expected;
    }
}

double Coancestry(const PedigreeData& ped, int x, int y, bool haplo = false) {
    testing::Calculation calc(ped);
    return CoancestryValue(calc.PairTermsOf(x, y, haplo));
}
double InbreedingOf(const PedigreeData& ped, int x, bool haplo = false) {
    testing::Calculation calc(ped);
    calc.ComputeInbreeding(haplo);
    return RowValue(calc.Row(x));
}

Measure PairOver(const char* name, int x, int y, int from, int to, double expected) {
    return {name, [=](const ChromosomeSetTable& s) { return Coancestry(s, x, y, from, to); },
            expected};
}
Measure SelfOver(const char* name, int x, int from, int to, double expected) {
    return {name, [=](const ChromosomeSetTable& s) { return Inbreeding(s, x, from, to); },
            expected};
}

// ---- the first-cousin pedigree ----

TEST(SimulationStatistics, FirstCousinsAutosomes) {
    const PedigreeData ped = testing::FirstCousinPedigree();
    std::vector<Measure> measures;
    for (auto [x, y] : {std::pair{5, 6}, {3, 4}, {1, 5}, {3, 6}, {5, 7}, {1, 3}, {1, 2}})
        measures.push_back(PairOver("pair", x, y, 1, 22, Coancestry(ped, x, y)));
    measures.push_back(SelfOver("F(7)", 7, 1, 22, InbreedingOf(ped, 7)));
    ASSERT_DOUBLE_EQ(measures[0].expected, 1 / 16.0);
    ASSERT_DOUBLE_EQ(measures.back().expected, 1 / 16.0);
    ExpectMeansMeet(ped, Model{}, measures, 1500, 11);

    measures.clear();
    for (auto [x, y] : {std::pair{5, 6}, {3, 4}, {5, 7}})
        measures.push_back(PairOver("one chromosome", x, y, 1, 32, Coancestry(ped, x, y)));
    measures.push_back(SelfOver("F(7), one chromosome", 7, 1, 32, InbreedingOf(ped, 7)));
    ExpectMeansMeet(ped, Model{false, 32, false}, measures, 1500, 12);
}

// The X passes as a haploid male's whole set does, so its sharing among the women of the
// pedigree is the haplo-diploid coefficient.
TEST(SimulationStatistics, FirstCousinsSexChromosome) {
    const PedigreeData ped = testing::FirstCousinPedigree();
    const std::vector<Measure> measures = {
        PairOver("X of 4 and 5", 4, 5, SexUnit, SexUnit, Coancestry(ped, 4, 5, true)),
        PairOver("X of 1 and 4", 1, 4, SexUnit, SexUnit, Coancestry(ped, 1, 4, true)),
        PairOver("X of 5 and 7", 5, 7, SexUnit, SexUnit, Coancestry(ped, 5, 7, true)),
        SelfOver("X of 7", 7, SexUnit, SexUnit, InbreedingOf(ped, 7, true)),
    };
    ASSERT_DOUBLE_EQ(measures.back().expected, 1 / 8.0);
    ExpectMeansMeet(ped, Model{}, measures, 2000, 13);
}

// The Y goes from father to son, the father's X to his daughters, whatever the draws.
TEST(SimulationStatistics, SexChromosomesFollowTheirFathers) {
    const PedigreeData ped = testing::FirstCousinPedigree();
    Simulation simulation(ped, Model{});
    RandomGenerator generator;
    SeedRandom(generator, 14);
    const RandomSource random = [&] { return RandomValue(generator); };
    for (int run = 0; run < 300; ++run) {
        simulation.Run(random);
        const ChromosomeSetTable& sets = simulation.Sets();
        for (int c = 1; c <= ped.IndividualCount; ++c) {
            const int father = ped.IndividualParents[c][2];
            if (father == 0) continue;
            const int from = ped.IndividualSex[c] == Male ? 2 : 1;
            ASSERT_EQ(sets[c][2][SexUnit], sets[father][from][SexUnit]) << c;
        }
    }
}

// ---- haplo-diploidy ----

TEST(SimulationStatistics, HaploDiploidSistersShareThreeEighths) {
    const PedigreeData ped = testing::MultipleMatingPedigree();
    const std::vector<Measure> measures = {
        PairOver("sisters by one father", 2, 3, 1, 20, 3 / 8.0),
        PairOver("half sisters", 2, 4, 1, 20, Coancestry(ped, 2, 4, true)),
    };
    EXPECT_DOUBLE_EQ(Coancestry(ped, 2, 3, true), 3 / 8.0);
    ExpectMeansMeet(ped, Model{true, 20, true}, measures, 1500, 15);
}

// A female whose father fills both her parent slots is her haploid father's whole set twice.
TEST(HaploDiploidTerms, SelfingFathersDaughterIsWhollyInbred) {
    const PedigreeData ped = MakePedigree({{M, 0, 0}, {F, 1, 1}});
    EXPECT_DOUBLE_EQ(InbreedingOf(ped, 2, true), 1.0);
}

// A son of a selfing mother takes one of her gametes, as any son does.
TEST(HaploDiploidTerms, SonOfASelfingMotherIsNoCloserToHer) {
    const PedigreeData selfed = MakePedigree({{F, 0, 0}, {M, 1, 1}});
    const PedigreeData plain = MakePedigree({{F, 0, 0}, {M, 1, 0}});
    EXPECT_DOUBLE_EQ(Coancestry(selfed, 1, 2, true), Coancestry(plain, 1, 2, true));
    // A selfed daughter takes two.
    const PedigreeData daughter = MakePedigree({{F, 0, 0}, {F, 1, 1}});
    EXPECT_DOUBLE_EQ(Coancestry(daughter, 1, 2, false), 0.5);
}

// ---- the bias of the first simulation ----

// With the first offspring inbred and already complete, no draw can be favoured: the draws go
// on to the last.
TEST(IdentityBias, CompleteFirstOffspringLeavesEveryDrawToTheLast) {
    PedigreeData ped = testing::SibMatingPedigree();  // 7 and 8, children of 5 and 6
    ped.IsInbred[7] = ped.IsInbred[8] = 1;
    ChromosomeSetTable sets;
    SetFlags present;
    for (int i = 1; i <= 7; ++i)
        for (int s = 1; s <= 2; ++s) {
            sets[i][s].fill(10 * i + s);
            present[i][s] = 1;
        }
    sets[7][1][4] = sets[5][1][4];
    RandomGenerator generator;
    SeedRandom(generator, 0);
    const RandomSource random = [&] { return RandomValue(generator); };
    const GameteSource source{ped, sets, present, true, 23, true, false};
    const Gamete gamete = FormGamete(source, 5, random);
    EXPECT_EQ(gamete.outcome, GameteOutcome::Formed);
    EXPECT_EQ(gamete.draws, 33);
    // Unbiased, one draw.
    const GameteSource plain{ped, sets, present, true, 23, false, false};
    EXPECT_EQ(FormGamete(plain, 5, random).draws, 1);
}

}  // namespace
}  // namespace tvl
