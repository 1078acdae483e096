// The saved pedigree file: its text written, read and checked.
#include "pedigree/pedigree_file.h"

namespace tvl {

namespace {

// ---- writing ----

void AddLine(std::string& text, std::int32_t value) {
    text += std::to_string(value);
    text += "\r\n";
}

// ---- reading ----

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Successive integers of the file after its header line: blanks and empty
// lines before a value are skipped, the rest of its line after it is ignored,
// and a value past the end of the file reads as 0.
class ValueReader {
  public:
    explicit ValueReader(std::string_view text) : text_(text) {}

    bool SkipHeader() {
        if (text_.substr(0, PedigreeFileHeader.size()) != PedigreeFileHeader) return false;
        SkipRestOfLine();
        return true;
    }

    bool Next(std::int32_t& value) {
        while (pos_ < text_.size() && IsSeparator(text_[pos_])) ++pos_;
        if (pos_ == text_.size()) {
            value = 0;
            return true;
        }
        std::size_t start = pos_;
        while (pos_ < text_.size() && !IsSeparator(text_[pos_])) ++pos_;
        bool ok = ParseDecimal(text_.substr(start, pos_ - start), value);
        SkipRestOfLine();
        return ok;
    }

  private:
    // A line ends at CR, LF or both; the separators after it are skipped by the next read.
    void SkipRestOfLine() {
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Reads one value and checks it lies in lo..hi before it is stored anywhere.
bool ReadWithin(ValueReader& reader, std::int32_t lo, std::int32_t hi, std::int32_t& value,
                PedigreeFault& fault, PedigreeFault outside) {
    if (!reader.Next(value)) {
        fault = PedigreeFault::NotANumber;
        return false;
    }
    if (value < lo || value > hi) {
        fault = outside;
        return false;
    }
    return true;
}

PedigreeFault ReadIndividual(ValueReader& reader, int i, PedigreeData& into) {
    PedigreeFault fault = PedigreeFault::None;
    std::int32_t sex, mother, father, count;
    if (!ReadWithin(reader, Female, Male, sex, fault, PedigreeFault::BadSex) ||
        !ReadWithin(reader, 0, MaxIndividuals, mother, fault, PedigreeFault::BadParent) ||
        !ReadWithin(reader, 0, MaxIndividuals, father, fault, PedigreeFault::BadParent) ||
        !ReadWithin(reader, 0, MaxOffspring, count, fault, PedigreeFault::BadOffspringCount))
        return fault;
    into.IndividualSex[i] = static_cast<byte>(sex);
    into.IndividualParents[i][1] = static_cast<byte>(mother);
    into.IndividualParents[i][2] = static_cast<byte>(father);
    into.offnum[i] = static_cast<byte>(count);
    for (int k = 1; k <= count; ++k) {
        std::int32_t child;
        if (!ReadWithin(reader, 1, MaxIndividuals, child, fault, PedigreeFault::BadOffspring))
            return fault;
        into.IndividualOffspring[i][k] = static_cast<byte>(child);
    }
    Rect& box = into.IndividualBox[i];
    for (std::int32_t* edge : {&box.left, &box.top, &box.right, &box.bottom})
        if (!ReadWithin(reader, 0, MaxBoxEdge, *edge, fault, PedigreeFault::BadBox)) return fault;
    into.LoadedBox[i] = box;
    return PedigreeFault::None;
}

}  // namespace

std::string FormatPedigreeFile(const PedigreeData& ped) {
    std::string text(PedigreeFileHeader);
    text += "\r\n";
    AddLine(text, ped.IndividualCount);
    for (int i = 1; i <= ped.IndividualCount; ++i) {
        AddLine(text, ped.IndividualSex[i]);
        AddLine(text, ped.IndividualParents[i][1]);
        AddLine(text, ped.IndividualParents[i][2]);
        AddLine(text, ped.offnum[i]);
        for (int k = 1; k <= ped.offnum[i]; ++k) AddLine(text, ped.IndividualOffspring[i][k]);
        const Rect& box = ped.IndividualBox[i];
        for (std::int32_t edge : {box.left, box.top, box.right, box.bottom}) AddLine(text, edge);
    }
    return text;
}

PedigreeFault ParsePedigreeFile(std::string_view text, PedigreeData& into) {
    if (text.size() > MaxPedigreeFileBytes) return PedigreeFault::TooLong;
    ValueReader reader(text);
    if (!reader.SkipHeader()) return PedigreeFault::NoHeader;
    PedigreeFault fault = PedigreeFault::None;
    std::int32_t n;
    if (!ReadWithin(reader, 0, MaxIndividuals, n, fault, PedigreeFault::BadCount)) return fault;
    into.IndividualCount = n;
    for (int i = 1; i <= n; ++i)
        if ((fault = ReadIndividual(reader, i, into)) != PedigreeFault::None) return fault;
    return CheckPedigree(into);
}

}  // namespace tvl
