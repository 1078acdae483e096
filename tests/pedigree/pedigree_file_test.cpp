// The saved pedigree file: exact bytes, round trips, line ends and refused files.
#include "pedigree/pedigree_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "pedigree/pedigree_file_procedures.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "classlib/seams.h"
#include "pedigree/cousin_pedigree.h"
#include "pedigree/pedigree_analysis.h"
#include "pedigree_fixtures.h"
#include "tests/child_process.h"

namespace tvl {
namespace {

namespace fs = std::filesystem;

// File text from whitespace-separated values, one per line, after the header.
std::string FileOf(const std::string& values, std::string_view header = " ped*") {
    std::string text(header);
    text += "\r\n";
    std::istringstream words(values);
    for (std::string word; words >> word;) text += word + "\r\n";
    return text;
}

// Mother 1 and father 2 with their daughter 3.
const std::string Family = "3  1 0 0 1 3 10 10 42 42  2 0 0 1 3 60 10 92 42  1 1 2 0 35 80 67 112";

void ExpectSamePedigree(const PedigreeData& a, const PedigreeData& b) {
    ASSERT_EQ(a.IndividualCount, b.IndividualCount);
    for (int i = 1; i <= MaxIndividuals; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.IndividualSex[i], b.IndividualSex[i]);
        EXPECT_EQ(a.IndividualParents[i], b.IndividualParents[i]);
        EXPECT_EQ(a.offnum[i], b.offnum[i]);
        EXPECT_EQ(a.IndividualOffspring[i], b.IndividualOffspring[i]);
        EXPECT_EQ(a.IndividualBox[i], b.IndividualBox[i]);
        EXPECT_EQ(a.LoadedBox[i], b.LoadedBox[i]);
    }
}

// ---- reading and writing text ----

TEST(PedigreeFile, SelfingExampleReadsExactlyAndWritesBackByteForByte) {
    const std::string example =
        " ped*\r\n6\r\n"
        "1\r\n0\r\n0\r\n2\r\n2\r\n2\r\n303\r\n12\r\n335\r\n44\r\n"
        "1\r\n1\r\n1\r\n2\r\n3\r\n3\r\n303\r\n89\r\n335\r\n121\r\n"
        "1\r\n2\r\n2\r\n2\r\n4\r\n4\r\n303\r\n163\r\n335\r\n195\r\n"
        "1\r\n3\r\n3\r\n2\r\n5\r\n5\r\n303\r\n234\r\n335\r\n266\r\n"
        "1\r\n4\r\n4\r\n2\r\n6\r\n6\r\n303\r\n317\r\n335\r\n349\r\n"
        "1\r\n5\r\n5\r\n0\r\n303\r\n394\r\n335\r\n426\r\n";
    auto read = std::make_unique<PedigreeData>();
    ASSERT_EQ(ParsePedigreeFile(example, *read), PedigreeFault::None);
    ExpectSamePedigree(*read, *test::MakePedigree(test::StoredTable(4)));
    EXPECT_EQ(FormatPedigreeFile(*read), example);
}

TEST(PedigreeFile, StoredPedigreesSurviveSaveAndRead) {
    std::mt19937 generator(3);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        auto ped = test::MakePedigree(test::StoredTable(k));
        if (k == 1) RandomiseCousinSexesWith(*ped, [&] { return int(generator() % 32768); });
        auto read = std::make_unique<PedigreeData>();
        ASSERT_EQ(ParsePedigreeFile(FormatPedigreeFile(*ped), *read), PedigreeFault::None);
        ExpectSamePedigree(*read, *ped);
    }
}

