// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/settings_file.h"

#include "records/file_target.h"
#include "records/folder_lock.h"
#include "records/ini_file.h"
#include "records/io_error.h"
#include "records/save_temporaries.h"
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

// The file as a save read it; a rename by another writer, or a write in place, changes it.
struct SettingsFile::Stamp {
    bool exists = false;
    struct stat info {};

    bool sameAs(const Stamp& other) const {
        if (exists != other.exists)
            return false;
        const struct stat& a = info;
        const struct stat& b = other.info;
        return !exists ||
               (a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
                a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
                a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec);
    }
};

namespace {

constexpr const char* FileName = "Zorvik.ini";
// Saves done again on a file that another writer replaced meanwhile, before one is let stand.
constexpr int SaveTries = 3;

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

// The whole file; nothing when it cannot be read to its end (no right to read, an I/O error)
// or is no longer a regular file. The open does not wait: a FIFO put in the file's place
// would block an ordinary one until some program opened it for writing.
std::optional<std::string> readBytes(const std::filesystem::path& path,
                                     struct stat* read = nullptr) {
    std::string bytes;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    if (read)
        *read = info;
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

// Makes the folder and the missing ones above it; the error of the first that cannot be made,
// or 0. The folder's own error says more than the file create that would fail after it.
int makeFolders(const std::filesystem::path& folder) {
    if (folder.empty())
        return 0;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    if (const int error = makeFolders(folder.parent_path()))
        return error;
    return (::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) ? 0 : errno;
}

// The empty file that exists from the first start on; the error of its creation, or 0.
int createEmpty(const std::filesystem::path& path) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return errno == EEXIST ? 0 : errno;
    return file.close() ? 0 : errno;
}

// A character device (/dev/null in place of the file) takes the bytes where it is: replacing
// it with a regular file would be no business of a game's.
bool writeToDevice(const std::filesystem::path& device, const std::string& bytes) {
    Descriptor file(::open(device.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    return file.get() >= 0 && ::fstat(file.get(), &info) == 0 && S_ISCHR(info.st_mode) &&
           writeAll(file.get(), bytes) && file.close();
}

// Root saving someone else's file gives the new file back to that owner. A refusal is let
// pass on purpose: where even root may not give a file away (FAT, NFS that squashes root), the
// file system chooses the owner itself, and abandoning the save would lose the run's results.
void keepOwner(int fd, const struct stat& old) {
    if (::geteuid() != 0)
        return;
    [[maybe_unused]] const int refused = ::fchown(fd, old.st_uid, old.st_gid);
}

} // namespace

SettingsFile::SettingsFile(std::filesystem::path path, ErrorReport report)
    : path_(std::move(path)), report_(std::move(report)) {}

std::filesystem::path SettingsFile::defaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::filesystem::path(config) / FileName;
    // A home that is no absolute path is none: the file would land in whatever folder the
    // game was started from.
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = ::getpwuid(::getuid());
        home = user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : nullptr;
    }
    if (!home)
        return {};
    return std::filesystem::path(home) / ".config" / FileName;
}

void SettingsFile::load(Settings& settings) {
    settings = Settings{};
    if (!hasPlace()) {
        // No home: the folder cannot be made, the defaults stand and the save is refused.
        if (report_)
            report_(ioErrorText(EACCES));
        readSettings(IniFile::parse(std::string()), settings, report_);
        sync_ = SyncPoint{settings, {}, {}};
        return;
    }
    const FileTarget target = findTarget(path_);
    int error = 0;
    std::optional<std::string> bytes;
    switch (target.kind) {
    case FileTarget::Kind::Missing:
        // The folder may not exist yet on a fresh system; a link's target folder is the
        // user's to make.
        if (target.path == path_)
            error = makeFolders(path_.parent_path());
        if (error == 0)
            error = createEmpty(target.path);
        break;
    case FileTarget::Kind::Regular:
        // A file that cannot be read leaves the defaults; the save will not overwrite it.
        bytes = readBytes(target.path);
        break;
    case FileTarget::Kind::CharacterDevice:
        break; // reads as empty, unread: /dev/zero would never end
    case FileTarget::Kind::Folder:
        // The file can be neither made nor read; the defaults stand and the save is refused.
        error = EISDIR;
        break;
    case FileTarget::Kind::Other:
        break; // a FIFO or a socket holds no settings; the save refuses it
    case FileTarget::Kind::Unreachable:
        error = target.error;
        break;
    }
    if (error != 0 && report_)
        report_(ioErrorText(error));
    readSettings(IniFile::parse(bytes.value_or(std::string())), settings, report_);
    sync_ = SyncPoint{settings, {}, {}};
}

