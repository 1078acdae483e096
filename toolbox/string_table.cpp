// The text-id map over the string table, and fetching items by pair or id.
#include "toolbox/string_table.h"

#include <algorithm>

#include "toolbox/indexed_array.h"

namespace tvl {

namespace {

constexpr int kMaxProbes = 101;

const StrEntry& EntryOf(int id, StringTable table) {
    if (id < 1 || id > StrCount(table)) IndexOutOfRange(id, 1, StrCount(table));
    return table[static_cast<std::size_t>(id - 1)];
}

}  // namespace

void InitStringMap() {}

int StrCount(StringTable table) {
    return static_cast<int>(table.size());
}

std::int32_t StrGroup(int id, StringTable table) {
    return EntryOf(id, table).group;
}

std::int32_t StrIndex(int id, StringTable table) {
    return EntryOf(id, table).index;
}

// The search does not stop when lo passes hi: for an absent group mid then repeats the last
// position until the probe limit. mid never exceeds N, and is taken as 1 when it falls to 0.
int FindStrGroupPosition(std::int32_t group, StringTable table) {
    const int n = StrCount(table);
    if (n == 0) return 0;
    int lo = 1;
    int hi = n;
    int mid = 1;
    for (int probes = 1; probes <= kMaxProbes; ++probes) {
        mid = std::max((lo + hi) / 2, 1);
        const std::int32_t found = StrGroup(mid, table);
        if (found == group) break;
        if (group > found)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return mid;
}

// Walks from the position found to the index; the walk may leave the group's run, so the
// group is checked at the end.
int StringIdOf(std::int32_t group, std::int32_t index, StringTable table) {
    const int n = StrCount(table);
    int p = FindStrGroupPosition(group, table);
    if (p == 0) return 0;
    if (index > StrIndex(p, table)) {
        while (StrIndex(p, table) != index && p < n) ++p;
    } else if (index < StrIndex(p, table)) {
        while (StrIndex(p, table) != index && p > 1) --p;
    }
    return StrGroup(p, table) == group && StrIndex(p, table) == index ? p : 0;
}

std::string TextOfId(int id, StringTable table) {
    if (id < 1 || id > StrCount(table)) return "";
    return std::string(EntryOf(id, table).text.substr(0, kStr255Length));
}

std::string GetIndString(std::int32_t group, std::int32_t index, StringTable table) {
    return TextOfId(StringIdOf(group, index, table), table);
}

}  // namespace tvl
