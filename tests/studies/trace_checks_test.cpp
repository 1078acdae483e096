// The checks of a traced pathway: tables of traced walks, and agreement with the finder.
#include "studies/trace_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "studies/pedigree_links.h"
#include "tests/studies/calculation_fixture.h"

using namespace tvl;
using namespace tvl::testing;

namespace {

Pathway PathwayOf(const std::vector<int>& members) {
    Pathway p;
    p.fill(0);
    for (std::size_t k = 0; k < members.size(); ++k) p[static_cast<int>(k) + 1] = members[k];
    return p;
}

TraceVerdict Verdict(const PedigreeData& pedigree, const std::vector<int>& walk, bool closed,
                     std::int32_t* turn = nullptr) {
    std::int32_t t = -1;
    const TraceVerdict v =
        CheckPathwayShape(pedigree, PathwayOf(walk), static_cast<int>(walk.size()), closed, t);
    if (turn) *turn = t;
    return v;
}

struct ShapeCase {
    const char* what;
    std::vector<int> walk;
    bool closed;
    TraceVerdict verdict;
    int turn;  // checked when accepted
};

// First cousins, each parent in the slot of its sex: 1 and 2 parents of 3 and 4; 5 the
// daughter of 8 and 3, 6 the son of 4 and 9, 7 the daughter of 5 and 6.
PedigreeData Cousins() {
    return MakePedigree({{F, 0, 0},
                         {M, 0, 0},
                         {M, 1, 2},
                         {F, 1, 2},
                         {F, 8, 3},
                         {M, 4, 9},
                         {F, 5, 6},
                         {F, 0, 0},
                         {M, 0, 0}});
}

}  // namespace

TEST(TraceChecks, VerdictsAndTurningPointsOnFirstCousins) {
    const PedigreeData ped = Cousins();
    const ShapeCase cases[] = {
        {"sibs through their mother", {3, 1, 4}, false, TraceVerdict::Accepted, 1},
        {"cousins through the grandfather", {5, 3, 2, 4, 6}, false, TraceVerdict::Accepted, 2},
        {"straight up to a grandparent", {7, 5, 3, 1}, false, TraceVerdict::Accepted, 3},
        {"straight down from a grandparent", {1, 3, 5, 7}, false, TraceVerdict::Accepted, 0},
        {"parent and child", {5, 7}, false, TraceVerdict::Accepted, 0},
        {"up, down, up again", {5, 3, 1, 4, 6, 9}, false, TraceVerdict::NotSimple, 0},
        {"down then up through a spouse", {3, 5, 8}, false, TraceVerdict::NotSimple, 0},
        {"start passed a second time", {5, 3, 1, 3, 5}, false, TraceVerdict::IndividualTwice, 0},
        {"closed through the grandmother", {7, 5, 3, 1, 4, 6, 7}, true, TraceVerdict::Accepted, 3},
        {"closed out and back by the mother",
         {7, 5, 3, 1, 3, 5, 7},
         true,
         TraceVerdict::BothParents,
         0},
        {"closed, an individual twice",
         {7, 5, 3, 1, 4, 1, 4, 6, 7},
         true,
         TraceVerdict::IndividualTwice,
         0},
        {"closed, back and forth over 6",
         {7, 6, 4, 6, 9, 6, 5, 7},
         true,
         TraceVerdict::IndividualTwice,
         0},
    };
    for (const ShapeCase& c : cases) {
        std::int32_t turn = -1;
        EXPECT_EQ(Verdict(ped, c.walk, c.closed, &turn), c.verdict) << c.what;
        if (c.verdict == TraceVerdict::Accepted) {
            EXPECT_EQ(turn, c.turn) << c.what;
        }
    }
}

TEST(TraceChecks, SimpleTestRefusesAClosedWalkThatTurnsTwice) {
    // After turning at 1 the walk goes up again, from 6 to its father 9.
    PedigreeData ped = Cousins();
    std::int32_t turn = -1;
    EXPECT_FALSE(IsSimplePathway(ped, PathwayOf({7, 5, 3, 1, 4, 6, 9}), 7, 0, turn));
    EXPECT_EQ(turn, -1);
}

