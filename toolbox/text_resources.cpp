// TEXT resources: the directory search and the assembly of paragraphs into one text.
#include "toolbox/text_resources.h"

#include <algorithm>

#include "toolbox/number_text.h"

namespace tvl {

// Finds a TEXT by its id and joins its paragraphs into one bounded string. FindTextResource leaves
// a directory position, not the id itself, in CurrentTextId; TextResourceSize reads it from there,
// so the search has to come first. Assembly and sizing take a position and walk the same digit
// code.
std::int32_t CurrentTextId = 0;
std::string TextBuffer;

namespace {

bool InDirectory(int position, StringTable table) {
    return position > 0 && !GetIndString(kTextDirectoryGroup, position, table).empty();
}

// The value of one code digit; the build admits digits only, anything else counts as 0.
int DigitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The min keeps the unsigned subtraction from wrapping. With 24990 characters held, a part adds at
// most 10; once full, it adds nothing.
void AppendWithinBuffer(std::string& text, std::string_view part) {
    text.append(part.substr(0, kTextBufferLength - std::min(text.size(), kTextBufferLength)));
}

}  // namespace

int TextDirectoryPosition(int textId, StringTable table) {
    // The list has no stored length: the first item that yields no number ends the search. For a
    // duplicated id the lowest position wins.
    for (int i = 1;; ++i) {
        auto id = ParseInteger(GetIndString(kTextDirectoryGroup, i, table));
        if (!id) return 0;
        if (*id == textId) return i;
    }
}

void FindTextResource(std::string_view /*typeName*/, int textId, StringTable table) {
    CurrentTextId = TextDirectoryPosition(textId, table);
}

std::string AssembleTextResource(int position, StringTable table) {
    std::string text;
    if (!InDirectory(position, table)) return text;
    const std::int32_t group = kTextDirectoryGroup + position;
    const std::string code = GetIndString(group, 1, table);
    for (std::size_t j = 0; j < code.size(); ++j) {
        // Item 1 is the code itself, so digit j, counted from 0, belongs to item j + 2.
        AppendWithinBuffer(text, GetIndString(group, static_cast<std::int32_t>(j + 2), table));
        const int d = DigitValue(code[j]);
        if (d == 0) AppendWithinBuffer(text, " ");
        for (int k = 0; k < d; ++k) AppendWithinBuffer(text, "\r\n");
    }
    // A full buffer must not end in half a line break.
    if (text.size() == kTextBufferLength && text.back() == '\r') text.pop_back();
    return text;
}

int TextResourceSizeAt(int position, StringTable table) {
    if (!InDirectory(position, table)) return 0;
    const std::int32_t group = kTextDirectoryGroup + position;
    const std::string code = GetIndString(group, 1, table);
    int sum = 0;
    for (std::size_t j = 0; j < code.size(); ++j) {
        // A digit counts as itself: code "20" with paragraphs of 5 and 3 characters gives 10,
        // though the assembled text has 13.
        sum +=
            static_cast<int>(GetIndString(group, static_cast<std::int32_t>(j + 2), table).size()) +
            DigitValue(code[j]);
    }
    return sum;
}

int TextResourceSize(StringTable table) {
    return TextResourceSizeAt(CurrentTextId, table);
}

}  // namespace tvl
