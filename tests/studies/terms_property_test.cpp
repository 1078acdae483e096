// Rows, pair terms and pathway counts on random pedigrees against the reference kinship recursion.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>

#include "studies/inbreeding_rows.h"
#include "tests/studies/calculation_fixture.h"
#include "tests/studies/kinship_reference.h"

using namespace tvl;
using namespace tvl::testing;

namespace {

constexpr int ComparedPairPowers = 12;  // pair terms are exact up to here

class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

  private:
    std::mt19937 engine_;
};

// Up to 32 individuals, at most five offspring each (a selfed child counts
// twice), lines of at most seven steps; parents drawn mostly from the last few
// individuals so that relatives mate and inbred ancestors are common.
PedigreeData RandomPedigree(Dice& dice, bool selfing = true) {
    const int n = 2 + dice.Below(31);
    std::vector<Member> members;
    std::vector<int> depth(n + 1, 0), offspring(n + 1, 0);
    auto pick = [&](int before, int sex, int room) {
        for (int tries = 0; tries < 20; ++tries) {
            int who = dice.Chance(75) ? before - 1 - dice.Below(std::min(before - 1, 6))
                                      : 1 + dice.Below(before - 1);
            if ((sex == 0 || members[who - 1].sex == sex) && depth[who] <= 6 &&
                offspring[who] + room <= MaxOffspring)
                return who;
        }
        return 0;
    };
    for (int i = 1; i <= n; ++i) {
        int sex = dice.Chance(50) ? F : M;
        int mother = 0, father = 0, kind = dice.Below(100);
        if (i > 2 && kind >= 15) {
            if (kind < 25 && selfing) {
                mother = father = pick(i, 0, 2);
            } else {
                mother = pick(i, F, 1);
                father = pick(i, M, 1);
                if (kind < 31) (dice.Chance(50) ? mother : father) = 0;
            }
        }
        for (int parent : {mother, father}) {
            if (parent == 0) continue;
            ++offspring[parent];
            depth[i] = std::max(depth[i], depth[parent] + 1);
        }
        members.push_back({sex, mother, father});
    }
    return MakePedigree(members);
}

// The same pedigree with individual i numbered number[i] and a shuffled reading order.
PedigreeData Renumbered(const PedigreeData& p, const std::vector<int>& number, Dice& dice) {
    const int n = p.IndividualCount;
    std::vector<Member> members(n);
    for (int i = 1; i <= n; ++i) {
        int mother = p.IndividualParents[i][1], father = p.IndividualParents[i][2];
        members[number[i] - 1] = {p.IndividualSex[i], mother ? number[mother] : 0,
                                  father ? number[father] : 0};
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 1);
    for (int k = n - 1; k > 0; --k) std::swap(order[k], order[dice.Below(k + 1)]);
    return MakePedigree(members, order);
}

// Pathways of the pair: from first to second, up to the ancestor and down,
// with no individual twice.
std::string MalformedPathway(const PedigreeData& p, const PathwayTables& t, int first, int second) {
    auto isParent = [&p](int parent, int child) {
        return p.IndividualParents[child][1] == parent || p.IndividualParents[child][2] == parent;
    };
    for (int n = 1; n <= StoredPathwayCount(t); ++n) {
        const Pathway& w = t.ComputedPathways[n];
        int length = t.PathwayLength[n], top = t.PathwayAncestorPos[n] + 1;
        bool ok = w[1] == first && w[length] == second && w[top] == t.PathwayAncestor[n];
        for (int k = 1; k < length && ok; ++k)
            ok = k < top ? isParent(w[k + 1], w[k]) : isParent(w[k], w[k + 1]);
        for (int j = 1; j <= length && ok; ++j)
            for (int k = j + 1; k <= length && ok; ++k) ok = w[j] != w[k];
        if (!ok) return Calculation::Written(w, length);
    }
    return "";
}

