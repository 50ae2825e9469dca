// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for tests of files on disk: a temporary folder, and running code as an ordinary user
// or with mounts of its own, whether the tests run as root or as an ordinary user.
// Root ignores file permissions, so under root a read-only file only refuses a write to a
// process that has dropped to another user; an ordinary user is refused as it is.

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <linux/capability.h>
#include <pwd.h>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorvik::test {

inline constexpr uid_t NobodyId = 65534;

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
        // Open to the ordinary user that the permission tests drop to under root.
        std::filesystem::permissions(path_, std::filesystem::perms::all);
    }
    ~TempDir() {
        // A folder a test made read-only would keep an ordinary user from removing its files.
        std::error_code error;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        error.clear();
        for (std::filesystem::recursive_directory_iterator entry(path_, error), end;
             !error && entry != end; entry.increment(error)) {
            std::error_code ignored;
            if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
                std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
        }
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

namespace detail {

// Whether an id has a place in this process's user namespace (a line of /proc/self/uid_map or
// gid_map: first id inside, first id outside, count).
inline bool mapped(const char* map, unsigned long id) {
    std::ifstream in(map);
    unsigned long inside = 0, outside = 0, count = 0;
    while (in >> inside >> outside >> count) {
        if (id >= inside && id - inside < count)
            return true;
    }
    return false;
}

// Gives up every capability, so that the rest runs under the file permissions as an ordinary
// user does: after a new user namespace, or as the root of one that maps that root alone.
inline bool dropCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace detail

// Root that may act for another user: user 0 with user and group 65534 at hand, on a machine or
// in a container of its own. The root of a user namespace that maps itself alone (`unshare
// -r`) cannot become another user, and is taken for the ordinary user it stands for.
inline bool isRoot() {
    return ::geteuid() == 0 && detail::mapped("/proc/self/uid_map", NobodyId) &&
           detail::mapped("/proc/self/gid_map", NobodyId);
}

// Under root, drops the calling process to user and group 65534, for good; an ordinary user
// is already one, and only gives up any capabilities it holds.
inline bool becomeTestUser() {
    if (!isRoot())
        return detail::dropCapabilities();
    return ::setgroups(0, nullptr) == 0 && ::setgid(NobodyId) == 0 && ::setuid(NobodyId) == 0;
}

// Under root, gives a file to the user that becomeTestUser() drops to; an ordinary user owns
// what it made.
inline bool giveToTestUser(const std::filesystem::path& path) {
    return !isRoot() || ::lchown(path.c_str(), NobodyId, NobodyId) == 0;
}

// The exit code of a child whose root may not make device nodes (the root of a container
// that runs in a user namespace). The test is then skipped, not failed.
inline constexpr int DevicesRefused = 96;

// The exit code of a child that could not have a mount table of its own: the kernel or the
// container refuses the namespaces. The test is then skipped, not failed.
inline constexpr int NamespacesRefused = 97;

namespace detail {

inline bool writeText(const char* path, const std::string& text) {
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = ::write(file, text.data(), text.size()) == ssize_t(text.size());
    return ::close(file) == 0 && written;
}

// A user namespace in which the user is itself (its own ids mapped to themselves), and a
// mount namespace that it owns.
inline bool unshareAsOrdinaryUser() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        ::_exit(NamespacesRefused);
    return writeText("/proc/self/setgroups", "deny") &&
           writeText("/proc/self/uid_map",
                     std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
           writeText("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

} // namespace detail

// Gives the calling process a mount table of its own and mounts a fresh tmpfs on folder: under
// root, where device nodes may be made, so a test's /dev/null never touches the machine's; as
// an ordinary user, through a user namespace of its own, where they may not. Only for a forked
// child: where the namespaces are refused it ends with NamespacesRefused.
inline bool mountPrivateTmpfs(const std::filesystem::path& folder, const std::string& options) {
    const bool root = isRoot();
    if (root) {
        if (::unshare(CLONE_NEWNS) != 0)
            ::_exit(NamespacesRefused);
    } else if (!detail::unshareAsOrdinaryUser()) {
        return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("zorvik-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0 &&
           (root || detail::dropCapabilities());
}

// Makes the calling process a user with no entry in the password file: under root, a user id
// that has none; as an ordinary user, itself under such an id in a user namespace of its own.
// Only for a forked child: where the namespace is refused it ends with NamespacesRefused.
inline bool becomeUserWithoutPasswordEntry() {
    uid_t id = 54321;
    while (::getpwuid(id) || ::getgrgid(id))
        ++id;
    if (isRoot() && detail::mapped("/proc/self/uid_map", id) &&
        detail::mapped("/proc/self/gid_map", id))
        return ::setgroups(0, nullptr) == 0 && ::setgid(id) == 0 && ::setuid(id) == 0;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER) != 0)
        ::_exit(NamespacesRefused);
    return detail::writeText("/proc/self/setgroups", "deny") &&
           detail::writeText("/proc/self/uid_map",
                             std::to_string(id) + " " + std::to_string(uid) + " 1") &&
           detail::writeText("/proc/self/gid_map",
                             std::to_string(id) + " " + std::to_string(gid) + " 1") &&
           detail::dropCapabilities();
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

// Runs body in a forked child as the ordinary user of becomeTestUser().
inline ChildOutcome runAsTestUser(const std::function<void(std::string& output)>& body) {
    return runInChild(becomeTestUser, body);
}

} // namespace zorvik::test
