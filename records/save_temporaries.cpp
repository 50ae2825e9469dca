// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save's temporary files: their names, their live mark, and the removal of those a killed
// save left.
#include "records/save_temporaries.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvik {

namespace {

constexpr std::string_view Random = "XXXXXX"; // what mkostemp replaces

std::string prefixFor(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".saving.";
}

// mkostemp draws from these 62 characters.
bool isRandomCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name still leads to the open file: another save's cleanup may have removed the
// file between its creation and its lock.
bool stillNamed(int fd, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(open, named);
}

} // namespace

std::string temporaryPattern(const std::filesystem::path& target) {
    return (target.parent_path() / (prefixFor(target) + std::string(Random))).string();
}

bool isSaveTemporary(const std::string& name, const std::filesystem::path& target) {
    const std::string prefix = prefixFor(target);
    if (name.size() != prefix.size() + Random.size() || !name.starts_with(prefix))
        return false;
    return std::ranges::all_of(name.substr(prefix.size()), isRandomCharacter);
}

int createLiveTemporary(const std::filesystem::path& target, std::string& path) {
    // A file is unlocked for the moment between its creation and its lock, and a cleanup may
    // take it then; the save then tries a new name.
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::string pattern = temporaryPattern(target);
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, pattern)) {
            path = pattern;
            return fd;
        }
        ::close(fd);
        if (::unlink(pattern.c_str()) != 0 && errno != ENOENT)
            return -1;
    }
    return -1;
}

void removeStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string path = entry->path().string();
        if (!isSaveTemporary(entry->path().filename().string(), target))
            continue;
        // Never follows a link, never waits on a FIFO; a file this user may not read stays.
        const int fd =
            ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        // A live save holds its lock, so it is refused here.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, path))
            ::unlink(path.c_str());
        ::close(fd);
    }
}

} // namespace zorvik
