// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Follows a settings path through its symbolic links to the file it stands for.
#include "records/file_target.h"

#include <cerrno>
#include <sys/stat.h>

namespace zorvik {

namespace {

constexpr int MaxLinks = 40; // as the kernel allows in one path

FileTarget::Kind kindOf(mode_t mode) {
    if (S_ISREG(mode))
        return FileTarget::Kind::Regular;
    if (S_ISCHR(mode))
        return FileTarget::Kind::CharacterDevice;
    if (S_ISDIR(mode))
        return FileTarget::Kind::Folder;
    return FileTarget::Kind::Other;
}

} // namespace

FileTarget findTarget(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    // The bound is inclusive because the end of a chain needs a look of its own: 40 links take 41
    // passes, while a 41st link runs out of the loop into ELOOP.
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat info {};
        // lstat describes a link itself, where stat would follow it and hide the chain.
        if (::lstat(current.c_str(), &info) != 0) {
            // Saved at once, before building the result can call anything that changes errno.
            const int error = errno;
            if (error == ENOENT)
                return {current, FileTarget::Kind::Missing, 0};
            return {current, FileTarget::Kind::Unreachable, error};
        }
        if (!S_ISLNK(info.st_mode))
            return {current, kindOf(info.st_mode), 0};
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error)
            return {current, FileTarget::Kind::Unreachable, error.value()};
        // For /a/s.ini pointing to ../b/t.ini this gives /a/../b/t.ini; the dots stay for the
        // system to resolve.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return {current, FileTarget::Kind::Unreachable, ELOOP};
}

} // namespace zorvik