// Pedigrees that simulation cannot take, or that have no descent line at all, are written and
// read back as the same pedigree with the same status.
TEST(PedigreeFile, PedigreesOfEveryStatusBeyondSimulationSurviveSaveAndRead) {
    using test::Box;
    auto line = [](int length) {
        test::PersonTable table;
        for (int i = 1; i <= length; ++i)
            table.push_back({Female, Box(100 + 40 * i, 10 + 70 * (i - 1)), i - 1, 0, {}});
        return test::WithOffspring(table);
    };
    // 32 individuals: eight couples with two children each.
    test::PersonTable large;
    for (int i = 0; i < 16; ++i)
        large.push_back({i % 2 ? Male : Female, Box(10 + 40 * i, 10), 0, 0, {}});
    for (int i = 0; i < 16; ++i)
        large.push_back(
            {i % 2 ? Male : Female, Box(10 + 40 * i, 90), i / 2 * 2 + 1, i / 2 * 2 + 2, {}});
    const struct {
        const char* name;
        test::PersonTable table;
        int status;
    } cases[] = {
        {"no descent line",
         {{Female, Box(100, 10), 0, 0, {}}, {Male, Box(200, 10), 0, 0, {}}},
         StatusNoOffspring},
        {"32 individuals", test::WithOffspring(large), StatusTooLargeForSimulation},
        {"a line of eight ancestors", line(9), StatusTooLargeForCalculation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ped = test::MakePedigree(c.table);
        AnalysePedigreeData(*ped);
        ASSERT_EQ(ped->PedigreeStatus, c.status);
        auto read = std::make_unique<PedigreeData>();
        ASSERT_EQ(ParsePedigreeFile(FormatPedigreeFile(*ped), *read), PedigreeFault::None);
        ExpectSamePedigree(*read, *ped);
        AnalysePedigreeData(*read);
        EXPECT_EQ(read->PedigreeStatus, c.status);
    }
}

// A file moved between systems keeps its values whatever its line ends became.
TEST(PedigreeFile, CarriageReturnsOrLineFeedsAloneReadAsTheSameFile) {
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const auto ped = test::MakePedigree(test::StoredTable(k));
        const std::string crlf = FormatPedigreeFile(*ped);
        for (char kept : {'\r', '\n'}) {
            std::string text = crlf;
            std::erase(text, kept == '\r' ? '\n' : '\r');
            auto read = std::make_unique<PedigreeData>();
            ASSERT_EQ(ParsePedigreeFile(text, *read), PedigreeFault::None) << int(kept);
            ExpectSamePedigree(*read, *ped);
        }
    }
}

struct AcceptedCase {
    const char* name;
    std::string text;
    int count;
};

