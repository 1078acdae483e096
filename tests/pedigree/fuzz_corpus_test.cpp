// The fuzzer's corpus and every crash input it found, replayed through the pedigree file reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pedigree/fuzz/pedigree_file_checks.h"
#include "pedigree/pedigree_check.h"
#include "pedigree/pedigree_file.h"
#include "pedigree/pedigree_file_procedures.h"

namespace tvl {
namespace {

namespace fs = std::filesystem;

// The tests feed the files of both folders to the pedigree reader, once as raw bytes for the
// property check and once as files read over a known pedigree. A missing folder is skipped here,
// and the paths are sorted because a directory lists its entries in no fixed order.
std::vector<fs::path> Inputs() {
    std::vector<fs::path> inputs;
    for (const char* folder : {TOVALIN_FUZZ_DIR "/corpus", TOVALIN_FUZZ_DIR "/crashes"}) {
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// Binary mode and the unformatted iterator keep line ends and blanks as they are in the file. A
// file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FuzzCorpus, EveryInputKeepsTheReadersProperties) {
    const std::vector<fs::path> inputs = Inputs();
    // Without this floor, a wrong folder would give an empty list and the loop would pass without
    // testing anything.
    ASSERT_GE(inputs.size(), 5u) << "no corpus at " TOVALIN_FUZZ_DIR;
    for (const fs::path& input : inputs)
        EXPECT_EQ(CheckPedigreeFileBytes(Bytes(input)), "") << input.filename();
}

// Read from its file, an input replaces the current pedigree only when it is sound, and then
// exactly by what the file holds.
TEST(FuzzCorpus, AFileReplacesTheCurrentPedigreeOnlyWhenSound) {
    auto start = std::make_unique<PedigreeData>();
    ASSERT_EQ(ParsePedigreeFile(Bytes(TOVALIN_FUZZ_DIR "/corpus/first_cousin.tvp"), *start),
              PedigreeFault::None);
    const std::string startText = FormatPedigreeFile(*start);
    int sound = 0;
    for (const fs::path& input : Inputs()) {
        // Each input gets its own copy of the start, so a pedigree taken from one file does not
        // carry over to the next.
        auto current = std::make_unique<PedigreeData>(*start);
        auto parsed = std::make_unique<PedigreeData>();
        // Parsing the bytes in memory sets the expected verdict, which reading the same file by
        // its path must match.
        const bool expectSound = ParsePedigreeFile(Bytes(input), *parsed) == PedigreeFault::None;
        const PedigreeFault fault = ReadPedigreeFileAt(input.string(), *current);
        EXPECT_EQ(fault == PedigreeFault::None, expectSound) << input.filename();
        if (fault == PedigreeFault::None) {
            ++sound;
            EXPECT_EQ(CheckPedigree(*current), PedigreeFault::None) << input.filename();
            EXPECT_EQ(FormatPedigreeFile(*current), FormatPedigreeFile(*parsed))
                << input.filename();
        } else {
            // A refused file must change nothing: a partly filled pedigree would show in the
            // formatted text.
            EXPECT_EQ(FormatPedigreeFile(*current), startText) << input.filename();
        }
    }
    EXPECT_GT(sound, 0);
}

}  // namespace
}  // namespace tvl
