// Reader and checker of the string-table source files (resources/*.tab) and the C++ it becomes.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tvl {

// One stored item of the table; origin is "file:line" for messages.
struct SourceItem {
    std::int32_t group = 0;
    std::int32_t index = 0;
    std::string text;
    std::string origin;
};

// The checked table: items in ascending (group, index), so item k-1 holds text id k.
struct StringTableBuild {
    std::vector<SourceItem> items;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int textCount = 0;
};

// Reads the source files in order as one table; Finish expands the TEXT blocks, sorts, checks
// and evaluates the expectations once every file has been read.
class StringTableSource {
  public:
    void Read(std::string_view content, std::string_view fileName);
    StringTableBuild Finish();

  private:
    struct TextBlock {
        std::int32_t textId = 0;
        std::string code;
        std::vector<std::string> paragraphs;  // "" for an absent paragraph
        std::string origin;
    };
    struct Expectation {
        std::vector<std::int64_t> values;  // kind N, texts: {n}; count: {g, n}; id: {g, i, id}
        std::string kind;
        std::string origin;
    };
    enum class Mode { None, Group, Text };

    void ReadLine(std::string_view line, const std::string& origin);
    void ReadDirective(const std::vector<std::string>& words, const std::vector<bool>& quoted,
                       const std::string& origin);
    void ReadGroupItem(const std::vector<std::string>& words, const std::vector<bool>& quoted,
                       const std::string& origin);
    bool ReadParagraph(const std::vector<std::string>& words, const std::vector<bool>& quoted,
                       const std::string& origin);
    bool OpenBlockGroup(const std::string& word, const std::string& origin);
    void ReadExpectation(const std::vector<std::string>& words, const std::string& origin);
    void EndFile(const std::string& origin);
    void Error(const std::string& origin, const std::string& message);
    void ExpandTextBlocks();
    void SortAndCheckDuplicates();
    void CheckExpectations();

    Mode mode_ = Mode::None;
    std::int32_t blockGroup_ = 0;
    std::int32_t lastIndex_ = 0;
    std::int32_t lastBlockGroup_ = 0;
    TextBlock text_;
    std::vector<TextBlock> texts_;
    std::set<std::int32_t> textIds_;
    std::vector<Expectation> expectations_;
    StringTableBuild build_;
};

// Why a text cannot be stored (empty, longer than 255, not printable ASCII); "" when it can.
std::string StoredTextProblem(std::string_view text);

// The C++ source that defines ProgramStringTable() over the checked items.
std::string StringTableCpp(const std::vector<SourceItem>& items);

}  // namespace tvl
