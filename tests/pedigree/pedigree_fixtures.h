// Small pedigrees for the tests: the four stored pedigrees and a builder.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pedigree/stored_pedigrees.h"
#include "state/pedigree_data.h"

namespace tvl::test {

struct Person {
    int sex;
    Rect box;
    int mother, father;
    std::vector<int> offspring;
};

using PersonTable = std::vector<Person>;

// The stored pedigrees as the string table holds them (first cousin mating,
// sib mating, multiple mating, self-fertilisation).
inline const PersonTable& StoredTable(int k) {
    static const PersonTable cousin = {
        {1, {287, 15, 319, 47}, 0, 0, {3, 4}}, {2, {381, 15, 413, 47}, 0, 0, {3, 4}},
        {2, {287, 102, 319, 134}, 1, 2, {5}},  {1, {381, 101, 413, 133}, 1, 2, {6}},
        {1, {245, 185, 277, 217}, 3, 8, {7}},  {2, {419, 188, 451, 220}, 4, 9, {7}},
        {1, {331, 272, 363, 304}, 5, 6, {}},   {1, {200, 102, 232, 134}, 0, 0, {5}},
        {2, {462, 105, 494, 137}, 0, 0, {6}},
    };
    static const PersonTable sibs = {
        {1, {257, 15, 289, 47}, 0, 0, {3, 4}},    {2, {359, 15, 391, 47}, 0, 0, {3, 4}},
        {1, {257, 84, 289, 116}, 1, 2, {5, 6}},   {2, {359, 84, 391, 116}, 1, 2, {5, 6}},
        {1, {257, 153, 289, 185}, 3, 4, {7, 8}},  {2, {359, 153, 391, 185}, 3, 4, {7, 8}},
        {1, {257, 222, 289, 254}, 5, 6, {9, 10}}, {2, {359, 222, 391, 254}, 5, 6, {10, 9}},
        {1, {257, 291, 289, 323}, 7, 8, {11}},    {2, {359, 291, 391, 323}, 7, 8, {11}},
        {1, {308, 360, 340, 392}, 9, 10, {}},
    };
    static const PersonTable multiple = {
        {1, {298, 65, 330, 97}, 0, 0, {2, 3, 4, 5}}, {1, {179, 161, 211, 193}, 1, 6, {}},
        {1, {251, 161, 283, 193}, 1, 6, {}},         {1, {356, 161, 388, 193}, 1, 7, {}},
        {2, {426, 161, 458, 193}, 1, 7, {}},         {2, {214, 67, 246, 99}, 0, 0, {3, 2}},
        {2, {374, 66, 406, 98}, 0, 0, {5, 4}},
    };
    static const PersonTable selfing = {
        {1, {303, 12, 335, 44}, 0, 0, {2, 2}},   {1, {303, 89, 335, 121}, 1, 1, {3, 3}},
        {1, {303, 163, 335, 195}, 2, 2, {4, 4}}, {1, {303, 234, 335, 266}, 3, 3, {5, 5}},
        {1, {303, 317, 335, 349}, 4, 4, {6, 6}}, {1, {303, 394, 335, 426}, 5, 5, {}},
    };
    static const PersonTable* tables[] = {&cousin, &sibs, &multiple, &selfing};
    return *tables[k - 1];
}

// String lists 400..437 made from the tables, as the string table stores them.
inline std::map<std::pair<int, int>, std::string> StoredStringLists() {
    std::map<std::pair<int, int>, std::string> items;
    const int headers[] = {401, 411, 423, 431};
    items[{400, 1}] = "4";
    for (int k = 1; k <= 4; ++k) {
        const int h = headers[k - 1];
        const PersonTable& table = StoredTable(k);
        items[{400, k + 1}] = std::to_string(h);
        items[{h, 1}] = std::to_string(table.size());
        for (int i = 1; i <= static_cast<int>(table.size()); ++i) {
            const Person& p = table[i - 1];
            const int values[] = {
                p.sex,        p.box.left, p.box.top, p.box.right,
                p.box.bottom, p.mother,   p.father,  static_cast<int>(p.offspring.size())};
            for (int item = 1; item <= 8; ++item)
                items[{h + i, item}] = std::to_string(values[item - 1]);
            for (std::size_t j = 0; j < p.offspring.size(); ++j)
                items[{h + i, 9 + static_cast<int>(j)}] = std::to_string(p.offspring[j]);
        }
    }
    return items;
}

inline StringListText StoredText() {
    auto items = std::make_shared<std::map<std::pair<int, int>, std::string>>(StoredStringLists());
    return [items](int group, int index) {
        auto found = items->find({group, index});
        return found == items->end() ? std::string() : found->second;
    };
}

// A pedigree from a table; boxes are taken as given.
inline std::unique_ptr<PedigreeData> MakePedigree(const PersonTable& table) {
    auto ped = std::make_unique<PedigreeData>();
    ped->IndividualCount = static_cast<int>(table.size());
    for (int i = 1; i <= ped->IndividualCount; ++i) {
        const Person& p = table[i - 1];
        ped->IndividualSex[i] = static_cast<byte>(p.sex);
        ped->IndividualBox[i] = p.box;
        ped->LoadedBox[i] = p.box;
        ped->IndividualParents[i][1] = static_cast<byte>(p.mother);
        ped->IndividualParents[i][2] = static_cast<byte>(p.father);
        ped->offnum[i] = static_cast<byte>(p.offspring.size());
        for (std::size_t j = 0; j < p.offspring.size(); ++j)
            ped->IndividualOffspring[i][static_cast<int>(j) + 1] =
                static_cast<byte>(p.offspring[j]);
    }
    return ped;
}

// The table with every offspring list made from the parent slots, children
// in increasing number (a selfed child twice).
inline PersonTable WithOffspring(PersonTable table) {
    for (Person& p : table) p.offspring.clear();
    for (int c = 1; c <= static_cast<int>(table.size()); ++c) {
        const Person& child = table[c - 1];
        if (child.mother != 0) table[child.mother - 1].offspring.push_back(c);
        if (child.father != 0) table[child.father - 1].offspring.push_back(c);
    }
    return table;
}

// A 32 x 32 symbol with its top-left corner at (left, top).
inline Rect Box(int left, int top) {
    return {left, top, left + 32, top + 32};
}

inline std::vector<int> ListOf(const Array1<std::int32_t, MaxIndividuals>& list, int n) {
    return std::vector<int>(list.begin(), list.begin() + n);
}

}  // namespace tvl::test
