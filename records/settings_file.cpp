#include "records/settings_file.h"

#include "records/ini_file.h"
#include "records/settings_ini.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvik {

namespace {

constexpr const char* FileName = "Zorvik.ini";

// The message of the I/O error that the code stands for.
std::string ioErrorText(int code) {
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a folder stands where the file should be
        return "File access denied";
    case ENOSPC:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

// Owns an open file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and tells whether the close succeeded.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Removes the temporary file unless it has become the settings file.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void keep() { path_.clear(); }

private:
    std::filesystem::path path_;
};

// The whole file. What cannot be read (no file, a folder) reads as nothing; a stream would
// throw on a folder.
// The whole file; empty when there is none, and nothing when it is there but cannot be read
// to its end (no right to read, a folder, an I/O error).
std::optional<std::string> readBytes(const std::filesystem::path& path) {
    std::string bytes;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return errno == ENOENT ? std::optional(bytes) : std::nullopt;
    std::array<char, 65536> buffer;
    while (true) {
        ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

mode_t newFileMode() {
    // The process umask can only be read by setting it; everything runs on one thread.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A symbolic link is followed, so that the link stays and its target is replaced.
std::filesystem::path resolved(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

} // namespace

SettingsFile::SettingsFile(std::filesystem::path path, ErrorReport report)
    : path_(std::move(path)), report_(std::move(report)) {}

std::filesystem::path SettingsFile::defaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::filesystem::path(config) / FileName;
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    std::filesystem::path base = home ? std::filesystem::path(home) : std::filesystem::path();
    return base / ".config" / FileName;
}

void SettingsFile::load(Settings& settings) {
    settings = Settings{};
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path_, error);
    if (std::filesystem::is_directory(status)) {
        // The file can be neither made nor read; the defaults stand and the save is refused.
        if (report_)
            report_(ioErrorText(EISDIR));
    } else if (!std::filesystem::exists(status)) {
        // The folder may not exist yet on a fresh system; a failure shows in the open below.
        if (path_.has_parent_path())
            std::filesystem::create_directories(path_.parent_path(), error);
        Descriptor file(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.get() < 0) {
            if (errno != EEXIST && report_)
                report_(ioErrorText(errno));
        } else if (!file.close() && report_) {
            report_(ioErrorText(errno));
        }
    }
    // A file that cannot be read leaves the defaults; the save will not overwrite it.
    readSettings(IniFile::parse(readBytes(path_).value_or(std::string())), settings, report_);
}

void SettingsFile::save(const Settings& settings) {
    const std::filesystem::path target = resolved(path_);
    // Writing over a file that could not be read whole would lose the lines it keeps for
    // others, so such a file is refused like a read-only one.
    const std::optional<std::string> old = readBytes(target);
    bool written = false;
    if (old) {
        IniFile ini = IniFile::parse(*old);
        writeSettings(ini, settings);
        written = replaceFile(target, ini.bytes());
    }
    if (!written && report_)
        report_("Unable to write to " + path_.filename().string());
}

bool SettingsFile::beforeReplace(const std::filesystem::path&) {
    return true;
}

bool SettingsFile::replaceFile(const std::filesystem::path& target, const std::string& bytes) {
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // A rename would replace even a read-only file; such a file is refused.
    if (existed && ::access(target.c_str(), W_OK) != 0)
        return false;

    std::string pattern = target.string() + ".XXXXXX";
    Descriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (file.get() < 0)
        return false;
    TemporaryFile temporary{std::filesystem::path(pattern)};

    const mode_t mode = existed ? (old.st_mode & 07777) : newFileMode();
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || ::fchmod(file.get(), mode) != 0)
        return false;
    if (existed && ::geteuid() == 0 && ::fchown(file.get(), old.st_uid, old.st_gid) != 0) {
        // Keeping the owner is a courtesy when root saves someone's file; the save goes on.
    }
    if (!file.close() || !beforeReplace(temporary.path()))
        return false;
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        return false;
    temporary.keep();

    // Make the rename itself durable; the new file is complete whatever happens here.
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
    return true;
}

} // namespace zorvik
