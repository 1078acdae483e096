// Test pedigrees: a small builder, the stored pedigrees and a dense 32-individual pedigree.
#pragma once

#include <initializer_list>
#include <vector>

#include "state/pedigree_data.h"

namespace tvl::testing {

// One individual: sex and parent slots (0 when absent; a selfing parent fills both).
struct Member {
    int sex;
    int mother;
    int father;
};

// Individuals 1..n in the given order, offspring lists matching the parent
// slots, and IndividualAtRank 1..n unless an order is given.
inline PedigreeData MakePedigree(const std::vector<Member>& members,
                                 const std::vector<int>& rankOrder = {}) {
    PedigreeData p;
    p.IndividualCount = static_cast<int>(members.size());
    for (int i = 1; i <= p.IndividualCount; ++i) {
        const Member& m = members[i - 1];
        p.IndividualSex[i] = static_cast<byte>(m.sex);
        p.IndividualParents[i][1] = static_cast<byte>(m.mother);
        p.IndividualParents[i][2] = static_cast<byte>(m.father);
        for (int parent : {m.mother, m.father})
            if (parent != 0)
                p.IndividualOffspring[parent][++p.offnum[parent]] = static_cast<byte>(i);
        p.IndividualAtRank[i] = rankOrder.empty() ? i : rankOrder[i - 1];
    }
    return p;
}

constexpr int F = Female;
constexpr int M = Male;

// The stored pedigrees with their reading orders.
inline PedigreeData FirstCousinPedigree() {
    return MakePedigree({{F, 0, 0},
                         {M, 0, 0},
                         {M, 1, 2},
                         {F, 1, 2},
                         {F, 8, 3},
                         {M, 4, 9},
                         {F, 5, 6},
                         {F, 0, 0},
                         {M, 0, 0}},
                        {1, 2, 8, 3, 4, 9, 5, 6, 7});
}

// Full-sib mating: founders 1 and 2, then a sister and brother per generation
// (2g-1, 2g) for g = 2..generations-1, and one last female.
inline PedigreeData SibMatingPedigree(int generations = 6) {
    std::vector<Member> members = {{F, 0, 0}, {M, 0, 0}};
    for (int g = 2; g < generations; ++g) {
        members.push_back({F, 2 * g - 3, 2 * g - 2});
        members.push_back({M, 2 * g - 3, 2 * g - 2});
    }
    int n = static_cast<int>(members.size());
    members.push_back({F, n - 1, n});
    return MakePedigree(members);
}

inline PedigreeData MultipleMatingPedigree() {
    return MakePedigree(
        {{F, 0, 0}, {F, 1, 6}, {F, 1, 6}, {F, 1, 7}, {M, 1, 7}, {M, 0, 0}, {M, 0, 0}},
        {6, 1, 7, 2, 3, 4, 5});
}

inline PedigreeData SelfingPedigree() {
    return MakePedigree({{F, 0, 0}, {F, 1, 1}, {F, 2, 2}, {F, 3, 3}, {F, 4, 4}, {F, 5, 5}});
}

// 32 individuals in eight generations (lines of seven steps), each parent with
// at most five offspring, arranged for many closed pathways: individual 29
// has 2048 of them.
inline PedigreeData DensePedigree() {
    const std::vector<std::pair<int, int>> parents = {
        {0, 0},   {0, 0},   {0, 0},   {0, 0},   {1, 4},   {1, 4},   {1, 4},   {1, 4},
        {7, 8},   {7, 8},   {5, 6},   {5, 6},   {9, 10},  {11, 12}, {11, 12}, {9, 10},
        {13, 16}, {13, 16}, {15, 14}, {15, 14}, {17, 18}, {17, 18}, {19, 20}, {19, 20},
        {23, 22}, {21, 22}, {23, 22}, {23, 22}, {23, 24}, {29, 26}, {29, 26}, {29, 26}};
    std::vector<Member> members;
    for (int i = 1; i <= 32; ++i) {
        auto [mother, father] = parents[i - 1];
        members.push_back({i % 2 == 1 ? F : M, mother, father});
    }
    return MakePedigree(members);
}

}  // namespace tvl::testing
