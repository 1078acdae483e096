// Work run in a child process: as an ordinary user where the tests run as root, and with a limit
// on the size of the files it writes, as a full disk or a quota stops a write part-way.
#pragma once

#ifndef _WIN32

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tvl::test {

// The user that stands for a student where the tests run as root: nobody.
inline constexpr uid_t kNobodyId = 65534;

struct ChildLimits {
    // The work runs as an ordinary user: the user who runs the tests, or nobody in place of root
    // (root may write where the user may not).
    bool asOrdinaryUser = false;
    // Writes past this many bytes of a file fail; the signal that would end the child for it is
    // ignored, so the write returns what it wrote and then fails.
    std::optional<rlim_t> fileSizeLimit;
};

// What the child's work returned, or, where it did not run to its end, why not.
struct ChildResult {
    bool ran = false;
    std::string text;
};

namespace child_detail {

inline std::string Failed(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Empty where the child is now what the limits ask for, else why it is not.
inline std::string Become(const ChildLimits& limits) {
    if (limits.asOrdinaryUser && ::geteuid() == 0) {
        if (::setgroups(0, nullptr) != 0) return Failed("setgroups");
        if (::setgid(kNobodyId) != 0) return Failed("setgid to nobody");
        if (::setuid(kNobodyId) != 0) return Failed("setuid to nobody");
    }
    if (limits.fileSizeLimit) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return Failed("getrlimit");
        limit.rlim_cur = *limits.fileSizeLimit;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return Failed("setrlimit");
    }
    return {};
}

inline void WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace child_detail

// Runs the work in a child process (forked, not started afresh: it has the test's state) and
// returns the text it returned. The child only does the work and ends, so checks are made by the
// caller on the text; the files it made stay for the caller to look at.
inline ChildResult InChild(const ChildLimits& limits, const std::function<std::string()>& work) {
    int ends[2];
    if (::pipe(ends) != 0) return {false, child_detail::Failed("pipe")};
    std::fflush(nullptr);  // nothing buffered before is written twice
    const pid_t child = ::fork();
    if (child < 0) return {false, child_detail::Failed("fork")};
    if (child == 0) {
        ::close(ends[0]);
        int status = 0;
        std::string text = child_detail::Become(limits);
        if (!text.empty()) {
            status = 2;
        } else {
            try {
                text = work();
            } catch (...) {
                text = "the work threw an exception";
                status = 3;
            }
        }
        child_detail::WriteAll(ends[1], text);
        ::_exit(status);
    }
    ::close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return {false, "the child was ended by signal " + std::to_string(WTERMSIG(status))};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, text};
}

// Empty where an ordinary user can be had, else why not: the tests run as root, and root cannot
// become nobody here.
inline std::string NoOrdinaryUser() {
    if (::geteuid() != 0) return {};
    static const std::string why = [] {
        const ChildResult probe =
            InChild({.asOrdinaryUser = true, .fileSizeLimit = {}}, [] { return std::string(); });
        return probe.ran ? std::string() : "no ordinary user can be had: " + probe.text;
    }();
    return why;
}

// Makes the file or folder the ordinary user's (nobody's where the tests run as root).
inline void GiveToOrdinaryUser(const std::filesystem::path& path) {
    if (::geteuid() == 0 && ::lchown(path.c_str(), kNobodyId, kNobodyId) != 0)
        std::perror(path.c_str());
}

// Makes the folder and what is in it the ordinary user's, everyone may read and enter it, and
// only where asked may the user make new files in it.
inline void LetOrdinaryUserMakeFiles(const std::filesystem::path& folder, bool may) {
    namespace fs = std::filesystem;
    GiveToOrdinaryUser(folder);
    for (const auto& entry : fs::directory_iterator(folder)) GiveToOrdinaryUser(entry);
    const fs::perms readAndEnter = fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder, may ? readAndEnter | fs::perms::owner_write : readAndEnter);
}

}  // namespace tvl::test

#endif
