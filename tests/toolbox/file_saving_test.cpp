// Saving a whole file: replaced only once every byte is on the disk, links followed, written in
// place where the user may not make a new file in the folder; real failures leave the file as it
// was and say so.
#include "toolbox/file_saving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "tests/child_process.h"
#include "tests/small_filesystem.h"

namespace tvl {
namespace {

namespace fs = std::filesystem;

constexpr char kUnchanged[] = "the file cannot be written; it is unchanged";

class FileSaving : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 (std::string("tovalin-saving-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    }
    void TearDown() override {
        disk.Unmount();
        std::error_code ignored;
        for (const fs::path& made : {folder, folder / "closed"})
            fs::permissions(made, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder);
    }
    static fs::path WriteAt(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    fs::path Write(const std::string& name, const std::string& text) {
        return WriteAt(folder / name, text);
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Nothing but the named entries stands in the folder: no side file is left behind.
    static std::size_t Entries(const fs::path& in) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(in), {}));
    }
#ifndef _WIN32
    static ino_t Inode(const fs::path& path) {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }
    // The save as the ordinary user, in a child process, with writes limited where asked.
    static std::string SaveAsUser(const fs::path& path, const std::string& bytes,
                                  std::optional<rlim_t> fileSizeLimit = {}) {
        const test::ChildResult saved =
            test::InChild({.asOrdinaryUser = true, .fileSizeLimit = fileSizeLimit},
                          [&] { return SaveFileWhole(path.string(), bytes); });
        EXPECT_TRUE(saved.ran) << saved.text;
        return saved.text;
    }
#endif

    fs::path folder;
    test::SmallFilesystem disk;
};

TEST_F(FileSaving, ReplacesAnExistingFileAndLeavesNoSideFile) {
    const fs::path path = Write("old.tvp", "old contents");
    Write("old.tvp.saving", "a file of the user's");
    ASSERT_EQ(SaveFileWhole(path.string(), " ped*\r\n0\r\n"), "");
    EXPECT_EQ(Contents(path), " ped*\r\n0\r\n");
    EXPECT_EQ(Contents(folder / "old.tvp.saving"), "a file of the user's");
    EXPECT_EQ(Entries(folder), 2u);
}

TEST_F(FileSaving, AFailedSaveIsReportedAndKeepsTheOldFile) {
    const fs::path occupied = folder / "occupied";  // a folder cannot be replaced
    fs::create_directories(occupied / "inside");
    EXPECT_EQ(SaveFileWhole(occupied.string(), "new"), "the file cannot be created");
    EXPECT_TRUE(fs::is_directory(occupied / "inside"));
    EXPECT_EQ(SaveFileWhole((folder / "missing" / "new.tvp").string(), "new"),
              "the file cannot be created");
    EXPECT_EQ(Entries(folder), 1u);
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

// A folder where the user may make no new file still lets the user's file in it be saved: it is
// written itself, not replaced, so a second name of it (a hard link) sees what is written. No
// new file is made there.
TEST_F(FileSaving, AFolderThatTakesNoNewFileHasItsFileWrittenInPlace) {
    if (const std::string why = test::NoOrdinaryUser(); !why.empty()) GTEST_SKIP() << why;
    const fs::path path = Write("kept.tvp", "old contents");
    const fs::path sameFile = folder / "same";
    fs::create_hard_link(path, sameFile);
    test::LetOrdinaryUserMakeFiles(folder, false);
    EXPECT_EQ(SaveAsUser(path, "new"), "");
    EXPECT_EQ(Contents(path), "new");
    EXPECT_TRUE(fs::equivalent(path, sameFile));
    EXPECT_EQ(Contents(sameFile), "new");
    EXPECT_EQ(SaveAsUser(folder / "new.tvp", "new"), "the file cannot be created");
    EXPECT_EQ(Entries(folder), 2u);
}

// The folder asked about is the one that holds the file: a link's target in a folder that takes
// no new file is written in place, and a new file through a link to that folder is refused.
TEST_F(FileSaving, ALinkIsFollowedToTheFolderThatHoldsItsFile) {
    if (const std::string why = test::NoOrdinaryUser(); !why.empty()) GTEST_SKIP() << why;
    const fs::path closed = folder / "closed";
    fs::create_directories(closed);
    const fs::path target = WriteAt(closed / "target.tvp", "old contents");
    fs::create_symlink(target, folder / "link.tvp");
    fs::create_directory_symlink(closed, folder / "closed-link");
    test::LetOrdinaryUserMakeFiles(folder, true);
    test::LetOrdinaryUserMakeFiles(closed, false);
    EXPECT_EQ(SaveAsUser(folder / "link.tvp", "new contents"), "");
    EXPECT_EQ(Contents(target), "new contents");
    EXPECT_TRUE(fs::is_symlink(folder / "link.tvp"));
    EXPECT_EQ(SaveAsUser(folder / "closed-link" / "new.tvp", "new"), "the file cannot be created");
    EXPECT_EQ(Entries(closed), 1u);
}

// A write that stops part-way, as a full disk, a quota or an input/output error stops it: in
// either kind of folder the file keeps its old bytes (in place: the same file, written back),
// no new file is left behind, and the message says so. Where no byte at all can be written, the
// old bytes cannot be written back either, and the file, read again, is still as it was.
TEST_F(FileSaving, AWriteThatStopsPartWayLeavesTheFileAsItWasAndSaysSo) {
    if (const std::string why = test::NoOrdinaryUser(); !why.empty()) GTEST_SKIP() << why;
    struct Case {
        const char* name;
        bool newFilesTaken;
        rlim_t limit;
    };
    const Case cases[] = {
        {"a new file beside it, cut at 32 bytes", true, 32},
        {"a new file beside it, no byte written", true, 0},
        {"in place, cut at 32 bytes", false, 32},
        {"in place, no byte written", false, 0},
    };
    const std::string old = "the pedigree saved before";
    const std::string bytes(64, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Write("kept.tvp", old);
        const ino_t file = Inode(path);
        test::LetOrdinaryUserMakeFiles(folder, c.newFilesTaken);
        EXPECT_EQ(SaveAsUser(path, bytes, c.limit), kUnchanged);
        EXPECT_EQ(Contents(path), old);
        EXPECT_EQ(Inode(path), file);
        EXPECT_EQ(Entries(folder), 1u);
        test::LetOrdinaryUserMakeFiles(folder, true);
    }
    EXPECT_EQ(SaveAsUser(folder / "new.tvp", bytes, 32), "the file cannot be written");
    EXPECT_FALSE(fs::exists(folder / "new.tvp"));
    EXPECT_EQ(Entries(folder), 1u);
}

// A full disk, made for the test: the file is as it was, or wholly new where the new bytes fit
// the room it has, and never anything else. A folder without room for a new file entry refuses
// the save: the file is not written in place there.
TEST_F(FileSaving, AFullDiskLeavesTheFileAsItWasOrWhollyNew) {
    if (const std::string why = test::NoOrdinaryUser(); !why.empty()) GTEST_SKIP() << why;
    struct Case {
        const char* name;
        bool newFilesTaken;
        bool noEntryLeft;  // else no byte left
        std::string old;
        std::size_t size;
        std::string message;
    };
    const std::string pedigree(252, 'p');
    const Case cases[] = {
        {"a new file beside it", true, false, pedigree, 324, kUnchanged},
        {"no room for a new file entry", true, true, pedigree, 324, kUnchanged},
        {"in place, the new bytes need more room than the file has", false, false, "old", 8000,
         kUnchanged},
        {"in place, an empty file", false, false, "", 324, kUnchanged},
        {"in place, the new bytes fit the file's room", false, false, pedigree, 324, ""},
    };
    const fs::path at = folder / "disk";
    fs::create_directories(at);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (const std::string why = disk.Mount(at, 64, 16); !why.empty()) GTEST_SKIP() << why;
        const fs::path path = WriteAt(at / "kept.tvp", c.old);
        const ino_t file = Inode(path);
        if (c.noEntryLeft)
            disk.FillFiles();
        else
            disk.FillSpace("filler");
        const std::size_t entries = Entries(at);
        test::LetOrdinaryUserMakeFiles(at, c.newFilesTaken);
        const std::string bytes(c.size, 'n');
        EXPECT_EQ(SaveAsUser(path, bytes), c.message);
        EXPECT_EQ(Contents(path), c.message.empty() ? bytes : c.old);
        EXPECT_EQ(Inode(path), file);
        EXPECT_EQ(Entries(at), entries);
        disk.Unmount();
    }
}

// A file in a folder that takes no new file, which the user may only read or only write, or
// too large for its old bytes to be kept while it is written, is left alone with a message that
// is true of it.
TEST_F(FileSaving, AFileThatCannotBeWrittenInPlaceIsLeftAloneWithATrueMessage) {
    if (const std::string why = test::NoOrdinaryUser(); !why.empty()) GTEST_SKIP() << why;
    struct Case {
        const char* name;
        fs::perms mode;
        std::uintmax_t size;  // past the old text: a hole
        std::string message;
    };
    const fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write;
    const Case cases[] = {
        {"read-only", fs::perms::owner_read, 0, kUnchanged},
        {"write-only", fs::perms::owner_write, 0,
         "the file cannot be read, so it was not written; it is unchanged"},
        {"too large", readWrite, (std::uintmax_t{1} << 24) + 1,
         "the file is too large to be written in place; it is unchanged"},
    };
    const std::string old = "the pedigree saved before";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Write("kept.tvp", old);
        if (c.size) fs::resize_file(path, c.size);
        const std::uintmax_t size = fs::file_size(path);
        fs::permissions(path, c.mode);
        test::LetOrdinaryUserMakeFiles(folder, false);
        EXPECT_EQ(SaveAsUser(path, "new contents"), c.message);
        fs::permissions(path, readWrite);
        EXPECT_EQ(fs::file_size(path), size);
        std::string start(old.size(), '\0');
        std::ifstream(path, std::ios::binary).read(start.data(), std::streamsize(start.size()));
        EXPECT_EQ(start, old);
        test::LetOrdinaryUserMakeFiles(folder, true);
        fs::remove(path);
    }
}
#endif

}  // namespace
}  // namespace tvl
