// The string-table source reader: layout of the table it builds and the checks that fail a build.
#include "toolbox/tools/string_table_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tvl;

namespace {

// Reads the sources one after the other into a single table, naming them f1.tab, f2.tab and so on,
// and returns what Finish makes of them. Errors are part of the result, so a bad source does not
// stop the helper.
StringTableBuild Build(const std::vector<std::string>& files) {
    StringTableSource source;
    for (std::size_t k = 0; k < files.size(); ++k)
        source.Read(files[k], "f" + std::to_string(k + 1) + ".tab");
    return source.Finish();
}

// Writes the items as group/index=text with a bar after each, so one string comparison checks
// order, numbering and blanks together.
std::string Layout(const StringTableBuild& build) {
    std::string out;
    for (const auto& item : build.items) {
        out +=
            std::to_string(item.group) + "/" + std::to_string(item.index) + "=" + item.text + "|";
    }
    return out;
}

std::string AllMessages(const std::vector<std::string>& messages) {
    std::string out;
    for (const auto& m : messages) out += m + "\n";
    return out;
}

// Covers both line endings, comments, and a # inside quotes, which stays part of the text. The
// TEXT items land in groups 800 and up, before group 900, although their file is read last.
TEST(StringTableSource, BuildsGroupsNumbersAndTextsInIdOrder) {
    const std::string strings =
        "# comment \"with quotes\"\r\n"
        "group 20   # a list\r\n"
        "1 \"  two  blanks # kept \"\r\n"
        "3 ~ \"worded\"\r\n"
        "numbers 30 5 -2 0\n"
        "group 900\n"
        "1 \"last\"\n";
    // Group 800 lists the TEXT numbers in the order given, 7 then 5, not sorted. The first TEXT
    // fills group 801: its digits at index 1, and paragraph k at index k + 1. The dash leaves a
    // hole, so 801/3 is missing while p3 keeps index 4.
    const std::string texts =
        "text 7 \"201\"\n"
        "\"p1\"\n"
        "-\n"
        "\"p3\"\n"
        "text 5 \"1\"\n"
        "-\n";
    StringTableBuild build = Build({strings, texts});
    EXPECT_EQ(AllMessages(build.errors), "");
    EXPECT_EQ(build.textCount, 2);
    EXPECT_EQ(Layout(build),
              "20/1=  two  blanks # kept |20/3=worded|30/1=5|30/2=-2|30/3=0|"
              "800/1=7|800/2=5|801/1=201|801/2=p1|801/4=p3|802/1=1|900/1=last|");
}

// Each source breaks one rule, and the message must appear somewhere among the errors; further
// errors are allowed. Order is strict for groups and for indexes, so a repeated one is refused
// like a smaller one. A TEXT short of paragraphs is caught both when another group starts and when
// the source ends.
TEST(StringTableSource, RefusesBadSources) {
    const struct {
        const char* source;
        const char* message;
    } kCases[] = {
        {"group 20\n1 \"\"\n", "20/1: empty text"},
        {"group 20\n1 \"tab\there\"\n", "character code 9"},
        {"group 20\n1 \"caf\xc3\xa9\"\n", "not printable ASCII"},
        {"group 20\n2 \"a\"\n1 \"b\"\n", "index 1 of group 20 does not follow index 2"},
        {"group 20\n1 \"a\"\n1 \"b\"\n", "does not follow index 1"},
        {"group 20\n0 \"a\"\n", "bad index '0'"},
        {"group 20\n-1 \"a\"\n", "bad index '-1'"},
        {"group 30\ngroup 20\n", "group 20 does not follow group 30"},
        {"group 20\nnumbers 20 1\n", "group 20 does not follow group 20"},
        {"group 805\n", "groups 800 to 899 hold the TEXT resources"},
        {"numbers 20 1 x\n", "bad number 'x'"},
        {"numbers 20\n", "expected: numbers"},
        {"1 \"a\"\n", "expected group, numbers, text or expect"},
        {"group 20\n1 \"open\n", "unterminated quoted text"},
        {"group 20\n1 \"a\"b\n", "a blank must follow a closing quote"},
        {"group 20\n1 a\"b\"\n", "a quote inside a word"},
        {"text 5 \"\"\n", "must be decimal digits"},
        {"text 5 \"1a\"\n\"p\"\n\"q\"\n", "must be decimal digits"},
        {"text 5 \"11\"\n\"p\"\ngroup 20\n", "names 2 paragraphs, 1 given"},
        {"text 5 \"11\"\n\"p\"\n", "TEXT 5 ends with 1 of its 2 paragraphs"},
        {"text 5 \"1\"\n\"\"\n", "empty paragraph: write - for an absent paragraph"},
        {"text 5 \"1\"\n\"p\"\ntext 5 \"1\"\n\"q\"\n", "TEXT 5 given twice"},
        {"expect M 3\n", "expected: expect N"},
        {"group 20\n1 \"a\"\nexpect N 2\n", "the number of stored items is 1, expected 2"},
        {"group 20\n1 \"a\"\nexpect count 20 2\n", "items of group 20 is 1, expected 2"},
        {"group 20\n1 \"a\"\nexpect id 20 1 2\n", "the text id of 20/1 is 1, expected 2"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.source);
        StringTableBuild build = Build({c.source});
        EXPECT_NE(AllMessages(build.errors).find(c.message), std::string::npos)
            << AllMessages(build.errors);
    }
}

TEST(StringTableSource, ErrorsNameTheFileAndLine) {
    StringTableBuild build = Build({"group 20\n1 \"a\"\n", "\n\ngroup 21\n1 \"\"\n"});
    ASSERT_EQ(build.errors.size(), 1u);
    EXPECT_EQ(build.errors[0].rfind("f2.tab:4: error:", 0), 0u) << build.errors[0];
}

// 255 characters is the longest text accepted, and one more is an error rather than a silent cut.
TEST(StringTableSource, TextLimitsOfTwoHundredFiftyFiveCharacters) {
    const std::string ok = "group 20\n1 \"" + std::string(255, 'a') + "\"\n";
    const std::string tooLong = "group 20\n1 \"" + std::string(256, 'a') + "\"\n";
    EXPECT_TRUE(Build({ok}).errors.empty());
    EXPECT_NE(AllMessages(Build({tooLong}).errors).find("text of 256 characters"),
              std::string::npos);
}

// The TEXT in place k uses group 800 + k, so the 99th fills group 899, the last one reserved for
// TEXTs.
TEST(StringTableSource, AtMostNinetyNineTexts) {
    std::string texts;
    for (int id = 1; id <= 100; ++id) texts += "text " + std::to_string(id) + " \"1\"\n-\n";
    EXPECT_NE(AllMessages(Build({texts}).errors).find("more than 99 TEXT resources"),
              std::string::npos);
}

// Until every TEXT is present, expectations that depend on the TEXTs only warn; the others,
// and all of them once the TEXTs are complete, fail the build.
TEST(StringTableSource, ExpectationsOnMissingTextsOnlyWarn) {
    // With both TEXTs the ids are 20/1 = 1, 800/1 and 800/2 = 2 and 3, 801/1 and 802/1 = 4 and 5,
    // and 900/1 = 6, which gives the expected N of 6.
    const std::string strings =
        "group 20\n1 \"a\"\n"
        "group 900\n1 \"b\"\n"
        "expect texts 2\nexpect N 6\nexpect id 900 1 6\nexpect count 801 1\n"
        "expect id 20 1 1\n";
    StringTableBuild partial = Build({strings, "text 9 \"1\"\n-\n"});
    EXPECT_EQ(AllMessages(partial.errors), "");
    // With one TEXT there are four items and 900/1 has id 4, so the expectations on texts, N and
    // that id fail. The count of group 801 already holds.
    EXPECT_EQ(partial.warnings.size(), 3u) << AllMessages(partial.warnings);

    StringTableBuild complete = Build({strings, "text 9 \"1\"\n-\ntext 8 \"1\"\n-\n"});
    EXPECT_EQ(AllMessages(complete.errors), "");
    EXPECT_EQ(AllMessages(complete.warnings), "");

    // Group 20 comes before the TEXT groups, so its ids cannot change when TEXTs are added; a
    // wrong one is an error even with no TEXT present.
    StringTableBuild wrongOrder = Build({strings + "expect id 20 1 2\n", ""});
    EXPECT_EQ(wrongOrder.errors.size(), 1u) << AllMessages(wrongOrder.errors);

    // One TEXT too many cannot be cured by adding more, so it is an error and not a warning.
    StringTableBuild tooMany =
        Build({strings, "text 9 \"1\"\n-\ntext 8 \"1\"\n-\ntext 7 \"1\"\n-\n"});
    EXPECT_NE(AllMessages(tooMany.errors).find("TEXT resources is 3, expected 2"),
              std::string::npos);
}

// Backslashes and quotes must be escaped to give the same text when the generated source is
// compiled. The items come out in the order given.
TEST(StringTableSource, GeneratedSourceEscapesAndOrders) {
    std::vector<SourceItem> items = {{20, 1, "say \\ \"x\"", ""}, {20, 2, "b", ""}};
    std::string cpp = StringTableCpp(items);
    EXPECT_NE(cpp.find("{20, 1, \"say \\\\ \\\"x\\\"\"},\n    {20, 2, \"b\"},"), std::string::npos)
        << cpp;
    // An empty table needs its own form of return.
    EXPECT_NE(StringTableCpp({}).find("return {};"), std::string::npos);
}

}  // namespace
