// A small in-memory filesystem mounted for a test, to be filled so that saving on it fails as on
// a full disk.
#pragma once

#ifdef __linux__
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace tvl::test {

class SmallFilesystem {
  public:
    SmallFilesystem() = default;
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;
    ~SmallFilesystem() { Unmount(); }

    // Mounts a filesystem of the size (in KiB) with room for so many files and folders at the
    // folder, which must exist. Returns empty, or why it cannot be mounted here (mounting needs
    // root, and Linux).
    std::string Mount(const std::filesystem::path& folder, int kilobytes, int files) {
#ifdef __linux__
        const std::string options =
            "size=" + std::to_string(kilobytes) + "k,nr_inodes=" + std::to_string(files);
        if (::mount("tovalin-test", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
            return std::string("a small filesystem cannot be mounted here (that needs root): ") +
                   std::strerror(errno);
        at = folder;
        return {};
#else
        (void)folder, (void)kilobytes, (void)files;
        return "a small filesystem is mounted for the test on Linux only";
#endif
    }

    // Takes every free byte with a file of the name in the filesystem's top folder.
    void FillSpace(const std::string& name) {
#ifdef __linux__
        const int fd = ::open((at / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string page(4096, 'f');
        while (fd >= 0 && ::write(fd, page.data(), page.size()) > 0) {
        }
        if (fd >= 0) ::close(fd);
#endif
    }

    // Takes every free file entry with empty files in the filesystem's top folder.
    void FillFiles() {
#ifdef __linux__
        for (int n = 0;; ++n) {
            const int fd = ::open((at / ("taken" + std::to_string(n))).c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (fd < 0) return;
            ::close(fd);
        }
#endif
    }

    void Unmount() {
#ifdef __linux__
        if (!at.empty()) ::umount2(at.c_str(), MNT_DETACH);
#endif
        at.clear();
    }

  private:
    std::filesystem::path at;
};

}  // namespace tvl::test
