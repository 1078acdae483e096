// Reader and checker of the string-table source files and the C++ it becomes.
#include "toolbox/tools/string_table_source.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <tuple>

namespace tvl {

namespace {

constexpr std::int32_t kTextDirectory = 800;
constexpr std::int32_t kFirstNonTextGroup = 900;  // TEXT lists 801.. must stay below it
constexpr std::size_t kMaxTextLength = 255;

struct Tokens {
    std::vector<std::string> words;
    std::vector<bool> quoted;
    std::string problem;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits a line into bare words and quoted texts; '#' outside quotes starts a comment.
// Quoted texts keep every blank; there are no escapes, so a text cannot hold '"'.
Tokens Tokenize(std::string_view line) {
    Tokens t;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (IsBlank(c)) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                t.problem = "unterminated quoted text";
                return t;
            }
            t.words.emplace_back(line.substr(i + 1, end - i - 1));
            t.quoted.push_back(true);
            i = end + 1;
            if (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                t.problem = "a blank must follow a closing quote";
                return t;
            }
        } else {
            std::size_t end = i;
            while (end < line.size() && !IsBlank(line[end]) && line[end] != '#') {
                if (line[end] == '"') {
                    t.problem = "a quote inside a word";
                    return t;
                }
                ++end;
            }
            t.words.emplace_back(line.substr(i, end - i));
            t.quoted.push_back(false);
            i = end;
        }
    }
    return t;
}

std::optional<std::int64_t> ParseDecimal(std::string_view word) {
    std::int64_t value = 0;
    if (word.empty() || word.size() > 11) return std::nullopt;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParsePositive(std::string_view word) {
    auto value = ParseDecimal(word);
    if (!value || *value <= 0) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsDirective(const std::string& word) {
    return word == "group" || word == "numbers" || word == "text" || word == "expect";
}

std::string Pair(std::int64_t group, std::int64_t index) {
    return std::to_string(group) + "/" + std::to_string(index);
}

}  // namespace

std::string StoredTextProblem(std::string_view text) {
    if (text.empty()) return "empty text: leave the item out instead";
    if (text.size() > kMaxTextLength)
        return "text of " + std::to_string(text.size()) + " characters (at most 255)";
    for (unsigned char c : text) {
        if (c < 32 || c > 126)
            return "character code " + std::to_string(c) + " is not printable ASCII";
    }
    return "";
}

// ---- reading ----

void StringTableSource::Read(std::string_view content, std::string_view fileName) {
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    std::string origin = std::string(fileName) + ":0";
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        origin = std::string(fileName) + ":" + std::to_string(++lineNumber);
        ReadLine(line, origin);
        start = end + 1;
    }
    EndFile(origin);
}

void StringTableSource::ReadLine(std::string_view line, const std::string& origin) {
    Tokens t = Tokenize(line);
    if (!t.problem.empty()) return Error(origin, t.problem);
    if (t.words.empty()) return;
    if (mode_ == Mode::Text && ReadParagraph(t.words, t.quoted, origin)) return;
    if (!t.quoted[0] && IsDirective(t.words[0])) return ReadDirective(t.words, t.quoted, origin);
    if (mode_ == Mode::Group) return ReadGroupItem(t.words, t.quoted, origin);
    Error(origin, "expected group, numbers, text or expect");
}

bool StringTableSource::OpenBlockGroup(const std::string& word, const std::string& origin) {
    auto group = ParsePositive(word);
    if (!group) {
        Error(origin, "bad group number '" + word + "'");
        return false;
    }
    if (*group >= kTextDirectory && *group < kFirstNonTextGroup) {
        Error(origin, "groups 800 to 899 hold the TEXT resources: use a text block");
        return false;
    }
    if (*group <= lastBlockGroup_) {
        Error(origin, "group " + word + " does not follow group " +
                          std::to_string(lastBlockGroup_) + " in ascending order");
        return false;
    }
    lastBlockGroup_ = blockGroup_ = *group;
    lastIndex_ = 0;
    return true;
}