// Every row, and the pair terms and pathway counts of every pair, as computed by
// the program (a pair is taken in either order, by the parity of its numbers);
// the differences from the reference, or "".
struct Results {
    std::vector<ShownCounts> rows;
    std::vector<std::int32_t> closedCounts;
    std::vector<std::array<std::int32_t, ComparedPairPowers + 1>> pairTerms;  // [low * 33 + high]
    std::vector<std::int32_t> pairCounts;
};

std::string Compare(const PedigreeData& pedigree, Results* results = nullptr) {
    const int n = pedigree.IndividualCount;
    Calculation calc(pedigree);
    KinshipReference reference(pedigree);
    std::ostringstream fault;
    calc.ComputeInbreeding();
    for (int x = 1; x <= n; ++x) {
        for (int k = 1; k <= ShownTermPowers; ++k)
            if (calc.Row(x)[k] != reference.Inbreeding(x)[k])
                fault << "row " << x << " power " << k << ": " << calc.Row(x)[k] << " expected "
                      << reference.Inbreeding(x)[k] << "\n";
        std::int64_t closed = reference.ClosedPathwayCount(x);
        bool bothParents = pedigree.IndividualParents[x][1] && pedigree.IndividualParents[x][2];
        if (bothParents && calc.Pedigree().ClosedPathwayCount[x] != closed)
            fault << "closed pathways of " << x << ": " << calc.Pedigree().ClosedPathwayCount[x]
                  << " expected " << closed << "\n";
        if (calc.Pedigree().IsInbred[x] != (closed > 0 ? 1 : 0))
            fault << "inbred flag " << x << "\n";
        if (results) {
            results->rows.push_back(Shown(calc.Row(x)));
            results->closedCounts.push_back(calc.Pedigree().ClosedPathwayCount[x]);
        }
    }
    if (results) {
        results->pairTerms.assign(33 * 33, {});
        results->pairCounts.assign(33 * 33, 0);
    }
    for (int low = 1; low <= n; ++low) {
        for (int high = low + 1; high <= n; ++high) {
            bool swap = (low + high) % 2 == 1;
            int a = swap ? high : low, b = swap ? low : high;
            calc.FindPair(a, b);
            ComputePairTerms(calc.Pedigree(), calc.Tables(), calc.Terms(), false);
            const auto& terms = calc.Terms().PairTerms;
            for (int k = 1; k <= ComparedPairPowers; ++k)
                if (terms[k] != reference.Coancestry(a, b)[k])
                    fault << "pair " << a << "," << b << " power " << k << ": " << terms[k]
                          << " expected " << reference.Coancestry(a, b)[k] << "\n";
            if (calc.Tables().cnumpaths != reference.PathwayCount(a, b))
                fault << "pathways of " << a << "," << b << ": " << calc.Tables().cnumpaths
                      << " expected " << reference.PathwayCount(a, b) << "\n";
            std::string malformed = MalformedPathway(pedigree, calc.Tables(), a, b);
            if (!malformed.empty()) fault << "pathway " << malformed << "\n";
            if (results) {
                for (int k = 1; k <= ComparedPairPowers; ++k)
                    results->pairTerms[low * 33 + high][k] = terms[k];
                results->pairCounts[low * 33 + high] = calc.Tables().cnumpaths;
            }
        }
    }
    return fault.str();
}

std::string Describe(const PedigreeData& p) {
    std::ostringstream text;
    for (int i = 1; i <= p.IndividualCount; ++i)
        text << i << ":" << int(p.IndividualSex[i]) << "(" << int(p.IndividualParents[i][1]) << ","
             << int(p.IndividualParents[i][2]) << ") ";
    return text.str();
}

}  // namespace

