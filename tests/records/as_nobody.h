#pragma once

// Helpers for tests of files on disk: a temporary folder, and running code as an ordinary user
// or with mounts of its own.
// Tests run as root, and root ignores file permissions, so a read-only file only refuses a
// write to a process that has dropped to another user.

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <iterator>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorvik::test {

inline constexpr uid_t NobodyId = 65534;

// The tests that drop to another user, mount a folder or make device nodes need root; a build
// as an ordinary user (the Debian package's) skips them.
#define ZORVIK_SKIP_UNLESS_ROOT()                                                                  \
    if (::geteuid() != 0)                                                                          \
    GTEST_SKIP() << "needs root: it drops to another user or mounts a folder of its own"

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvik-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        // Open to the ordinary user that the permission tests drop to.
        std::filesystem::permissions(path_, std::filesystem::perms::all);
    }
    ~TempDir() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct ChildOutcome {
    int exitCode = -1;  // -1 when the child did not end normally
    std::string output; // what the body appended to its text
};

// Drops the calling process to user and group 65534, for good.
inline bool dropToNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(NobodyId) == 0 && ::setuid(NobodyId) == 0;
}

// Gives the calling process a mount table of its own and mounts a fresh tmpfs on folder, where
// device nodes may be made: a test's /dev/null never touches the machine's.
inline bool mountPrivateTmpfs(const std::filesystem::path& folder, const std::string& options) {
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("zorvik-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// The exit code of a child whose prepare step failed.
inline constexpr int PrepareFailed = 99;

// Runs body in a forked child once prepare has succeeded; the child's text comes back through
// a pipe. The body must not use GoogleTest's assertions; the parent checks the outcome. A
// child still running after a minute is killed, so a hang fails the test instead of stalling it.
inline ChildOutcome runInChild(const std::function<bool()>& prepare,
                               const std::function<void(std::string& output)>& body) {
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("pipe failed");
    pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(60);
        if (!prepare())
            ::_exit(PrepareFailed);
        std::string output;
        body(output);
        ssize_t written = ::write(channel[1], output.data(), output.size());
        ::_exit(written == static_cast<ssize_t>(output.size()) ? 0 : 98);
    }
    ::close(channel[1]);
    ChildOutcome outcome;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0)
        outcome.output.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status))
        outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

// Runs body in a forked child as user and group 65534.
inline ChildOutcome runAsNobody(const std::function<void(std::string& output)>& body) {
    return runInChild(dropToNobody, body);
}

} // namespace zorvik::test