Settings SettingsFile::onDiskNow() const {
    if (!hasPlace())
        return sync_.held;
    const FileTarget target = findTarget(path_);
    std::optional<std::string> bytes;
    if (target.kind == FileTarget::Kind::Regular)
        bytes = readBytes(target.path);
    else if (target.kind == FileTarget::Kind::Missing ||
             target.kind == FileTarget::Kind::CharacterDevice)
        bytes = std::string();
    return bytes ? readForMerge(IniFile::parse(*bytes), sync_.held) : sync_.held;
}

void SettingsFile::statisticsReset() {
    sync_.statisticsResetOver = onDiskNow().stats;
}

void SettingsFile::bestPlayersReset() {
    sync_.tableResetOver = onDiskNow().best;
}

void SettingsFile::save(const Settings& settings) {
    if (!hasPlace()) {
        if (report_)
            report_(std::string("Unable to write to ") + FileName);
        return;
    }
    // A link stays a link: what it leads to is written, or made when it is not there yet. The
    // lock is taken in the folder where the file itself lies, which every instance reaches
    // whatever link it goes through; a device is written in place and needs none.
    std::optional<FolderLock> lock;
    if (const FileTarget target = findTarget(path_);
        target.kind == FileTarget::Kind::Regular || target.kind == FileTarget::Kind::Missing)
        lock.emplace(target.path.parent_path(), lockWait());

    bool written = false;
    for (int attempt = 1; attempt <= SaveTries; ++attempt) {
        const FileTarget target = findTarget(path_);
        // Writing over a file that could not be read whole would lose the lines it keeps for
        // others, so such a file is refused like a read-only one.
        Stamp read;
        std::optional<std::string> old;
        if (target.kind == FileTarget::Kind::Regular) {
            old = readBytes(target.path, &read.info);
            read.exists = true;
        } else if (target.kind == FileTarget::Kind::Missing ||
                   target.kind == FileTarget::Kind::CharacterDevice) {
            old = std::string();
        }
        if (!old)
            break;
        IniFile ini = IniFile::parse(*old);
        writeSettings(ini, mergeSettings(readForMerge(ini, sync_.held), settings, sync_));
        if (target.kind == FileTarget::Kind::CharacterDevice) {
            written = writeToDevice(target.path, ini.bytes());
            break;
        }
        const Replaced replaced = replaceFile(target.path, ini.bytes(), read, attempt == SaveTries);
        written = replaced == Replaced::Done;
        if (replaced != Replaced::FileChanged)
            break;
    }
    // A later save of this run counts its changes from what it wrote now.
    if (written)
        sync_ = SyncPoint{settings, {}, {}};
    else if (report_)
        report_(std::string("Unable to write to ") + FileName);
}

bool SettingsFile::beforeReplace(const std::filesystem::path&) {
    return true;
}

std::chrono::milliseconds SettingsFile::lockWait() const {
    // A save takes milliseconds; this is for a disk that stalls, not for a stopped instance.
    return std::chrono::seconds(5);
}

SettingsFile::Replaced SettingsFile::replaceFile(const std::filesystem::path& target,
                                                 const std::string& bytes, const Stamp& read,
                                                 bool lastTry) {
    removeStaleTemporaries(target);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // A rename would replace even a read-only file; such a file is refused.
    if (existed && ::access(target.c_str(), W_OK) != 0)
        return Replaced::Failed;

    std::string name;
    Descriptor file(createLiveTemporary(target, name));
    if (file.get() < 0)
        return Replaced::Failed;
    // The live mark lasts until the rename is done: another instance's save leaves the file
    // alone however long this one takes. The duplicate holds it once the file is closed.
    const Descriptor live(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
    TemporaryFile temporary{std::filesystem::path(name)};
    if (live.get() < 0)
        return Replaced::Failed;

    const mode_t mode = existed ? (old.st_mode & 07777) : newFileMode();
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || ::fchmod(file.get(), mode) != 0)
        return Replaced::Failed;
    if (existed)
        keepOwner(file.get(), old);
    if (!file.close() || !beforeReplace(temporary.path()))
        return Replaced::Failed;
    // Another writer got past the lock (its wait ran out, or it takes none) and replaced the
    // file since it was read: renaming now would lose what it wrote.
    Stamp now;
    now.exists = ::stat(target.c_str(), &now.info) == 0;
    if (!now.sameAs(read) && !lastTry)
        return Replaced::FileChanged;
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        return Replaced::Failed;
    temporary.keep();

    // Make the rename itself durable; the new file is complete whatever happens here.
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
    return Replaced::Done;
}

} // namespace zorvik