void StringTableSource::ReadDirective(const std::vector<std::string>& words,
                                      const std::vector<bool>& quoted, const std::string& origin) {
    mode_ = Mode::None;
    const std::string& kind = words[0];
    if (kind == "group") {
        if (words.size() != 2 || quoted[1]) return Error(origin, "expected: group <number>");
        if (OpenBlockGroup(words[1], origin)) mode_ = Mode::Group;
    } else if (kind == "numbers") {
        if (words.size() < 3 || quoted[1])
            return Error(origin, "expected: numbers <group> <values>");
        if (!OpenBlockGroup(words[1], origin)) return;
        for (std::size_t k = 2; k < words.size(); ++k) {
            auto value = quoted[k] ? std::nullopt : ParseDecimal(words[k]);
            if (!value) return Error(origin, "bad number '" + words[k] + "'");
            build_.items.push_back(
                {blockGroup_, static_cast<std::int32_t>(k - 1), std::to_string(*value), origin});
        }
    } else if (kind == "text") {
        if (words.size() != 3 || quoted[1] || !quoted[2])
            return Error(origin, "expected: text <TEXT id> \"<digit code>\"");
        auto id = ParsePositive(words[1]);
        if (!id) return Error(origin, "bad TEXT id '" + words[1] + "'");
        if (!textIds_.insert(*id).second) return Error(origin, "TEXT " + words[1] + " given twice");
        if (words[2].empty() || !AllDigits(words[2]))
            return Error(origin, "the digit code of TEXT " + words[1] + " must be decimal digits");
        text_ = TextBlock{*id, words[2], {}, origin};
        mode_ = Mode::Text;
    } else {
        ReadExpectation(words, origin);
    }
}

void StringTableSource::ReadGroupItem(const std::vector<std::string>& words,
                                      const std::vector<bool>& quoted, const std::string& origin) {
    bool summary = words.size() == 3 && words[1] == "~" && !quoted[1];
    if (!(words.size() == 2 || summary) || quoted[0] || !quoted.back())
        return Error(origin, "expected: <index> \"<text>\" or <index> ~ \"<text>\"");
    auto index = ParsePositive(words[0]);
    if (!index) return Error(origin, "bad index '" + words[0] + "'");
    if (*index <= lastIndex_)
        return Error(origin, "index " + words[0] + " of group " + std::to_string(blockGroup_) +
                                 " does not follow index " + std::to_string(lastIndex_));
    lastIndex_ = *index;
    std::string problem = StoredTextProblem(words.back());
    if (!problem.empty()) return Error(origin, Pair(blockGroup_, *index) + ": " + problem);
    build_.items.push_back({blockGroup_, *index, words.back(), origin});
}

// A paragraph line of the open TEXT block: a quoted paragraph, or '-' for an absent one.
// Returns false when the line is no paragraph.
bool StringTableSource::ReadParagraph(const std::vector<std::string>& words,
                                      const std::vector<bool>& quoted, const std::string& origin) {
    bool absent = words.size() == 1 && !quoted[0] && words[0] == "-";
    if (!absent && !(words.size() == 1 && quoted[0])) {
        Error(origin, "TEXT " + std::to_string(text_.textId) + ": its code \"" + text_.code +
                          "\" names " + std::to_string(text_.code.size()) + " paragraphs, " +
                          std::to_string(text_.paragraphs.size()) + " given");
        mode_ = Mode::None;
        return false;
    }
    if (!absent && words[0].empty()) {
        Error(origin, "empty paragraph: write - for an absent paragraph");
    } else if (!absent) {
        std::string problem = StoredTextProblem(words[0]);
        if (!problem.empty())
            Error(origin, "TEXT " + std::to_string(text_.textId) + ": " + problem);
    }
    text_.paragraphs.push_back(absent ? "" : words[0]);
    if (text_.paragraphs.size() == text_.code.size()) {
        texts_.push_back(text_);
        mode_ = Mode::None;
    }
    return true;
}

void StringTableSource::ReadExpectation(const std::vector<std::string>& words,
                                        const std::string& origin) {
    static const std::vector<std::pair<std::string, std::size_t>> kShapes = {
        {"N", 1}, {"texts", 1}, {"count", 2}, {"id", 3}};
    Expectation e{{}, words.size() > 1 ? words[1] : "", origin};
    auto shape = std::find_if(kShapes.begin(), kShapes.end(),
                              [&](const auto& s) { return s.first == e.kind; });
    if (shape == kShapes.end() || words.size() != shape->second + 2)
        return Error(origin,
                     "expected: expect N <n> | texts <n> | count <g> <n> | id <g> <i> <id>");
    for (std::size_t k = 2; k < words.size(); ++k) {
        auto value = ParseDecimal(words[k]);
        if (!value) return Error(origin, "bad number '" + words[k] + "'");
        e.values.push_back(*value);
    }
    expectations_.push_back(e);
}

void StringTableSource::EndFile(const std::string& origin) {
    if (mode_ == Mode::Text)
        Error(origin, "TEXT " + std::to_string(text_.textId) + " ends with " +
                          std::to_string(text_.paragraphs.size()) + " of its " +
                          std::to_string(text_.code.size()) + " paragraphs");
    mode_ = Mode::None;
}