TEST(TermsAgainstReference, RandomPedigreesAndTheirRenumberings) {
    Dice dice(20261217);
    for (int trial = 0; trial < 200; ++trial) {
        PedigreeData pedigree = RandomPedigree(dice);
        Results original;
        ASSERT_EQ(Compare(pedigree, &original), "") << Describe(pedigree);

        const int n = pedigree.IndividualCount;
        std::vector<int> number(n + 1);
        std::iota(number.begin(), number.end(), 0);
        for (int k = n; k > 1; --k) std::swap(number[k], number[1 + dice.Below(k)]);
        PedigreeData renumbered = Renumbered(pedigree, number, dice);
        Results moved;
        ASSERT_EQ(Compare(renumbered, &moved), "") << Describe(renumbered);
        for (int i = 1; i <= n; ++i) {
            ASSERT_EQ(moved.rows[number[i] - 1], original.rows[i - 1]) << Describe(pedigree);
            ASSERT_EQ(moved.closedCounts[number[i] - 1], original.closedCounts[i - 1]);
            for (int j = i + 1; j <= n; ++j) {
                int from = i * 33 + j;
                int to = std::min(number[i], number[j]) * 33 + std::max(number[i], number[j]);
                ASSERT_EQ(moved.pairTerms[to], original.pairTerms[from]) << Describe(pedigree);
                ASSERT_EQ(moved.pairCounts[to], original.pairCounts[from]);
            }
        }
    }
}

// Ancestors with far more than 256 closed pathways: every one of them counts.
TEST(TermsAgainstReference, DensePedigreeBeyondTheTableSize) {
    PedigreeData dense = DensePedigree();
    Calculation calc(dense);
    calc.ComputeInbreeding();
    int most = 0;
    for (int x = 1; x <= 32; ++x) most = std::max(most, calc.Pedigree().ClosedPathwayCount[x]);
    EXPECT_EQ(most, 2048);
    EXPECT_EQ(Compare(dense), "");
}

// Haplo-diploidy, for the females the program studies (no self-fertilisation):
// rows up to power 9 (a female ancestor's shifted terms stop there) and pair
// terms up to power 10 equal the haplo-diploid recursion.
TEST(TermsAgainstReference, HaploDiploidFemales) {
    Dice dice(7);
    for (int trial = 0; trial < 100; ++trial) {
        PedigreeData pedigree = RandomPedigree(dice, false);
        const int n = pedigree.IndividualCount;
        Calculation calc(pedigree);
        KinshipReference reference(pedigree, true);
        calc.ComputeInbreeding(true);
        std::vector<int> females;
        for (int x = 1; x <= n; ++x) {
            if (pedigree.IndividualSex[x] != Female) continue;
            females.push_back(x);
            for (int k = 1; k <= 9; ++k)
                ASSERT_EQ(calc.Row(x)[k], reference.Inbreeding(x)[k])
                    << "row " << x << " power " << k << " in " << Describe(pedigree);
        }
        for (int a : females) {
            for (int b : females) {
                if (a >= b) continue;
                calc.FindPair(a, b);
                ComputePairTerms(calc.Pedigree(), calc.Tables(), calc.Terms(), true);
                for (int k = 1; k <= ShownTermPowers; ++k)
                    ASSERT_EQ(calc.Terms().PairTerms[k], reference.Coancestry(a, b)[k])
                        << "pair " << a << "," << b << " power " << k << " in "
                        << Describe(pedigree);
            }
        }
    }
}