TEST(TraceChecks, StepsBackForwardAndAtMostTwentyIndividuals) {
    Pathway p;
    p.fill(0);
    std::int32_t length = 1;
    p[1] = 7;
    EXPECT_EQ(StepTrace(p, length, 5), TraceStep::Appended);
    EXPECT_EQ(StepTrace(p, length, 7), TraceStep::TakenBack);
    EXPECT_EQ(length, 1);
    EXPECT_EQ(StepTrace(p, length, 5), TraceStep::Appended);
    EXPECT_EQ(StepTrace(p, length, 3), TraceStep::Appended);
    EXPECT_EQ(StepTrace(p, length, 5), TraceStep::TakenBack);
    EXPECT_EQ(StepTrace(p, length, 3), TraceStep::Appended);
    EXPECT_EQ(length, 3);
    // A selfed individual's parent is left and entered again: the step back wins, so the closed
    // pathway X, M, X of a self-fertilised X can never be traced.
    Pathway selfed;
    selfed.fill(0);
    std::int32_t n = 1;
    selfed[1] = 2;
    StepTrace(selfed, n, 1);
    EXPECT_EQ(StepTrace(selfed, n, 2), TraceStep::TakenBack);
    EXPECT_EQ(n, 1);

    for (int k = 1; k <= 30; ++k) StepTrace(p, length, 10 + k);
    EXPECT_EQ(length, MaxPathwayLength);
    EXPECT_EQ(StepTrace(p, length, 4), TraceStep::Ignored);
    EXPECT_EQ(p[MaxPathwayLength], 27);
    EXPECT_EQ(length, MaxPathwayLength);
}

TEST(TraceChecks, RelativeUnderPointerParentsFirstEdgesIncluded) {
    PedigreeData ped = Cousins();
    for (int i = 1; i <= ped.IndividualCount; ++i)
        ped.IndividualBox[i] = {i * 50, 10, i * 50 + 32, 42};
    EXPECT_EQ(RelativeUnderPointer(ped, 3, {100, 10}), 2);  // top-left corner of 2
    EXPECT_EQ(RelativeUnderPointer(ped, 3, {82, 42}), 1);   // bottom-right corner of 1
    EXPECT_EQ(RelativeUnderPointer(ped, 3, {266, 20}), 5);  // the child
    EXPECT_EQ(RelativeUnderPointer(ped, 3, {216, 20}), 0);  // 4 is no parent or child of 3
    // Overlapping boxes: the parent in slot 1 comes before the other relatives.
    ped.IndividualBox[5] = ped.IndividualBox[1];
    EXPECT_EQ(RelativeUnderPointer(ped, 3, {60, 20}), 1);
    EXPECT_EQ(RelativeUnderPointer(ped, 0, {60, 20}), 0);
}

TEST(TraceChecks, OrientationAndRepeatsAgainstTheTracedRows) {
    PathwayTables tables;
    EXPECT_FALSE(RunsAgainstFirstTraced(tables, PathwayOf({4, 1, 3}), false));
    tables.numpaths = 2;
    tables.TracedPathways[1] = PathwayOf({3, 1, 4});
    tables.TracedLength[1] = 3;
    tables.TracedPathways[2] = PathwayOf({3, 2, 4});
    tables.TracedLength[2] = 3;
    Pathway p = PathwayOf({4, 2, 3});
    EXPECT_TRUE(RunsAgainstFirstTraced(tables, p, false));
    ReversePathway(p, 3);
    EXPECT_EQ(TracedRowOf(tables, p, 3), 2);
    EXPECT_EQ(TracedRowOf(tables, PathwayOf({3, 2}), 2), 0);
    // Closed pathways compare their second individual, since both ends are the individual.
    tables.TracedPathways[1] = PathwayOf({7, 5, 3, 1, 4, 6, 7});
    tables.TracedLength[1] = 7;
    EXPECT_TRUE(RunsAgainstFirstTraced(tables, PathwayOf({7, 6, 4, 2, 3, 5, 7}), true));
    EXPECT_FALSE(RunsAgainstFirstTraced(tables, PathwayOf({7, 5, 3, 2, 4, 6, 7}), true));
}

