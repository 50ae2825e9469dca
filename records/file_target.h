// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace zorvik {

// Where a path's bytes live: the path itself, or the end of its chain of symbolic links.
struct FileTarget {
    enum class Kind {
        Missing,         // nothing there yet (a dangling link: where its target would be)
        Regular,         // a regular file
        CharacterDevice, // such as /dev/null
        Folder,
        Other,      // a FIFO, a socket, a block device
        Unreachable // cannot be looked at: no right to search a folder, a loop of links, ...
    };
    std::filesystem::path path; // the last path of the chain
    Kind kind = Kind::Missing;
    int error = 0; // the errno code when Unreachable
};

// Follows the links one by one, a relative link target counting from the link's own folder;
// a chain longer than the system's limit of 40 links is taken for a loop (ELOOP).
FileTarget findTarget(const std::filesystem::path& path);

} // namespace zorvik
