// TEXT resources: multi-paragraph help texts kept as string lists and found through list 800.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolbox/string_table.h"

namespace tvl {

// Item i of this list holds the id of the i-th TEXT; the TEXT itself is list 800 + i: item 1
// its digit code (one digit per paragraph), item j + 1 paragraph j.
inline constexpr std::int32_t kTextDirectoryGroup = 800;

// Room of TextBuffer in characters: an assembled text is cut at this length, far above the
// longest help text.
inline constexpr std::size_t kTextBufferLength = 25000;

// Directory position of the TEXT found by the last FindTextResource; 0 when it found nothing.
extern std::int32_t CurrentTextId;

// The text assembled last.
extern std::string TextBuffer;

// The directory position of a TEXT id, or 0 when the directory does not hold it.
int TextDirectoryPosition(int textId, StringTable table = ProgramStringTable());

// CurrentTextId := the directory position of textId, or 0. The type name is not used.
void FindTextResource(std::string_view typeName, int textId,
                      StringTable table = ProgramStringTable());

// The TEXT at a directory position as one text: each paragraph followed by its separator
// (digit 0 one blank, digit d > 0 d line breaks CR LF), cut to kTextBufferLength characters.
// The empty text for a position outside the directory.
std::string AssembleTextResource(int position, StringTable table = ProgramStringTable());

// Sum over the paragraphs of their lengths plus their digits (not the assembled length).
int TextResourceSizeAt(int position, StringTable table = ProgramStringTable());

// TextResourceSizeAt of CurrentTextId.
int TextResourceSize(StringTable table = ProgramStringTable());

}  // namespace tvl
