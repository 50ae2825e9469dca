// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <filesystem>

namespace zorvik {

// Keeps the saves of several instances from reading, merging and writing one settings file at
// the same time: an advisory lock (flock) on the folder that holds the file. The folder, not
// the file, because every save replaces the file by a rename, so a lock on the file would
// guard an inode that the next save no longer sees; and a folder takes no lock file of ours.
// The lock ends with the object, or with the process however it ends.
class FolderLock {
public:
    // Waits at most `wait` for another instance's save to end. When the lock cannot be had
    // (the wait ran out, a folder that cannot be opened, a file system without such locks)
    // the object holds nothing and the save goes on without it: a stalled instance must never
    // hold up another's close.
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace zorvik
