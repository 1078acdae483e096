// Saving a whole file: replaced only once written, links followed, written in place where
// the folder takes no new file.
#include "toolbox/file_saving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "classlib/seams.h"

namespace tvl {
namespace {

namespace fs = std::filesystem;

class FileSaving : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 (std::string("tovalin-saving-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        ResetSeams();
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The folder takes no new file, whoever runs the tests.
    void RefuseNewFiles() {
        TestSeams().newFilesRefused = [refusing = fs::canonical(folder).string()](
                                          const std::string& f) { return f == refusing; };
    }
    // Nothing but the named entries stands in the folder: no side file is left behind.
    std::size_t Entries() {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    fs::path folder;
};

TEST_F(FileSaving, ReplacesAnExistingFileAndLeavesNoSideFile) {
    const fs::path path = Write("old.tvp", "old contents");
    Write("old.tvp.saving", "a file of the user's");
    ASSERT_EQ(SaveFileWhole(path.string(), " ped*\r\n0\r\n"), "");
    EXPECT_EQ(Contents(path), " ped*\r\n0\r\n");
    EXPECT_EQ(Contents(folder / "old.tvp.saving"), "a file of the user's");
    EXPECT_EQ(Entries(), 2u);
}

TEST_F(FileSaving, AFailedSaveIsReportedAndKeepsTheOldFile) {
    const fs::path occupied = folder / "occupied";  // a folder cannot be replaced
    fs::create_directories(occupied / "inside");
    EXPECT_NE(SaveFileWhole(occupied.string(), "new"), "");
    EXPECT_TRUE(fs::is_directory(occupied / "inside"));
    EXPECT_NE(SaveFileWhole((folder / "missing" / "new.tvp").string(), "new"), "");
    EXPECT_EQ(Entries(), 1u);
}

#ifndef _WIN32
TEST_F(FileSaving, ASymbolicLinkKeepsPointingAtItsWrittenTarget) {
    const fs::path target = Write("target.tvp", "old contents");
    const fs::path link = folder / "link.tvp";
    fs::create_symlink(target, link);
    ASSERT_EQ(SaveFileWhole(link.string(), "new contents"), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(target), "new contents");
}

// A folder that takes no new file still lets a writable file in it be saved.
TEST_F(FileSaving, AFolderWithoutRoomForANewFileIsWrittenInPlace) {
    const fs::path path = Write("kept.tvp", "old contents");
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    if (std::ofstream(folder / "probe")) GTEST_SKIP() << "the folder takes new files anyway";
    ASSERT_EQ(SaveFileWhole(path.string(), "new contents"), "");
    EXPECT_EQ(Contents(path), "new contents");
}
#endif

// The same whoever runs the tests: the folder's refusal comes from the seam. A second name of
// the file (a hard link) sees what is written, so the file is written itself, not replaced.
TEST_F(FileSaving, AFolderRefusingNewFilesHasItsFileWrittenInPlace) {
    const fs::path path = Write("kept.tvp", "old contents");
    const fs::path sameFile = folder / "same";
    fs::create_hard_link(path, sameFile);
    RefuseNewFiles();
    EXPECT_EQ(SaveFileWhole(path.string(), "new"), "");
    EXPECT_EQ(Contents(path), "new");
    EXPECT_TRUE(fs::equivalent(path, sameFile));
    EXPECT_EQ(Contents(sameFile), "new");
    EXPECT_EQ(Entries(), 2u);
    EXPECT_NE(SaveFileWhole((folder / "new.tvp").string(), "new"), "") << "no file is made";
    EXPECT_EQ(Entries(), 2u);
}

// A write in place that fails puts the old contents back where it can, and says whether it did.
TEST_F(FileSaving, AFailedWriteInPlaceKeepsTheOldContentsAndSaysSo) {
    struct Case {
        const char* name;
        int failingWrites;  // the new contents' write, then the old contents' write back
        std::string message;
        bool kept;
    };
    const Case cases[] = {
        {"the old contents written back", 1, "the file cannot be written; it is unchanged", true},
        {"the write back failing too", 2,
         "the file cannot be written, and what it held before is lost", false},
    };
    const std::string old = "old";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Write("kept.tvp", old);
        RefuseNewFiles();
        int writes = 0;
        TestSeams().writeFails = [&](const std::string& file) {
            return file == path.string() && ++writes <= c.failingWrites;
        };
        EXPECT_EQ(SaveFileWhole(path.string(), "new contents, longer than the old"), c.message);
        EXPECT_EQ(Contents(path) == old, c.kept);
        EXPECT_EQ(Entries(), 1u);
    }
}

#ifndef _WIN32
// The folder that the seam is asked about is the real folder, also for a new file's name.
TEST_F(FileSaving, AFolderReachedThroughALinkIsRefusedAsItself) {
    const fs::path link = folder.string() + "-link";
    fs::remove(link);
    fs::create_directory_symlink(folder, link);
    RefuseNewFiles();
    EXPECT_NE(SaveFileWhole((link / "new.tvp").string(), "new"), "");
    EXPECT_EQ(Entries(), 0u);
    fs::remove(link);
}
#endif

}  // namespace
}  // namespace tvl