namespace {

// Small random pedigrees with inbreeding and some self-fertilisation.
PedigreeData SmallRandomPedigree(std::mt19937& engine) {
    auto below = [&](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
    const int n = 4 + below(9);
    std::vector<Member> members;
    std::vector<int> offspring(n + 1, 0);
    auto pick = [&](int before, int sex, int room) {
        for (int tries = 0; tries < 20; ++tries) {
            const int who = 1 + below(before - 1);
            if ((sex == 0 || members[who - 1].sex == sex) && offspring[who] + room <= MaxOffspring)
                return who;
        }
        return 0;
    };
    for (int i = 1; i <= n; ++i) {
        const int sex = below(2) == 0 ? F : M;
        int mother = 0, father = 0;
        const int kind = below(100);
        if (i > 2 && kind >= 20) {
            if (kind < 26) {
                mother = father = pick(i, 0, 2);
            } else {
                mother = pick(i, F, 1);
                father = pick(i, M, 1);
            }
        }
        for (int parent : {mother, father})
            if (parent != 0) ++offspring[parent];
        members.push_back({sex, mother, father});
    }
    return MakePedigree(members);
}

std::vector<int> RelativesOf(const PedigreeData& p, int c) {
    std::vector<int> list;
    for (int slot = 1; slot <= 2; ++slot)
        if (int parent = p.IndividualParents[c][slot]; parent != 0) list.push_back(parent);
    for (int k = 1; k <= p.offnum[c]; ++k) list.push_back(p.IndividualOffspring[c][k]);
    return list;
}

std::string Written(const std::vector<int>& walk) {
    std::string text;
    for (std::size_t k = 0; k < walk.size(); ++k) text += (k ? "-" : "") + std::to_string(walk[k]);
    return text;
}

// Every walk from the start to the target, never stepping straight back, up to a length.
void Walks(const PedigreeData& p, std::vector<int>& walk, int target, std::size_t longest,
           const std::function<void(const std::vector<int>&)>& visit) {
    if (walk.size() > 1 && walk.back() == target) {
        visit(walk);
        return;
    }
    if (walk.size() == longest) return;
    for (int r : RelativesOf(p, walk.back())) {
        if (walk.size() > 1 && walk[walk.size() - 2] == r) continue;
        walk.push_back(r);
        Walks(p, walk, target, longest, visit);
        walk.pop_back();
    }
}

// The finder's pathways between a and b (the closed ones of a where a == b), member by member.
std::vector<std::vector<int>> FindersPathways(const PedigreeData& ped, int a, int b) {
    Calculation calc(ped);
    if (a == b)
        calc.FindClosed(a);
    else
        calc.FindPair(a, b);
    std::vector<std::vector<int>> found;
    for (int k = 1; k <= StoredPathwayCount(calc.Tables()); ++k) {
        std::vector<int>& members = found.emplace_back();
        for (int i = 1; i <= calc.Tables().PathwayLength[k]; ++i)
            members.push_back(calc.Tables().ComputedPathways[k][i]);
    }
    return found;
}

}  // namespace

// A walk passes the shape checks exactly when the finder lists it, in either direction.
TEST(TraceChecks, AcceptedWalksAreTheFindersPathways) {
    std::mt19937 engine(20261217);
    int accepted = 0;
    for (int round = 0; round < 60; ++round) {
        const PedigreeData ped = SmallRandomPedigree(engine);
        const int n = ped.IndividualCount;
        for (int a = 1; a <= n; ++a) {
            for (int b = a; b <= n; ++b) {
                const bool closed = a == b;
                if (closed && !tvl::calc::HasBothParents(ped, a)) continue;
                std::set<std::string> listed;
                for (const std::vector<int>& members : FindersPathways(ped, a, b)) {
                    listed.insert(Written(members));
                    const std::vector<int> back(members.rbegin(), members.rend());
                    listed.insert(Written(back));
                    // A self-fertilised individual's pathway X, M, X leaves and returns
                    // through the same parent.
                    const bool selfed = closed && members.size() == 3;
                    EXPECT_EQ(Verdict(ped, members, closed),
                              selfed ? TraceVerdict::BothParents : TraceVerdict::Accepted)
                        << Written(members);
                }
                std::vector<int> walk{a};
                Walks(ped, walk, b, 9, [&](const std::vector<int>& w) {
                    const bool passes = Verdict(ped, w, closed) == TraceVerdict::Accepted;
                    accepted += passes;
                    EXPECT_EQ(passes, listed.count(Written(w)) == 1) << Written(w);
                });
            }
        }
    }
    EXPECT_GT(accepted, 500);
}

namespace {

// Deep pedigrees of six to eight generations, two or three individuals each, whose mates come
// from the generation before or from outside: long pathways through few individuals.
PedigreeData DeepRandomPedigree(std::mt19937& engine) {
    auto below = [&](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
    std::vector<Member> members = {{F, 0, 0}, {M, 0, 0}};
    std::vector<int> offspring(64, 0);
    std::vector<int> previous = {1, 2};
    const int generations = 6 + below(3);
    for (int g = 2; g <= generations; ++g) {
        std::vector<int> current;
        const int width = 2 + below(2);
        for (int k = 0; k < width; ++k) {
            int mother = 0, father = 0;
            for (int tries = 0; tries < 10 && (mother == 0 || father == 0); ++tries) {
                const int who = previous[below(static_cast<int>(previous.size()))];
                int& slot = members[who - 1].sex == F ? mother : father;
                if (slot == 0 && offspring[who] < MaxOffspring) slot = who;
            }
            // A mate from outside the pedigree for a parent that has none in the generation.
            if (mother == 0) {
                members.push_back({F, 0, 0});
                mother = static_cast<int>(members.size());
            }
            if (father == 0) {
                members.push_back({M, 0, 0});
                father = static_cast<int>(members.size());
            }
            ++offspring[mother];
            ++offspring[father];
            members.push_back({below(2) == 0 ? F : M, mother, father});
            current.push_back(static_cast<int>(members.size()));
        }
        previous = current;
    }
    return MakePedigree(members);
}

// A walk from a towards b: a random relative each step, never straight back, until it reaches
// b or holds the most individuals a trace may.
std::vector<int> RandomWalk(const PedigreeData& p, int a, int b, std::mt19937& engine) {
    std::vector<int> walk{a};
    while (walk.size() < 17 && (walk.size() == 1 || walk.back() != b)) {
        std::vector<int> next;
        for (int r : RelativesOf(p, walk.back()))
            if (walk.size() < 2 || walk[walk.size() - 2] != r) next.push_back(r);
        if (next.empty()) break;
        walk.push_back(next[engine() % next.size()]);
    }
    return walk;
}

}  // namespace

// The same on deep pedigrees, for pathways of 10 to 17 individuals: every listed pathway passes
// in either direction, and long walks pass exactly when the finder lists them.
TEST(TraceChecks, LongWalksPassExactlyWhenListed) {
    std::mt19937 engine(20261218);
    int longListed = 0, longAccepted = 0, longRefused = 0;
    for (int round = 0; round < 6; ++round) {
        const PedigreeData ped = DeepRandomPedigree(engine);
        const int n = ped.IndividualCount;
        for (int a = 1; a <= n; ++a) {
            for (int b = a; b <= n; ++b) {
                const bool closed = a == b;
                if (closed && !tvl::calc::HasBothParents(ped, a)) continue;
                std::set<std::string> listed;
                for (const std::vector<int>& members : FindersPathways(ped, a, b)) {
                    const std::vector<int> back(members.rbegin(), members.rend());
                    listed.insert(Written(members));
                    listed.insert(Written(back));
                    if (members.size() < 10 || members.size() == 3) continue;
                    ++longListed;
                    EXPECT_EQ(Verdict(ped, members, closed), TraceVerdict::Accepted)
                        << Written(members);
                    EXPECT_EQ(Verdict(ped, back, closed), TraceVerdict::Accepted) << Written(back);
                }
                for (int tries = 0; tries < 40; ++tries) {
                    const std::vector<int> walk = RandomWalk(ped, a, b, engine);
                    if (walk.size() < 10 || walk.back() != b) continue;
                    const bool passes = Verdict(ped, walk, closed) == TraceVerdict::Accepted;
                    (passes ? longAccepted : longRefused) += 1;
                    EXPECT_EQ(passes, listed.count(Written(walk)) == 1) << Written(walk);
                }
            }
        }
    }
    EXPECT_GT(longListed, 100);
    EXPECT_GT(longAccepted, 0);
    EXPECT_GT(longRefused, 100);
}
