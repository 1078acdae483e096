// TEXT resources: directory search, size and assembly, on injected tables and the program's own.
#include "toolbox/text_resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tvl;

namespace {

// TEXT 50 "201" with three paragraphs; TEXT 60 "21" with paragraphs of 10 and 20 characters;
// TEXT 70 "1" with no paragraph; TEXT 80 "0102" with paragraphs 1 and 3 absent.
const StrEntry kSmall[] = {
    {800, 1, "50"},
    {800, 2, "60"},
    {800, 3, "70"},
    {800, 4, "80"},
    {801, 1, "201"},
    {801, 2, "p1"},
    {801, 3, "p2"},
    {801, 4, "p3"},
    {802, 1, "21"},
    {802, 2, "0123456789"},
    {802, 3, "01234567890123456789"},
    {803, 1, "1"},
    {804, 1, "0102"},
    {804, 3, "two"},
    {804, 5, "four"},
    {900, 1, "not a TEXT"},
};

TEST(TextResources, FindsTheDirectoryPosition) {
    const std::pair<int, int> kCases[] = {{50, 1}, {60, 2}, {80, 4}, {90, 0}, {0, 0}, {-50, 0}};
    for (const auto& [textId, position] : kCases) {
        FindTextResource("TEXT", textId, kSmall);
        EXPECT_EQ(CurrentTextId, position) << textId;
    }
}

TEST(TextResources, AssemblesParagraphsWithTheirSeparators) {
    const std::pair<int, const char*> kCases[] = {
        {1, "p1\r\n\r\np2 p3\r\n"},
        {2, "0123456789\r\n\r\n01234567890123456789\r\n"},
        {3, "\r\n"},
        {4, " two\r\n four\r\n\r\n"},
        {5, ""},  // past the directory: group 805 is no TEXT
        {0, ""},
        {100, ""},  // would reach group 900
    };
    for (const auto& [position, text] : kCases) {
        EXPECT_EQ(AssembleTextResource(position, kSmall), text) << position;
    }
    EXPECT_EQ(TextResourceSizeAt(2, kSmall), 33);
    EXPECT_EQ(TextResourceSizeAt(4, kSmall), 10);
    EXPECT_EQ(TextResourceSizeAt(0, kSmall), 0);
    FindTextResource("TEXT", 60, kSmall);
    EXPECT_EQ(TextResourceSize(kSmall), 33);
}

// One TEXT (id 7) built from its code and paragraphs; the table views the owned texts.
struct OneText {
    std::vector<std::string> texts;
    std::vector<StrEntry> table;

    OneText(std::string code, std::vector<std::string> paragraphs) : texts(std::move(paragraphs)) {
        texts.insert(texts.begin(), std::move(code));
        table.push_back({800, 1, "7"});
        for (std::size_t k = 0; k < texts.size(); ++k)
            table.push_back({801, static_cast<std::int32_t>(k + 1), texts[k]});
    }
};

TEST(TextResources, AssemblyStopsAtTheBufferLimit) {
    // 99 paragraphs of 255 characters, each followed by two line breaks: 25,641 characters.
    std::vector<std::string> full;
    for (int j = 1; j <= 99; ++j) full.push_back(std::string(255, static_cast<char>('a' + j % 26)));
    OneText big(std::string(99, '2'), full);
    std::string text = AssembleTextResource(1, big.table);
    EXPECT_EQ(text.size(), kTextBufferLength);
    EXPECT_EQ(text.substr(0, 259), std::string(255, 'b') + "\r\n\r\n");

    // 97 x 257 + 70 characters put the last CR at the limit: it goes, as its LF cannot follow.
    std::vector<std::string> edge(97, std::string(255, 'y'));
    edge.push_back(std::string(70, 'z'));
    OneText cut(std::string(98, '1'), edge);
    text = AssembleTextResource(1, cut.table);
    EXPECT_EQ(text.size(), kTextBufferLength - 1);
    EXPECT_EQ(text.back(), 'z');
}

// ---- the program's TEXTs ----

TEST(ProgramTexts, DirectoryEndsAndUnknownIds) {
    EXPECT_EQ(TextDirectoryPosition(190), 1);
    EXPECT_EQ(TextDirectoryPosition(1001), 62);
    EXPECT_EQ(GetIndString(kTextDirectoryGroup, 63), "");
    for (int unknown : {321, 1000, 0}) EXPECT_EQ(TextDirectoryPosition(unknown), 0) << unknown;
}

TEST(ProgramTexts, ShortTextsAssembleExactly) {
    EXPECT_EQ(AssembleTextResource(TextDirectoryPosition(200)), "\r\n");
    EXPECT_EQ(AssembleTextResource(TextDirectoryPosition(406)), "\r\n");
    EXPECT_EQ(AssembleTextResource(TextDirectoryPosition(203)), "The \r\n");
}

// Every TEXT has a code of digits whose separators all appear, and fits the buffer.
TEST(ProgramTexts, EveryTextAssemblesWithItsDigitCode) {
    for (int position = 1; !GetIndString(kTextDirectoryGroup, position).empty(); ++position) {
        SCOPED_TRACE("TEXT " + GetIndString(kTextDirectoryGroup, position));
        const std::string code = GetIndString(kTextDirectoryGroup + position, 1);
        ASSERT_FALSE(code.empty());
        std::size_t breaks = 0;
        std::size_t blanksAndBreaks = 0;
        for (char c : code) {
            ASSERT_TRUE(c >= '0' && c <= '9');
            breaks += static_cast<std::size_t>(c - '0');
            blanksAndBreaks += c == '0' ? 1 : static_cast<std::size_t>(c - '0');
        }
        const std::string text = AssembleTextResource(position);
        std::size_t crlf = 0;
        for (std::size_t at = text.find("\r\n"); at != std::string::npos;
             at = text.find("\r\n", at + 2))
            ++crlf;
        EXPECT_EQ(crlf, breaks);
        EXPECT_EQ(text.size(),
                  static_cast<std::size_t>(TextResourceSizeAt(position)) + blanksAndBreaks);
        EXPECT_LE(text.size(), kTextBufferLength);
        EXPECT_EQ(GetIndString(kTextDirectoryGroup + position, static_cast<int>(code.size()) + 2),
                  "");
    }
}

}  // namespace
