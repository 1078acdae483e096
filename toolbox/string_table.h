// The string table: numbered texts and stored numbers, reached by string-list pairs (group, index).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tvl {

// One stored item. Text id k is entry k - 1; entries ascend by (group, index) without holes,
// and an empty item is not stored at all.
struct StrEntry {
    std::int32_t group;
    std::int32_t index;
    std::string_view text;
};

using StringTable = std::span<const StrEntry>;

// The program's own table, compiled in from resources/*.tab.
StringTable ProgramStringTable();

// A Str255 holds at most this many characters.
inline constexpr std::size_t kStr255Length = 255;

// ---- the text-id map ----

// First step of the start-up. The map is constant data compiled into the program, so there is
// nothing to read or sort; the call stays so that the start-up order reads as designed.
void InitStringMap();

// N, the number of stored items.
int StrCount(StringTable table = ProgramStringTable());

// Group and index of text id 1..N (a bad id aborts like a checked array).
std::int32_t StrGroup(int id, StringTable table = ProgramStringTable());
std::int32_t StrIndex(int id, StringTable table = ProgramStringTable());

// A position 1..N inside the run of the group, by binary search (at most 101 probes). For a
// group that is not in the table, some position in 1..N; 0 only for an empty table.
int FindStrGroupPosition(std::int32_t group, StringTable table = ProgramStringTable());

// The text id of (group, index), or 0 when the table has no such item.
int StringIdOf(std::int32_t group, std::int32_t index, StringTable table = ProgramStringTable());

// The text of an id, cut to 255 characters; the empty text for 0 or an id that has no entry.
std::string TextOfId(int id, StringTable table = ProgramStringTable());

// The text of item index of string list group; the empty text when it is absent.
std::string GetIndString(std::int32_t group, std::int32_t index,
                         StringTable table = ProgramStringTable());

}  // namespace tvl
