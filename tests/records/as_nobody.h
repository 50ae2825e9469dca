#pragma once

// Helpers for tests of files on disk: a temporary folder, and running code as an ordinary user.
// Tests run as root, and root ignores file permissions, so a read-only file only refuses a
// write to a process that has dropped to another user.

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zorvik::test {

inline constexpr uid_t NobodyId = 65534;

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

// Runs body in a forked child as user and group 65534; the child's text comes back through a
// pipe. The body must not use GoogleTest's assertions; the parent checks the outcome.
inline ChildOutcome runAsNobody(const std::function<void(std::string& output)>& body) {
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("pipe failed");
    pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)
            ::_exit(99);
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

} // namespace zorvik::test