void StringTableSource::Error(const std::string& origin, const std::string& message) {
    build_.errors.push_back(origin + ": error: " + message);
}

// ---- the whole table ----

StringTableBuild StringTableSource::Finish() {
    ExpandTextBlocks();
    SortAndCheckDuplicates();
    CheckExpectations();
    return std::move(build_);
}

// TEXT i of the directory: item 800/i its id, group 800+i item 1 its code and item j+1
// paragraph j; absent paragraphs are not stored.
void StringTableSource::ExpandTextBlocks() {
    build_.textCount = static_cast<int>(texts_.size());
    if (kTextDirectory + build_.textCount >= kFirstNonTextGroup) {
        Error(texts_.back().origin, "more than 99 TEXT resources");
        return;
    }
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const TextBlock& t = texts_[i];
        auto position = static_cast<std::int32_t>(i + 1);
        std::int32_t group = kTextDirectory + position;
        build_.items.push_back({kTextDirectory, position, std::to_string(t.textId), t.origin});
        build_.items.push_back({group, 1, t.code, t.origin});
        for (std::size_t j = 0; j < t.paragraphs.size(); ++j) {
            if (t.paragraphs[j].empty()) continue;
            build_.items.push_back(
                {group, static_cast<std::int32_t>(j + 2), t.paragraphs[j], t.origin});
        }
    }
}

void StringTableSource::SortAndCheckDuplicates() {
    auto& items = build_.items;
    std::stable_sort(items.begin(), items.end(), [](const SourceItem& a, const SourceItem& b) {
        return std::tie(a.group, a.index) < std::tie(b.group, b.index);
    });
    for (std::size_t k = 1; k < items.size(); ++k) {
        if (items[k].group == items[k - 1].group && items[k].index == items[k - 1].index)
            Error(items[k].origin, "item " + Pair(items[k].group, items[k].index) +
                                       " already given at " + items[k - 1].origin);
    }
}

// An expectation on the numbering after the TEXT lists, or on the TEXTs themselves, is only
// a warning while fewer TEXT resources are present than `expect texts` announces.
void StringTableSource::CheckExpectations() {
    const auto& items = build_.items;
    bool textsIncomplete = false;
    for (const auto& e : expectations_) {
        if (e.kind == "texts" && build_.textCount < e.values[0]) textsIncomplete = true;
    }
    for (const auto& e : expectations_) {
        std::int64_t expected = e.values.back();
        std::int64_t found = 0;
        std::string what;
        bool onTexts = true;
        if (e.kind == "N") {
            found = static_cast<std::int64_t>(items.size());
            what = "the number of stored items";
        } else if (e.kind == "texts") {
            found = build_.textCount;
            what = "the number of TEXT resources";
        } else if (e.kind == "count") {
            found = std::count_if(items.begin(), items.end(),
                                  [&](const SourceItem& s) { return s.group == e.values[0]; });
            what = "the number of items of group " + std::to_string(e.values[0]);
            onTexts = e.values[0] >= kTextDirectory;
        } else {
            auto it = std::find_if(items.begin(), items.end(), [&](const SourceItem& s) {
                return s.group == e.values[0] && s.index == e.values[1];
            });
            found = it == items.end() ? 0 : (it - items.begin()) + 1;
            what = "the text id of " + Pair(e.values[0], e.values[1]);
            onTexts = e.values[0] >= kTextDirectory;
        }
        if (found == expected) continue;
        std::string message =
            what + " is " + std::to_string(found) + ", expected " + std::to_string(expected);
        if (onTexts && textsIncomplete && !(e.kind == "texts" && found > expected))
            build_.warnings.push_back(e.origin + ": warning: " + message +
                                      " (TEXT resources incomplete)");
        else
            Error(e.origin, message);
    }
}

// ---- the generated source ----

std::string StringTableCpp(const std::vector<SourceItem>& items) {
    std::string out =
        "// The program's string table, generated by strtab_gen from resources/*.tab; "
        "do not edit.\n"
        "#include \"toolbox/string_table.h\"\n\nnamespace tvl {\n\n";
    if (items.empty()) {
        out += "StringTable ProgramStringTable() { return {}; }\n\n}  // namespace tvl\n";
        return out;
    }
    out += "namespace {\n\nconstexpr StrEntry kStrTable[] = {\n";
    for (const auto& item : items) {
        out += "    {" + std::to_string(item.group) + ", " + std::to_string(item.index) + ", \"";
        for (char c : item.text) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += "\"},\n";
    }
    out +=
        "};\n\n}  // namespace\n\nStringTable ProgramStringTable() { return kStrTable; }\n\n"
        "}  // namespace tvl\n";
    return out;
}

}  // namespace tvl
