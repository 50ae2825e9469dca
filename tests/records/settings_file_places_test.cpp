// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the settings file lives: links and what they lead to, folders that cannot be made, and
// the temporary files that killed saves leave behind.
#include "records/file_target.h"
#include "records/ini_file.h"
#include "records/io_error.h"
#include "records/save_temporaries.h"
#include "records/settings_file.h"

#include "records_printers.h"
#include "test_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <regex>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <vector>

namespace zorvik {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

// The folder's contents, one line an entry in name order: "name -> link target" (a folder
// given as "$"), "name/", "name: char 1,3", "name: fifo", and for a regular file "empty" or its
// number of sections and its Deck/Current value.
std::string listing(const fs::path& folder) {
    std::vector<std::string> lines;
    std::error_code missing;
    if (!fs::is_directory(folder, missing))
        return {};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        std::string line = path.lexically_relative(folder).string();
        struct stat info {};
        ::lstat(path.c_str(), &info);
        if (S_ISLNK(info.st_mode)) {
            std::string target = fs::read_symlink(path).string();
            if (target.starts_with(folder.string()))
                target.replace(0, folder.string().size(), "$");
            line += " -> " + target;
        } else if (S_ISDIR(info.st_mode)) {
            line += "/";
        } else if (S_ISCHR(info.st_mode)) {
            line += ": char " + std::to_string(major(info.st_rdev)) + "," +
                    std::to_string(minor(info.st_rdev));
        } else if (S_ISFIFO(info.st_mode)) {
            line += ": fifo";
        } else {
            const std::string bytes = readFile(path);
            line += bytes.empty() ? std::string(": empty")
                                  : ": " + std::to_string(std::ranges::count(bytes, '[')) +
                                        " sections, Current=" +
                                        IniFile::parse(bytes).read("Deck", "Current", "-");
        }
        lines.push_back(line);
    }
    std::ranges::sort(lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Loads the settings file, saves what was loaded, and tells what was reported and what the
// folder then holds.
std::string loadAndSave(const fs::path& path) {
    std::string text = "load:";
    SettingsFile file(path, [&text](const std::string& message) { text += " " + message; });
    Settings settings;
    file.load(settings);
    text += "\nsave:";
    file.save(settings);
    return text + "\n" + listing(path.parent_path());
}

// In a forked child only: where this root may make no device node, it ends with
// DevicesRefused.
bool makeNode(const fs::path& path, mode_t kind, unsigned major, unsigned minor) {
    if (::mknod(path.c_str(), kind | 0666, makedev(major, minor)) == 0)
        return true;
    if (errno == EPERM)
        ::_exit(test::DevicesRefused);
    return false;
}

struct TargetCase {
    const char* name;
    // Makes "Zorvik.ini" in the folder, and what it leads to.
    std::function<bool(const fs::path& folder)> make;
    std::string outcome;      // loadAndSave's text
    bool makesDevice = false; // only root may make a device node
};

void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string Mine = "[Mine]\r\nKeep=1\r\n[Deck]\r\nCurrent=Red\r\n";

const TargetCase TargetCases[] = {
    {"LinkToAFile",
     [](const fs::path& folder) {
         writeFile(folder / "real.ini", Mine);
         fs::create_symlink(folder / "real.ini", folder / "Zorvik.ini");
         return true;
     },
     "load:\nsave:\n"
     "Zorvik.ini -> $/real.ini\n"
     "real.ini: 5 sections, Current=Red\n"},
    // Each relative target counts from its own link's folder, not from the first link's.
    {"ChainOfRelativeLinks",
     [](const fs::path& folder) {
         fs::create_directories(folder / "dotfiles" / "zorvik");
         writeFile(folder / "dotfiles" / "zorvik" / "Zorvik.ini", Mine);
         writeFile(folder / "Zorvik.ini.decoy", "decoy");
         fs::create_symlink("zorvik/Zorvik.ini", folder / "dotfiles" / "current");
         fs::create_symlink("dotfiles/current", folder / "Zorvik.ini");
         return true;
     },
     "load:\nsave:\n"
     "Zorvik.ini -> dotfiles/current\n"
     "Zorvik.ini.decoy: 0 sections, Current=-\n"
     "dotfiles/\n"
     "dotfiles/current -> zorvik/Zorvik.ini\n"
     "dotfiles/zorvik/\n"
     "dotfiles/zorvik/Zorvik.ini: 5 sections, Current=Red\n"},
    // A dotfiles set-up whose file does not exist yet: it is made through the link.
    {"DanglingLink",
     [](const fs::path& folder) {
         fs::create_directory(folder / "dotfiles");
         fs::create_symlink("dotfiles/zorvik.ini", folder / "Zorvik.ini");
         return true;
     },
     "load:\nsave:\n"
     "Zorvik.ini -> dotfiles/zorvik.ini\n"
     "dotfiles/\n"
     "dotfiles/zorvik.ini: 4 sections, Current=Blue\n"},
    // The user sent the settings to /dev/null: they go there, and /dev/null stays.
    {"LinkToTheNullDevice",
     [](const fs::path& folder) {
         fs::create_directory(folder / "dev");
         fs::create_symlink(folder / "dev" / "null", folder / "Zorvik.ini");
         return makeNode(folder / "dev" / "null", S_IFCHR, 1, 3);
     },
     "load:\nsave:\n"
     "Zorvik.ini -> $/dev/null\n"
     "dev/\n"
     "dev/null: char 1,3\n",
     true},
    {"TheNullDeviceItself",
     [](const fs::path& folder) { return makeNode(folder / "Zorvik.ini", S_IFCHR, 1, 3); },
     "load:\nsave:\n"
     "Zorvik.ini: char 1,3\n",
     true},
    // A device that never runs dry reads as empty all the same.
    {"LinkToTheZeroDevice",
     [](const fs::path& folder) {
         fs::create_symlink("zero", folder / "Zorvik.ini");
         return makeNode(folder / "zero", S_IFCHR, 1, 5);
     },
     "load:\nsave:\n"
     "Zorvik.ini -> zero\n"
     "zero: char 1,5\n",
     true},
    // Opening a FIFO to read waits for a writer: the load must not.
    {"LinkToAFifo",
     [](const fs::path& folder) {
         fs::create_symlink("pipe", folder / "Zorvik.ini");
         return ::mkfifo((folder / "pipe").c_str(), 0666) == 0;
     },
     "load:\nsave: Unable to write to Zorvik.ini\n"
     "Zorvik.ini -> pipe\n"
     "pipe: fifo\n"},
    {"AFifoItself",
     [](const fs::path& folder) { return ::mkfifo((folder / "Zorvik.ini").c_str(), 0666) == 0; },
     "load:\nsave: Unable to write to Zorvik.ini\n"
     "Zorvik.ini: fifo\n"},
    {"LinkToAFolder",
     [](const fs::path& folder) {
         fs::create_directory(folder / "settings");
         writeFile(folder / "settings" / "inside.ini", Mine);
         fs::create_symlink("settings", folder / "Zorvik.ini");
         return true;
     },
     "load: File access denied\nsave: Unable to write to Zorvik.ini\n"
     "Zorvik.ini -> settings\n"
     "settings/\n"
     "settings/inside.ini: 2 sections, Current=Red\n"},
    {"LoopOfLinks",
     [](const fs::path& folder) {
         fs::create_symlink("other.ini", folder / "Zorvik.ini");
         fs::create_symlink("Zorvik.ini", folder / "other.ini");
         return true;
     },
     "load: I/O error 40\nsave: Unable to write to Zorvik.ini\n"
     "Zorvik.ini -> other.ini\n"
     "other.ini -> Zorvik.ini\n"},
};

class SettingsFileTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SettingsFileTarget, IsWrittenThroughLinksAndNeverReplacedUnlessARegularFile) {
    const TargetCase& c = GetParam();
    if (c.makesDevice && !test::isRoot())
        GTEST_SKIP() << "only root may make the device node this case needs";
    TempDir dir;
    // Every case runs on a tmpfs of its own, so the device nodes are the test's alone.
    const test::ChildOutcome outcome = test::runInChild(
        [&] {
            return test::mountPrivateTmpfs(dir.path(), "size=1m,mode=0777") && c.make(dir.path());
        },
        [&](std::string& output) { output = loadAndSave(dir.path() / "Zorvik.ini"); });
    if (outcome.exitCode == test::NamespacesRefused)
        GTEST_SKIP() << "the system refuses this test a mount namespace of its own";
    if (outcome.exitCode == test::DevicesRefused)
        GTEST_SKIP() << "this root may make no device node (a container's)";
    ASSERT_NE(outcome.exitCode, test::PrepareFailed) << "could not set the case up";
    EXPECT_EQ(outcome.exitCode, 0) << "the load or the save did not end";
    EXPECT_EQ(outcome.output, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileTarget, ::testing::ValuesIn(TargetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileTarget, AChainLongerThanTheSystemAllowsIsALoop) {
    TempDir dir;
    writeFile(dir.path() / "end.ini", "");
    fs::create_symlink("end.ini", dir.path() / "link0");
    for (int k = 1; k <= 40; ++k)
        fs::create_symlink("link" + std::to_string(k - 1),
                           dir.path() / ("link" + std::to_string(k)));
    const FileTarget forty = findTarget(dir.path() / "link39");
    EXPECT_EQ(forty.kind, FileTarget::Kind::Regular);
    EXPECT_EQ(forty.path, dir.path() / "end.ini");
    const FileTarget fortyOne = findTarget(dir.path() / "link40");
    EXPECT_EQ(fortyOne.kind, FileTarget::Kind::Unreachable);
    EXPECT_EQ(fortyOne.error, ELOOP);
}

// What the folder of a first start holds when the settings cannot be made: the folder's own
// error is shown at start, the save is refused, and nothing is left behind.
TEST(SettingsFile, AFolderThatCannotBeMadeShowsItsOwnError) {
    struct Case {
        const char* name;
        std::function<bool(const fs::path& root)> prepare;  // as root, in the child
        std::function<fs::path(const fs::path& root)> path; // as the ordinary user
        std::string outcome;
    };
    const Case cases[] = {
        {"ParentTheUserCannotWrite",
         [](const fs::path& root) { return ::mkdir((root / "locked").c_str(), 0555) == 0; },
         [](const fs::path& root) { return root / "locked" / "config" / "Zorvik.ini"; },
         "load: File access denied\nsave: Unable to write to Zorvik.ini\n"},
        // A home that is not there, such as nobody's /nonexistent.
        {"HomeThatIsNotThere",
         [](const fs::path&) {
             ::setenv("HOME", "/nonexistent", 1);
             ::unsetenv("XDG_CONFIG_HOME");
             return !fs::exists("/nonexistent");
         },
         [](const fs::path&) { return SettingsFile::defaultPath(); },
         "load: File access denied\nsave: Unable to write to Zorvik.ini\n"},
        // A tmpfs with room for its root folder alone: a full disk.
        {"FullDisk",
         [](const fs::path& root) {
             return test::mountPrivateTmpfs(root, "size=64k,nr_inodes=1,mode=0777");
         },
         [](const fs::path& root) { return root / "config" / "Zorvik.ini"; },
         "load: Disk full\nsave: Unable to write to Zorvik.ini\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const test::ChildOutcome outcome =
            test::runInChild([&] { return c.prepare(dir.path()) && test::becomeTestUser(); },
                             [&](std::string& output) {
                                 const fs::path path = c.path(dir.path());
                                 output = loadAndSave(path);
                                 if (fs::exists(path.parent_path()))
                                     output += "the folder was made\n";
                             });
        if (outcome.exitCode == test::NamespacesRefused)
            GTEST_SKIP() << c.name << ": the system refuses a mount namespace of its own";
        ASSERT_NE(outcome.exitCode, test::PrepareFailed) << c.name;
        EXPECT_EQ(outcome.exitCode, 0) << c.name;
        EXPECT_EQ(outcome.output, c.outcome) << c.name;
    }
}

// Without HOME and without an entry in the password file the user has no home: the load shows
// the folder's error and the defaults stand, the save is refused, and no file is made, in the
// folder the game was started from or anywhere else.
TEST(SettingsFile, WithoutAHomeNothingIsWrittenAndTheDefaultsStand) {
    TempDir dir;
    const test::ChildOutcome outcome = test::runInChild(
        [&] {
            ::unsetenv("HOME");
            ::unsetenv("XDG_CONFIG_HOME");
            return test::becomeUserWithoutPasswordEntry() && ::chdir(dir.path().c_str()) == 0;
        },
        [&](std::string& output) {
            const fs::path path = SettingsFile::defaultPath();
            if (!path.empty())
                output += "a path: " + path.string() + "\n";
            output += loadAndSave(path);
        });
    if (outcome.exitCode == test::NamespacesRefused)
        GTEST_SKIP() << "the system refuses a user namespace, the one way for an ordinary user "
                        "to have no password entry";
    ASSERT_NE(outcome.exitCode, test::PrepareFailed);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "load: File access denied\nsave: Unable to write to Zorvik.ini\n");
    EXPECT_EQ(listing(dir.path()), "");
}

TEST(IoError, EachCodeShowsItsText) {
    const std::pair<int, std::string> cases[] = {
        {EACCES, "File access denied"}, {EPERM, "File access denied"},
        {EROFS, "File access denied"},  {EISDIR, "File access denied"},
        {ENOSPC, "Disk full"},          {EDQUOT, "Disk full"}, // a full quota is a full disk
        {ENOENT, "I/O error 2"},        {ELOOP, "I/O error 40"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(ioErrorText(code), text) << code;
}

// A save that dies between writing its temporary file and the rename. It waits only briefly
// for a save in progress elsewhere, whose lock it then goes past.
class DyingSave : public SettingsFile {
public:
    using SettingsFile::SettingsFile;

protected:
    bool beforeReplace(const fs::path&) override { ::_exit(0); }
    std::chrono::milliseconds lockWait() const override { return std::chrono::milliseconds(50); }
};

// A save that stops between writing its temporary file and the rename, as on a slow disk or a
// suspended laptop, until it is continued; then it goes on and reports what it met. Should it
// find the file replaced meanwhile, it saves again without stopping.
class StoppingSave : public SettingsFile {
public:
    using SettingsFile::SettingsFile;

protected:
    bool beforeReplace(const fs::path&) override {
        if (!stopped_)
            ::raise(SIGSTOP);
        stopped_ = true;
        return true;
    }

private:
    bool stopped_ = false;
};

// The names in the folder other than the settings file.
std::vector<fs::path> othersIn(const fs::path& folder, const fs::path& settings) {
    std::vector<fs::path> others;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path() != settings)
            others.push_back(entry.path());
    }
    return others;
}

// A temporary file out of sight in the folder, of the form that the cleanup looks for.
bool isHiddenTemporaryName(const std::string& name) {
    static const std::regex form(R"(\.Zorvik\.ini\.saving\.[A-Za-z0-9]{6})");
    return std::regex_match(name, form);
}

// A save killed between its temporary file and the rename leaves that file behind; the next
// save removes it, and only it: never a file of the user's, nor one that is not of the save's
// making, however old each is.
TEST(SettingsFile, TheNextSaveRemovesWhatAKilledSaveLeft) {
    TempDir dir;
    const fs::path path = dir.path() / "Zorvik.ini";
    writeFile(path, Mine);

    const test::ChildOutcome killed = test::runInChild(
        [] { return true; }, [&](std::string&) { DyingSave(path, {}).save(Settings{}); });
    ASSERT_EQ(killed.exitCode, 0);
    const std::vector<fs::path> left = othersIn(dir.path(), path);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(isHiddenTemporaryName(left[0].filename().string())) << left[0];

    // Files that look alike, each kept for its own reason, and all of them old.
    const fs::path folder = dir.path();
    for (const char* name :
         {"Zorvik.ini.bak", "Zorvik.ini.old", "Zorvik.ini.backup", "Zorvik.ini.Ab12Cd",
          "Zorvik.ini.saving.Ab12Cd", ".Zorvik.ini.saving.Ab12C", ".Zorvik.ini.saving.Ab12Cde",
          ".Zorvik.ini.saving.Ab-2Cd", ".other.ini.saving.Ab12Cd"})
        writeFile(folder / name, Mine);
    fs::create_directory(folder / ".Zorvik.ini.saving.Folder");
    fs::create_symlink("Zorvik.ini.bak", folder / ".Zorvik.ini.saving.Link01");
    const timespec twoMinutesAgo[2] = {{std::time(nullptr) - 120, 0},
                                       {std::time(nullptr) - 120, 0}};
    for (const fs::path& other : othersIn(folder, path)) {
        if (other != left[0])
            ::utimensat(AT_FDCWD, other.c_str(), twoMinutesAgo, AT_SYMLINK_NOFOLLOW);
    }

    // The killed save's file is just made: its age does not keep it.
    SettingsFile(path, {}).save(Settings{});
    EXPECT_FALSE(fs::exists(left[0])) << "the killed save's file is still there";
    EXPECT_EQ(listing(folder), ".Zorvik.ini.saving.Ab-2Cd: 2 sections, Current=Red\n"
                               ".Zorvik.ini.saving.Ab12C: 2 sections, Current=Red\n"
                               ".Zorvik.ini.saving.Ab12Cde: 2 sections, Current=Red\n"
                               ".Zorvik.ini.saving.Folder/\n"
                               ".Zorvik.ini.saving.Link01 -> Zorvik.ini.bak\n"
                               ".other.ini.saving.Ab12Cd: 2 sections, Current=Red\n"
                               "Zorvik.ini.Ab12Cd: 2 sections, Current=Red\n"
                               "Zorvik.ini.backup: 2 sections, Current=Red\n"
                               "Zorvik.ini.bak: 2 sections, Current=Red\n"
                               "Zorvik.ini.old: 2 sections, Current=Red\n"
                               "Zorvik.ini.saving.Ab12Cd: 2 sections, Current=Red\n"
                               "Zorvik.ini: 5 sections, Current=Blue\n");
}

// Another user's file of the save's form, left in a folder both may write, is theirs to keep.
TEST(SettingsFile, ASaveNeverRemovesAnotherUsersTemporaryFile) {
    if (!test::isRoot())
        GTEST_SKIP() << "only root may make a file that another user owns";
    TempDir dir;
    const fs::path path = dir.path() / "Zorvik.ini";
    const fs::path theirs = dir.path() / ".Zorvik.ini.saving.Theirs";
    writeFile(theirs, Mine);
    ASSERT_EQ(::lchown(theirs.c_str(), test::NobodyId, test::NobodyId), 0);
    SettingsFile(path, {}).save(Settings{});
    EXPECT_TRUE(fs::exists(theirs));
}

// Two instances: A's save stops between its write and its rename for longer than any margin of
// age, and B saves meanwhile: B waits for A's lock only so long, then saves. A's file is live,
// so B leaves it; A, continued, finds B's file in place of the one it read, merges again and
// completes its save, reporting nothing. What B's cleanup removes is only the file that a
// killed save left.
TEST(SettingsFile, ASaveInProgressInAnotherInstanceKeepsItsFileHoweverLongItTakes) {
    TempDir dir;
    const fs::path path = dir.path() / "Zorvik.ini";
    writeFile(path, Mine);

    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t a = ::fork();
    if (a == 0) {
        ::close(channel[0]);
        ::alarm(60);
        std::string reported;
        Settings settings;
        settings.DeckColour = "Green";
        StoppingSave(path, [&](const std::string& message) { reported += message; }).save(settings);
        ::_exit(::write(channel[1], reported.data(), reported.size()) == ssize_t(reported.size())
                    ? 0
                    : 98);
    }
    ::close(channel[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(a, &status, WUNTRACED), a);
    ASSERT_TRUE(WIFSTOPPED(status)) << "A did not stop in its save";
    const std::vector<fs::path> live = othersIn(dir.path(), path);
    ASSERT_EQ(live.size(), 1u);
    // Meanwhile a third save was killed at the same point.
    ASSERT_EQ(test::runInChild([] { return true; },
                               [&](std::string&) { DyingSave(path, {}).save(Settings{}); })
                  .exitCode,
              0);
    std::vector<fs::path> killed;
    for (const fs::path& other : othersIn(dir.path(), path)) {
        if (other != live[0])
            killed.push_back(other);
    }
    ASSERT_EQ(killed.size(), 1u);
    // As if A had been stopped for ten minutes.
    const timespec tenMinutesAgo[2] = {{std::time(nullptr) - 600, 0},
                                       {std::time(nullptr) - 600, 0}};
    ::utimensat(AT_FDCWD, live[0].c_str(), tenMinutesAgo, 0);

    std::vector<std::string> reportedByB;
    Settings settings;
    settings.DeckColour = "Red";
    settings.stats.addGame(100, 25, 4000);
    SettingsFile(path, [&](const std::string& message) {
        reportedByB.push_back(message);
    }).save(settings);
    EXPECT_TRUE(reportedByB.empty());
    EXPECT_TRUE(fs::exists(live[0])) << "B removed the file of A's save in progress";
    EXPECT_FALSE(fs::exists(killed[0])) << "B left the killed save's file";
    EXPECT_EQ(IniFile::parse(readFile(path)).read("Deck", "Current", "-"), "Red");

    ::kill(a, SIGCONT);
    ASSERT_EQ(::waitpid(a, &status, 0), a);
    std::string reportedByA;
    char buffer[256];
    for (ssize_t got = 0; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        reportedByA.append(buffer, std::size_t(got));
    ::close(channel[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(reportedByA, "");
    // A's save, the later one, is the file now, with B's game in it, and nothing is left
    // beside it.
    EXPECT_EQ(listing(dir.path()), "Zorvik.ini: 5 sections, Current=Green\n");
    EXPECT_EQ(IniFile::parse(readFile(path)).read("Statistics", "StGames", "-"), "1");
}

// At a first start through a dangling link, the empty file is made where the link leads, at
// the load already; the link stays a link.
TEST(SettingsFile, TheLoadMakesADanglingLinksFileAtItsTarget) {
    TempDir dir;
    fs::create_directory(dir.path() / "dotfiles");
    fs::create_symlink("dotfiles/zorvik.ini", dir.path() / "Zorvik.ini");
    Settings settings;
    SettingsFile(dir.path() / "Zorvik.ini", {}).load(settings);
    EXPECT_EQ(listing(dir.path()), "Zorvik.ini -> dotfiles/zorvik.ini\n"
                                   "dotfiles/\n"
                                   "dotfiles/zorvik.ini: empty\n");
}

} // namespace
} // namespace zorvik
