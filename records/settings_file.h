// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/errors.h"
#include "records/settings.h"

#include <filesystem>
#include <string>

namespace zorvik {

// Zorvik.ini: read once at start-up, written once when the main window closes.
// Failures go to the error report; a value that fails to load keeps its default and loading
// goes on, and a refused write leaves the file as it was.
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
    // Writes all 27 values: the whole file goes to a temporary file in the same folder, is
    // flushed, and is renamed over the old one, keeping its permissions. A symbolic link stays
    // and what it leads to is written so; a character device at its end (/dev/null) is
    // written in place, and a folder, FIFO or the like is refused. The temporary files that
    // killed saves left are removed first; the one of a save still in progress, in another
    // instance, stays.
    void save(const Settings& settings);

protected:
    // Called after the temporary file is written, flushed and closed, before it replaces the
    // old one, while it is still marked live. Returning false abandons the save, as a failed
    // write would; tests use it.
    virtual bool beforeReplace(const std::filesystem::path& temporary);

private:
    bool hasPlace() const { return path_.is_absolute(); }
    bool replaceFile(const std::filesystem::path& target, const std::string& bytes);

    std::filesystem::path path_;
    ErrorReport report_;
};

} // namespace zorvik
