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

// The same whoever runs the tests: the folder's refusal comes from the seam.
TEST_F(FileSaving, AFolderRefusingNewFilesHasItsFileWrittenInPlace) {
    const fs::path path = Write("kept.tvp", "old contents");
    const std::string refusing = fs::canonical(folder).string();
    TestSeams().newFilesRefused = [&](const std::string& f) { return f == refusing; };
    EXPECT_EQ(SaveFileWhole(path.string(), "new"), "");
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(Entries(), 1u);
    EXPECT_NE(SaveFileWhole((folder / "new.tvp").string(), "new"), "") << "no file is made";
    EXPECT_EQ(Entries(), 1u);
    ResetSeams();
}

}  // namespace
}  // namespace tvl