namespace {

// The lines of a start as the choice vectors give them: vector v = 0..2^depth-1,
// digit j (most significant first) choosing slot 1 or 2 at step j, stopping at
// an empty slot; a line equal to an earlier one is left out.
std::vector<std::vector<int>> LinesByChoiceVectors(const PedigreeData& p, int start, int depth) {
    std::vector<std::vector<int>> lines;
    for (int v = 0; v < (1 << depth); ++v) {
        std::vector<int> line = {start};
        for (int j = 1; j <= depth; ++j) {
            int parent = p.IndividualParents[line.back()][((v >> (depth - j)) & 1) + 1];
            if (parent == 0) break;
            line.push_back(parent);
        }
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    return lines;
}

// Steps of the longest line of ancestors.
int StepsAbove(const PedigreeData& p, int who) {
    int steps = 0;
    for (int slot = 1; slot <= 2; ++slot)
        if (int parent = p.IndividualParents[who][slot]; parent != 0)
            steps = std::max(steps, 1 + StepsAbove(p, parent));
    return steps;
}

}  // namespace

TEST(AncestorLinesAgainstChoiceVectors, SameLinesInTheSameOrder) {
    Dice dice(4242);
    for (int trial = 0; trial < 100; ++trial) {
        PedigreeData pedigree = RandomPedigree(dice);
        Calculation calc(pedigree);
        for (int x = 1; x <= pedigree.IndividualCount; ++x) {
            calc.FindPair(x, 1);
            const PathwayTables& t = calc.Tables();
            std::vector<std::vector<int>> found;
            for (int k = 1; k <= t.AncestorLineCount[1]; ++k) {
                std::vector<int> line = {t.AncestorLines[1][k][0]};
                for (int e = 1; e <= 8 && t.AncestorLines[1][k][e] != 0; ++e)
                    line.push_back(t.AncestorLines[1][k][e]);
                found.push_back(line);
            }
            ASSERT_EQ(t.AncestorDepth[1], StepsAbove(pedigree, x));
            ASSERT_EQ(found, LinesByChoiceVectors(pedigree, x, t.AncestorDepth[1]))
                << "start " << x << " in " << Describe(pedigree);
        }
    }
}

// Diploid rows come from one pass over the pedigree, haplo-diploid ones from the finder. For
// every individual with both parents, the finder run on its own, with the rows of the
// ancestors that the finder gave in turn, gives the same powers 1..10, the same count and
// the same flag; the study choice is left as it was.
TEST(InbreedingRowsAgainstTheFinder, RowsCountsAndFlagsOfEveryIndividual) {
    std::vector<PedigreeData> pedigrees = {DensePedigree(), SibMatingPedigree(),
                                           SelfingPedigree()};
    Dice dice(30);
    for (int trial = 0; trial < 300; ++trial) pedigrees.push_back(RandomPedigree(dice));
    for (bool haplo : {false, true}) {
        for (const PedigreeData& pedigree : pedigrees) {
            Calculation calc(pedigree);
            calc.Study().InbreedingIndividual = 5;
            calc.Study().StudyIsInbreeding = 0;
            calc.ComputeInbreeding(haplo);
            ASSERT_EQ(calc.Study().InbreedingIndividual, 5);
            ASSERT_EQ(calc.Study().StudyIsInbreeding, 0);
            const TermsData computed = calc.Terms();
            const PedigreeData flagged = calc.Pedigree();
            const auto order = ParentsFirstOrder(pedigree);
            for (int r = 1; r <= pedigree.IndividualCount; ++r) {
                const int x = order[r];
                SCOPED_TRACE("individual " + std::to_string(x) + " in " + Describe(pedigree));
                TermRow& row = calc.Terms().InbreedingTerms[x];
                row.fill(0);
                if (pedigree.IndividualParents[x][1] == 0 || pedigree.IndividualParents[x][2] == 0) {
                    ASSERT_EQ(flagged.ClosedPathwayCount[x], 0);
                    ASSERT_EQ(flagged.IsInbred[x], 0);
                    ASSERT_EQ(Shown(computed.InbreedingTerms[x]), ShownCounts{});
                    continue;
                }
                calc.FindClosed(x);
                AddClosedPathwaysTerms(calc.Pedigree(), calc.Tables(), calc.Terms(), haplo, row);
                ASSERT_EQ(Shown(computed.InbreedingTerms[x]), Shown(row));
                ASSERT_EQ(flagged.ClosedPathwayCount[x], calc.Tables().cnumpaths);
                ASSERT_EQ(flagged.IsInbred[x], calc.Tables().cnumpaths > 0 ? 1 : 0);
            }
        }
    }
}
