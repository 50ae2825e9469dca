// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

namespace zorvik {

// A save writes the whole file to ".NAME.saving.XXXXXX" beside it (the X a random letter or
// digit) before renaming that over NAME. The leading dot keeps it out of sight, and the word
// keeps it from ever meaning a file of the user's, such as NAME.bak or NAME.backup.
std::string temporaryPattern(const std::filesystem::path& target);

// Whether a file name is one that temporaryPattern gives for the target.
bool isSaveTemporary(const std::string& name, const std::filesystem::path& target);

// Creates the save's temporary file beside the target and marks it live: an advisory lock
// (flock) on it that lasts while the descriptor, or a duplicate of it, stays open, and ends
// with the process however it ends. Returns the open descriptor and sets `path`, or -1.
int createLiveTemporary(const std::filesystem::path& target, std::string& path);

// Removes what killed saves left beside the target: regular files of that exact name pattern,
// owned by this user, that no live save holds, whatever their age; another instance's save in
// progress keeps its file however long it takes. Whatever cannot be removed stays; the save
// goes on.
void removeStaleTemporaries(const std::filesystem::path& target);

} // namespace zorvik
