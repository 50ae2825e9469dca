// The save's temporary files: their names, and the removal of those a killed save left.
#include "records/save_temporaries.h"

#include <algorithm>
#include <ctime>
#include <string_view>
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

void removeStaleTemporaries(const std::filesystem::path& target, std::chrono::seconds olderThan) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::time_t now = std::time(nullptr);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path path = entry->path();
        if (!isSaveTemporary(path.filename().string(), target))
            continue;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || now - info.st_mtime < olderThan.count())
            continue;
        ::unlink(path.c_str());
    }
}

} // namespace zorvik