TEST(PedigreeFile, AcceptsWhatTheReadingRulesAllow) {
    std::string lfOnly = FileOf(Family);
    std::erase(lfOnly, '\r');
    std::string noFinalLineEnd = FileOf(Family);
    noFinalLineEnd.resize(noFinalLineEnd.size() - 2);
    std::string blanksAndTrailingText = FileOf(Family);
    blanksAndTrailingText.replace(blanksAndTrailingText.find("\r\n3\r\n"), 5,
                                  "\r\n\r\n   3 individuals\r\n");
    const AcceptedCase cases[] = {
        {"header followed by more text", FileOf(Family, " ped* written by hand"), 3},
        {"line feeds only", lfOnly, 3},
        {"no line end after the last value", noFinalLineEnd, 3},
        {"empty lines, blanks and text after a value", blanksAndTrailingText, 3},
        {"no individuals", FileOf("0"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = std::make_unique<PedigreeData>();
        ASSERT_EQ(ParsePedigreeFile(c.text, *read), PedigreeFault::None);
        EXPECT_EQ(read->IndividualCount, c.count);
        if (c.count == 3) {
            EXPECT_EQ(read->IndividualParents[3][2], 2);
            EXPECT_EQ(read->IndividualBox[3], (Rect{35, 80, 67, 112}));
        }
    }
}

struct RefusedCase {
    const char* name;
    std::string text;
    PedigreeFault fault;
};

std::vector<RefusedCase> RefusedCases() {
    using PF = PedigreeFault;
    return {
        {"no leading blank in the header", FileOf(Family, "ped*"), PF::NoHeader},
        {"empty file", "", PF::NoHeader},
        {"40 individuals", FileOf("40"), PF::BadCount},
        {"a negative count", FileOf("-3"), PF::BadCount},
        {"sex 0", FileOf("1  0 0 0 0 10 10 42 42"), PF::BadSex},
        {"sex 3", FileOf("1  3 0 0 0 10 10 42 42"), PF::BadSex},
        {"9 offspring", FileOf("1  1 0 0 9 10 10 42 42"), PF::BadOffspringCount},
        {"offspring 0", FileOf("2  1 0 0 1 0 10 10 42 42  1 1 0 0 60 10 92 42"), PF::BadOffspring},
        {"offspring above the count", FileOf("2  1 0 0 1 3 10 10 42 42  1 1 0 0 60 10 92 42"),
         PF::BadOffspring},
        {"offspring 300 (0 in a byte)", FileOf("2  1 0 0 1 300 10 10 42 42  1 1 0 0 60 10 92 42"),
         PF::BadOffspring},
        {"own offspring", FileOf("1  1 0 0 1 1 10 10 42 42"), PF::BadOffspring},
        {"parent 33", FileOf("1  1 33 0 0 10 10 42 42"), PF::BadParent},
        {"parent above the count", FileOf("1  1 2 0 0 10 10 42 42"), PF::BadParent},
        {"own parent", FileOf("1  1 1 1 2 1 1 10 10 42 42"), PF::BadParent},
        {"male in slot 1 with two parents",
         FileOf("3  1 0 0 1 3 10 10 42 42  2 0 0 1 3 60 10 92 42  1 2 1 0 35 80 67 112"),
         PF::ParentOfWrongSex},
        {"female in slot 2 with two parents",
         FileOf("3  1 0 0 1 3 10 10 42 42  1 0 0 1 3 60 10 92 42  1 1 2 0 35 80 67 112"),
         PF::ParentOfWrongSex},
        {"offspring list without the parent slot",
         FileOf("3  1 0 0 1 3 10 10 42 42  2 0 0 1 3 60 10 92 42  1 0 2 0 35 80 67 112"),
         PF::LinksDisagree},
        {"parent slot without the offspring list",
         FileOf("3  1 0 0 1 3 10 10 42 42  2 0 0 0 60 10 92 42  1 1 2 0 35 80 67 112"),
         PF::LinksDisagree},
        {"each the parent of the other", FileOf("2  1 0 2 1 2 10 10 42 42  2 1 0 1 1 60 10 92 42"),
         PF::OwnAncestor},
        {"box with right = left", FileOf("1  1 0 0 0 10 10 10 42"), PF::BadBox},
        {"box with a negative edge", FileOf("1  1 0 0 0 -5 10 42 42"), PF::BadBox},
        {"box beyond 32767", FileOf("1  1 0 0 0 10 10 40000 42"), PF::BadBox},
        {"a 12-digit number", FileOf("1  1 0 0 0 10 10 123456789012 42"), PF::NotANumber},
        {"a text value", FileOf("1  1 0 0 zero 10 10 42 42"), PF::NotANumber},
        {"digits followed by letters", FileOf("2x"), PF::NotANumber},
        {"a decimal fraction", FileOf("1  1 0 0 0 10.5 10 42 42"), PF::NotANumber},
        {"cut short after the first individual", FileOf("2  1 0 0 0 10 10 42 42"), PF::BadSex},
        {"cut short inside a box", FileOf("1  1 0 0 0 10 10"), PF::BadBox},
        {"far too long", FileOf(Family) + std::string(MaxPedigreeFileBytes, ' '), PF::TooLong},
    };
}

TEST(PedigreeFile, RefusesEveryUnsoundFile) {
    for (const auto& c : RefusedCases()) {
        SCOPED_TRACE(c.name);
        auto read = std::make_unique<PedigreeData>();
        EXPECT_EQ(ParsePedigreeFile(c.text, *read), c.fault);
    }
}

// ---- files on disk ----

class PedigreeFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("tovalin-pedigree-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        current = test::MakePedigree(test::StoredTable(2));
        before = test::MakePedigree(test::StoredTable(2));
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) {
        fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
    std::unique_ptr<PedigreeData> current, before;
};

TEST_F(PedigreeFileOnDisk, RefusedFilesLeaveTheCurrentPedigreeUnchanged) {
    for (const auto& c : RefusedCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadPedigreeFileAt(Write("bad.tvp", c.text), *current), c.fault);
        ExpectSamePedigree(*current, *before);
    }
    EXPECT_EQ(ReadPedigreeFileAt((folder / "missing.tvp").string(), *current),
              PedigreeFault::Unreadable);
    ExpectSamePedigree(*current, *before);
    // A sound file that may not be read is told apart from an unsound one.
    const std::string sound = Write("locked.tvp", FileOf(Family));
    TestSeams().readRefused = [&sound](const std::string& path) { return path == sound; };
    EXPECT_EQ(ReadPedigreeFileAt(sound, *current), PedigreeFault::ReadRefused);
    ResetSeams();
    ExpectSamePedigree(*current, *before);
}

#ifndef _WIN32
// The system's own refusal, as an ordinary user meets it: a file in a folder that may not be
// entered is refused as unreadable, not taken for a missing one, and the pedigree is kept.
TEST_F(PedigreeFileOnDisk, AFileInAFolderThatMayNotBeEnteredIsRefused) {
    if (const std::string why = test::NoOrdinaryUser(); !why.empty()) GTEST_SKIP() << why;
    fs::create_directories(folder / "closed");
    const std::string path = Write("closed/family.tvp", FileOf(Family));
    test::LetOrdinaryUserMakeFiles(folder, true);
    fs::permissions(folder / "closed", fs::perms::owner_read | fs::perms::owner_write);
    const test::ChildResult read =
        test::InChild({.asOrdinaryUser = true, .fileSizeLimit = {}}, [&] {
            const PedigreeFault fault = ReadPedigreeFileAt(path, *current);
            ExpectSamePedigree(*current, *before);
            return std::to_string(static_cast<int>(fault)) +
                   (::testing::Test::HasFailure() ? ", the pedigree changed" : "");
        });
    fs::permissions(folder / "closed", fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(read.ran) << read.text;
    EXPECT_EQ(read.text, std::to_string(static_cast<int>(PedigreeFault::ReadRefused)));
}
#endif

TEST_F(PedigreeFileOnDisk, ReadReplacesTheWholePedigree) {
    ASSERT_EQ(ReadPedigreeFileAt(Write("family.tvp", FileOf(Family)), *current),
              PedigreeFault::None);
    EXPECT_EQ(current->IndividualCount, 3);
    EXPECT_EQ(current->LoadedBox[2], (Rect{60, 10, 92, 42}));
    for (int i = 4; i <= 11; ++i) {
        EXPECT_EQ(current->offnum[i], 0);
        EXPECT_EQ(current->IndividualParents[i][1], 0);
    }
}

TEST_F(PedigreeFileOnDisk, LongPathsAreUsedWhole) {
    fs::path deep = folder;
    while (deep.string().size() < 180) deep /= std::string(40, 'd');
    fs::create_directories(deep);
    const std::string path = (deep / std::string(300 - deep.string().size() - 1, 'p')).string();
    ASSERT_EQ(path.size(), 300u);
    std::ofstream(path, std::ios::binary) << FormatPedigreeFile(*before);
    auto read = std::make_unique<PedigreeData>();
    ASSERT_EQ(ReadPedigreeFileAt(path, *read), PedigreeFault::None);
    ExpectSamePedigree(*read, *before);
}

// Only a regular file is read: a folder, a device or a named pipe is refused at once (a pipe
// without a writer would otherwise keep the program waiting), and nothing changes.
TEST_F(PedigreeFileOnDisk, WhatIsNotARegularFileIsRefusedAtOnce) {
    std::vector<std::string> paths = {folder.string()};
#ifndef _WIN32
    paths.push_back("/dev/null");
    const fs::path pipe = folder / "pipe.tvp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    paths.push_back(pipe.string());
#endif
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReadPedigreeFileAt(path, *current), PedigreeFault::Unreadable);
        ExpectSamePedigree(*current, *before);
    }
}

}  // namespace
}  // namespace tvl
