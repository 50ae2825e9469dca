#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace zorvik {

// A save writes the whole file to ".NAME.saving.XXXXXX" beside it (the X a random letter or
// digit) before renaming that over NAME. The leading dot keeps it out of sight, and the word
// keeps it from ever meaning a file of the user's, such as NAME.bak or NAME.backup.
std::string temporaryPattern(const std::filesystem::path& target);

// Whether a file name is one that temporaryPattern gives for the target.
bool isSaveTemporary(const std::string& name, const std::filesystem::path& target);

// Removes what killed saves left beside the target: regular files of that exact name pattern,
// owned by this user, unchanged for at least olderThan, so that another instance's save in
// progress keeps its file. Whatever cannot be removed stays; the save goes on.
void removeStaleTemporaries(const std::filesystem::path& target, std::chrono::seconds olderThan);

} // namespace zorvik
