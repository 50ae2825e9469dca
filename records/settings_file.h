// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/errors.h"
#include "records/settings.h"
#include "records/settings_merge.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace zorvik {

// Zorvik.ini: read once at start-up, written once when the main window closes.
// Failures go to the error report; a value that fails to load keeps its default and loading
// goes on, and a refused write leaves the file as it was.
// Several instances of the game may share the file: a save merges this run's changes into
// what the file holds by then (see mergeSettings), under a lock that keeps two saves from
// merging at once.
class SettingsFile {
public:
    SettingsFile(std::filesystem::path path, ErrorReport report);
    virtual ~SettingsFile() = default;
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // $XDG_CONFIG_HOME/Zorvik.ini, else ~/.config/Zorvik.ini; empty when the user has no home
    // (no absolute HOME, and none in the password file). A SettingsFile on a path that is not
    // absolute has no place: its load shows the folder's error and gives the defaults, its
    // save is refused, and nothing is written anywhere.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return path_; }

    // Creates the empty file when there is none, then reads all 27 values.
    void load(Settings& settings);
    // The player reset the statistics, or the best-players table: what the file holds at this
    // moment is what the reset clears at the save. Reads the file and writes nothing; a file
    // that cannot be read counts as holding what this run last read or wrote.
    void statisticsReset();
    void bestPlayersReset();

    // Writes all 27 values, this run's records merged with what other instances saved since
    // this run last read or wrote the file. The whole file goes to a temporary file in the
    // same folder, is flushed, and is renamed over the old one, keeping its permissions. A
    // symbolic link stays and what it leads to is written so; a character device at its end
    // (/dev/null) is written in place, and a folder, FIFO or the like is refused. The
    // temporary files that killed saves left are removed first; the one of a save still in
    // progress, in another instance, stays. Should another writer replace the file after all
    // between the read and the rename (the lock's wait ran out), the merge is done again on
    // its file.
    void save(const Settings& settings);

protected:
    // Called after the temporary file is written, flushed and closed, before it replaces the
    // old one, while it is still marked live. Returning false abandons the save, as a failed
    // write would; tests use it.
    virtual bool beforeReplace(const std::filesystem::path& temporary);
    // How long a save waits for another instance's save to end before it goes on unlocked.
    virtual std::chrono::milliseconds lockWait() const;

private:
    enum class Replaced { Done, FileChanged, Failed };
    struct Stamp; // what identifies the file as it was read

    bool hasPlace() const { return path_.is_absolute(); }
    Settings onDiskNow() const;
    Replaced replaceFile(const std::filesystem::path& target, const std::string& bytes,
                         const Stamp& read, bool lastTry);

    std::filesystem::path path_;
    ErrorReport report_;
    SyncPoint sync_;
};

} // namespace zorvik
