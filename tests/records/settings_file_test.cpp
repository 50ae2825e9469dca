// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/settings_file.h"
#include "records/settings_ini.h"

#include "records_printers.h"
#include "test_user.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sys/stat.h>
#include <vector>

namespace zorvik {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Checks SettingsFile and the INI reading and writing under it by loading and saving real files in
// temporary folders. A test writes the file's bytes, loads them into a Settings, changes some
// values, saves, and compares the file byte for byte or loads it again. Messages gathers what a
// load or save reports; the function it hands out keeps a pointer to it, so it must stay in place
// and outlive the SettingsFile. Subclasses step in through the beforeReplace hook, between the
// writing of the temporary file and the rename. Tests of permissions run their load and save as
// another user and return what they saw as text.
struct Messages {
    std::vector<std::string> list;
    ErrorReport report() {
        return [this](const std::string& message) { list.push_back(message); };
    }
};

// Loads the given file contents (none: no file) and returns what was read.
Settings loadFrom(const std::optional<std::string>& contents, Messages& messages) {
    TempDir dir;
    const auto path = dir.path() / "Zorvik.ini";
    if (contents)
        writeFile(path, *contents);
    SettingsFile file(path, messages.report());
    Settings settings;
    settings.SoundOn = false; // load starts from the defaults, whatever was held before
    file.load(settings);
    return settings;
}

// What a save of default settings writes into an empty file, with CRLF line ends. The values
// number 27: 4 statistics, 1 deck, 5 ranks of 4 values each, Wow and Active.
std::string freshFileBytes() {
    std::string text = "[Statistics]\r\nStGames=0\r\nStShots=0\r\nStSeconds=0\r\nStScore=0\r\n"
                       "[Deck]\r\nCurrent=Blue\r\n[Best players]\r\n";
    for (int rank = 1; rank <= 5; ++rank) {
        const std::string r = std::to_string(rank);
        text += "TopName" + r + "=Noname\r\nTopScore" + r + "=0\r\nTopSeconds" + r +
                "=0\r\nTopShots" + r + "=0\r\n";
    }
    // Wow follows the fifth rank without a header of its own, so it belongs to the "Best players"
    // section.
    return text + "Wow=I like Zorvik!\r\n[Sound]\r\nActive=1\r\n";
}

TEST(SettingsFile, FirstStartCreatesAnEmptyFileAndSaveWritesAll27Values) {
    TempDir dir;
    const auto path = dir.path() / "config" / "Zorvik.ini"; // the folder is made too
    Messages messages;
    SettingsFile file(path, messages.report());
    Settings settings;
    file.load(settings);
    EXPECT_EQ(settings, Settings{});
    EXPECT_TRUE(std::filesystem::exists(path));
    // The load makes the file but puts no defaults in it; the values arrive with the first save.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);

    file.save(settings);
    EXPECT_EQ(readFile(path), freshFileBytes());
    EXPECT_TRUE(messages.list.empty());
    // Nothing but the settings file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

// Section and key names match in any case, and blanks around a value are dropped. Statistics
// become integers, so "+40" reads as 40, while the best players' values stay text, so "0x10" is
// kept as it stands.
TEST(SettingsFile, LoadReadsEveryValueAsStored) {
    Messages messages;
    std::string text = "[STATISTICS]\nstgames= 7 \nStScore=-12\nStShots=+40\nStSeconds=2147483647\n"
                       "[Best players]\nTopName2=\nTopScore2= 0x10 \nTopSeconds3=abc\nWow=\n"
                       "[deck]\nCurrent=green\n";
    const Settings s = loadFrom(text, messages);
    // The fields go games, shots, seconds, score, not in the order of the lines above. 2147483647
    // is the largest value a signed 32-bit integer holds.
    EXPECT_EQ(s.stats, (StatTotals{7, 40, 2147483647, -12}));
    EXPECT_EQ(s.DeckColour, "green"); // applied and made canonical by the window
    // Index 1 is rank 2. "TopName2=" is present but empty, so the name is empty and not the
    // default "Noname"; the seconds and shots have no line and keep their default "0".
    EXPECT_EQ(s.best.rows[1], (BestEntry{"", "0x10", "0", "0"}));
    EXPECT_EQ(s.best.rows[2].TopSeconds, "abc");
    EXPECT_EQ(s.best.rows[0], BestEntry{});
    EXPECT_EQ(s.WowText, "");
    // The text has no Sound section, and loadFrom set the switch to false beforehand, so true can
    // only come from the defaults.
    EXPECT_TRUE(s.SoundOn);
    EXPECT_TRUE(messages.list.empty());

    // A key that is present with no value gives an empty colour, not the default "Blue".
    EXPECT_EQ(loadFrom("[Deck]\nCurrent=\n", messages).DeckColour, "");
}

// Only text that reads as the integer zero turns the sound off, be it decimal, hexadecimal or
// signed. Text that is no integer ("0x", "0 0", an empty value) or too large leaves it on and,
// unlike a bad statistics value, is not reported.
TEST(SettingsFile, TheSoundSwitchIsOnForEveryValueButZero) {
    struct Case {
        // Without a value the section is written with no Active line at all, which differs from
        // "Active=" with nothing after it.
        std::optional<std::string> value;
        bool on;
    };
    const Case cases[] = {
        {"0", false},  {"0x0", false},        {"0X000", false},     {"-0", false},
        {"00", false}, {"1", true},           {"5", true},          {"", true},
        {"on", true},  {"0x", true},          {"0x1", true},        {"0xZ", true},
        {"0 0", true}, {"99999999999", true}, {std::nullopt, true},
    };
    for (const Case& c : cases) {
        Messages messages;
        std::string text = "[Sound]\r\n";
        if (c.value)
            text += "Active=" + *c.value + "\r\n";
        EXPECT_EQ(loadFrom(text, messages).SoundOn, c.on) << c.value.value_or("(missing)");
        EXPECT_TRUE(messages.list.empty());
    }
}

TEST(SettingsFile, ABadStatisticsValueIsReportedKeepsItsDefaultAndLoadingGoesOn) {
    Messages messages;
    // Three ways to be invalid: trailing letters, an empty value, and 2147483648, one more than a
    // signed 32-bit integer holds. StSeconds and the deck come after them to show that loading
    // goes on.
    const Settings s = loadFrom("[Statistics]\nStGames=12a\nStScore=\nStShots=2147483648\n"
                                "StSeconds=30\n[Deck]\nCurrent=Red\n",
                                messages);
    EXPECT_EQ(s.stats, (StatTotals{0, 0, 30, 0}));
    EXPECT_EQ(s.DeckColour, "Red");
    // The messages come for StGames, StScore and StShots, as the lines stand in this text, which
    // is not the order a fresh file has them in.
    EXPECT_EQ(messages.list, (std::vector<std::string>{
                                 "'12a' is not a valid integer value",
                                 "'' is not a valid integer value",
                                 "'2147483648' is not a valid integer value",
                             }));
}

// The switch is held as a bool, so the 5 is not kept: it loads as on and is written as 1. The line
// is changed in place, with its LF ending and the section after it intact.
TEST(SettingsFile, SaveWritesTheSoundSwitchAsOneOrZero) {
    TempDir dir;
    const auto path = dir.path() / "Zorvik.ini";
    writeFile(path, "[Sound]\nActive=5\n[Other]\nx=1\n");
    SettingsFile file(path, {});
    Settings settings;
    file.load(settings);
    file.save(settings);
    EXPECT_NE(readFile(path).find("[Sound]\nActive=1\n[Other]\nx=1\n"), std::string::npos);
    settings.SoundOn = false;
    file.save(settings);
    EXPECT_NE(readFile(path).find("[Sound]\nActive=0\n"), std::string::npos);
}

TEST(SettingsFile, AFileFromWindowsIsWrittenBackChangedOnlyWhereValuesChanged) {
    const std::filesystem::path fixtures = ZORVIK_RECORDS_FIXTURES;
    TempDir dir;
    const auto path = dir.path() / "Zorvik.ini";
    // The test saves over its file, so it works on a copy and leaves the fixture as it was.
    std::filesystem::copy_file(fixtures / "windows.ini", path);

    Messages messages;
    SettingsFile file(path, messages.report());
    Settings settings;
    file.load(settings);
    EXPECT_EQ(settings.stats, (StatTotals{3, 80, 300, 1500}));
    EXPECT_EQ(settings.DeckColour, "Red");
    // The name is held as the file's raw bytes, which are not valid UTF-8; converting them on the
    // way in or out would change the saved file.
    EXPECT_EQ(settings.best.rows[0], (BestEntry{"\xC2\xE0\xF1\xFF", "800", "50", "25"}));
    EXPECT_EQ(settings.WowText, "I like Zorvik!");

    settings.stats.addGame(100, 20, 5000);
    // The test comes before the entry, while the table still holds the old best score: 5000 beats
    // 800. Mind the argument order too: addGame takes the 5000 last, GameResult takes it first.
    ASSERT_EQ(recordTest(settings.best, 5000, messages.report()), RecordDialog::NewChampion);
    enterNewChampion(settings.best, "\xCF\xE5\xF2\xFF", GameResult{5000, 100, 20}); // "Петя"
    settings.DeckColour = "Yellow";
    settings.SoundOn = false;
    file.save(settings);

    // The whole file is compared, so a changed line end, a moved key or a lost unknown line fails
    // here as well as a wrong value.
    EXPECT_EQ(readFile(path), readFile(fixtures / "windows_saved.ini"));
    EXPECT_TRUE(messages.list.empty());
}

// The same file from Windows with a byte-order mark before it, or with its lines ending in a
// lone CR: every value reads as in the plain file, and the save finds the sections it has.
TEST(SettingsFile, AMarkedOrCrOnlyFileReadsAsThePlainOne) {
    const std::filesystem::path fixtures = ZORVIK_RECORDS_FIXTURES;
    const std::string plain = readFile(fixtures / "windows.ini");
    std::string crOnly;
    // Dropping each LF turns a CRLF into a lone CR.
    for (char c : plain) {
        if (c != '\n')
            crOnly += c;
    }
    for (const std::string& bytes : {"\xEF\xBB\xBF" + plain, crOnly}) {
        TempDir dir;
        const auto path = dir.path() / "Zorvik.ini";
        writeFile(path, bytes);
        Messages messages;
        SettingsFile file(path, messages.report());
        Settings settings;
        file.load(settings);
        EXPECT_EQ(settings.stats, (StatTotals{3, 80, 300, 1500}));
        EXPECT_EQ(settings.DeckColour, "Red");
        EXPECT_EQ(settings.best.rows[0], (BestEntry{"\xC2\xE0\xF1\xFF", "800", "50", "25"}));

        settings.stats.addGame(100, 20, 5000);
        settings.DeckColour = "Yellow";
        file.save(settings);
        // The saved text must not contain "[Statistics]" in exactly this spelling, though the
        // statistics were read: the save has to reuse the header the file already has, whatever
        // its case, and not append a second one.
        const std::string saved = readFile(path);
        Settings back;
        SettingsFile(path, messages.report()).load(back);
        EXPECT_EQ(back, settings);
        EXPECT_TRUE(messages.list.empty());
        // Nothing was appended but the one section the file lacked.
        EXPECT_EQ(saved.find("[Statistics]"), std::string::npos);
        // For the first text these three bytes are the byte-order mark, which the save must keep.
        EXPECT_EQ(saved.substr(0, 3), bytes.substr(0, 3));
        // The first "[Sound]" must also be the last bracket in the file, so that section stands at
        // the end and nothing was appended after it.
        EXPECT_EQ(saved.find("[Sound]"), saved.rfind('['));
    }
}

// The save renames a new file over the old one, so the old mode is lost unless the save carries it
// over.
TEST(SettingsFile, SaveKeepsTheFilePermissions) {
    TempDir dir;
    const auto path = dir.path() / "Zorvik.ini";
    writeFile(path, "");
    ::chmod(path.c_str(), 0640);
    SettingsFile(path, {}).save(Settings{});
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(readFile(path), freshFileBytes());
}

// Notes where the save put its temporary file.
class NotingTemporary : public SettingsFile {
public:
    using SettingsFile::SettingsFile;
    // Stays empty until a save reaches the hook.
    std::filesystem::path temporary;

protected:
    bool beforeReplace(const std::filesystem::path& path) override {
        temporary = path;
        // True lets the save go on to the rename; false makes it give up, as FailingBeforeReplace
        // shows.
        return true;
    }
};

TEST(SettingsFile, ASymbolicLinkStaysAndItsTargetIsWrittenFromBesideIt) {
    TempDir dir;
    const auto target = dir.path() / "dotfiles" / "real.ini";
    const auto link = dir.path() / "Zorvik.ini";
    std::filesystem::create_directory(target.parent_path());
    writeFile(target, "");
    std::filesystem::create_symlink(target, link);
    NotingTemporary file(link, {});
    file.save(Settings{});
    // A rename onto the link's own path would have put a regular file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(target), freshFileBytes());
    // In the target's folder, so the rename never crosses to another file system.
    EXPECT_EQ(file.temporary.parent_path(), target.parent_path());
}

// A save whose step between writing the temporary file and renaming it fails or dies.
class FailingBeforeReplace : public SettingsFile {
public:
    // Fail makes the hook return false, so the save can clean up and report. Die ends the process
    // on the spot, so nothing after the hook runs.
    enum class How { Fail, Die };
    FailingBeforeReplace(std::filesystem::path path, ErrorReport report, How how)
        : SettingsFile(std::move(path), std::move(report)), how_(how) {}

protected:
    bool beforeReplace(const std::filesystem::path& temporary) override {
        // Sound is the last section written for these tests, so finding it shows that the text was
        // already complete on disk before the rename.
        temporaryWasWhole = readFile(temporary).find("[Sound]") != std::string::npos;
        if (how_ == How::Die)
            ::_exit(0);
        return false;
    }

public:
    // Set in the process that runs the hook: after Die in a forked child, the parent's copy knows
    // nothing of it.
    bool temporaryWasWhole = false;

private:
    How how_;
};

TEST(SettingsFile, AFailureBeforeTheRenameLeavesTheOldFileWhole) {
    TempDir dir;
    const auto path = dir.path() / "Zorvik.ini";
    const std::string old = "[Statistics]\r\nStGames=4\r\n";
    writeFile(path, old);
    Settings changed;
    // Differs from the 4 in the file, so a write that got through would show.
    changed.stats.StGames = 9;

    Messages messages;
    FailingBeforeReplace failing(path, messages.report(), FailingBeforeReplace::How::Fail);
    failing.save(changed);
    // Also proves that the hook ran; a save refused earlier would leave the old file whole too.
    EXPECT_TRUE(failing.temporaryWasWhole);
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(messages.list, std::vector<std::string>{"Unable to write to Zorvik.ini"});
    // One entry means that the refused save removed its temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    // The process ending at that point (a crash, a power cut) also leaves it whole.
    const pid_t child = ::fork();
    if (child == 0) {
        FailingBeforeReplace(path, {}, FailingBeforeReplace::How::Die).save(changed);
        ::_exit(1); // the hook was never reached
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Status 0 comes only from the hook's own exit, since a save that returned would end the child
    // with 1. Files in the folder are not counted here, because a process that dies cannot remove
    // its temporary file.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readFile(path), old);
}

// A rename needs write permission on the folder, not on the file, so a read-only file would be
// replaced without complaint if the save did not heed the file's own mode.
TEST(SettingsFile, AReadOnlyFileOrFolderIsRefusedAndLeftUntouched) {
    const std::string old = "[Deck]\nCurrent=Red\n";
    for (bool readOnlyFile : {true, false}) {
        TempDir dir;
        const auto folder = dir.path() / "config";
        const auto path = folder / "Zorvik.ini";
        std::filesystem::create_directory(folder);
        writeFile(path, old);
        if (readOnlyFile) {
            // The user owns the folder, so only the file's own mode refuses the write.
            ASSERT_TRUE(test::giveToTestUser(folder));
            ::chmod(path.c_str(), 0444);
        } else {
            // The user owns a writable file in a folder it may only read.
            ASSERT_TRUE(test::giveToTestUser(path));
            ::chmod(folder.c_str(), 0555);
        }
        const test::ChildOutcome outcome = test::runAsTestUser([&](std::string& output) {
            SettingsFile file(path, [&](const std::string& message) { output += message; });
            Settings settings;
            file.load(settings);
            settings.DeckColour = "Green";
            file.save(settings);
        });
        EXPECT_EQ(outcome.exitCode, 0);
        // Messages are joined with no separator, so this exact text means one message: the load
        // was silent and only the save was refused.
        EXPECT_EQ(outcome.output, "Unable to write to Zorvik.ini") << readOnlyFile;
        EXPECT_EQ(readFile(path), old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    }
}

TEST(SettingsFile, AFileThatCannotBeReadIsNotOverwritten) {
    // Writable but unreadable: saving over it would lose every line the program does not know.
    const std::string old = "[Mine]\nKeep=this\n[Deck]\nCurrent=Red\n";
    TempDir dir;
    const auto path = dir.path() / "Zorvik.ini";
    writeFile(path, old);
    ASSERT_TRUE(test::giveToTestUser(path));
    ::chmod(path.c_str(), 0200);
    const test::ChildOutcome outcome = test::runAsTestUser([&](std::string& output) {
        SettingsFile file(path, [&](const std::string& message) { output += message + "|"; });
        Settings settings;
        file.load(settings);
        // The file says Red, so a load that cannot read it must leave the defaults. It reports
        // nothing; the one message expected below is the save's.
        if (!(settings == Settings{}))
            output += "not the defaults|";
        file.save(settings);
    });
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "Unable to write to Zorvik.ini|");
    ::chmod(path.c_str(), 0600); // for the test's own look, as an ordinary user too
    EXPECT_EQ(readFile(path), old);
}

TEST(SettingsFile, AnEmptyFileThatCannotBeCreatedIsAnIoErrorAndDefaultsFollow) {
    TempDir dir;
    const auto folder = dir.path() / "config";
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0555);
    const test::ChildOutcome outcome = test::runAsTestUser([&](std::string& output) {
        SettingsFile file(folder / "Zorvik.ini",
                          [&](const std::string& message) { output += message + "|"; });
        Settings settings;
        // Set before the load to show that the defaults replace it even when the load fails.
        settings.DeckColour = "Red";
        file.load(settings);
        if (!(settings == Settings{}))
            output += "not the defaults";
    });
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "File access denied|");
}

TEST(SettingsFile, ThePathFollowsTheUsersConfigurationFolder) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied at once, since a later setenv may invalidate what getenv returned. The pointers still
    // serve, compared with null only, to tell an unset variable from an empty one.
    const std::string config = savedConfig ? savedConfig : "";
    const std::string home = savedHome ? savedHome : "";

    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    ::setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(SettingsFile::defaultPath(), "/tmp/cfg/Zorvik.ini");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    // An empty XDG_CONFIG_HOME counts as unset, and the path falls back to .config under HOME.
    EXPECT_EQ(SettingsFile::defaultPath(), "/home/ann/.config/Zorvik.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFile::defaultPath(), "/home/ann/.config/Zorvik.ini");
    // A relative folder is no place: the file would land wherever the game was started.
    ::setenv("XDG_CONFIG_HOME", "cfg", 1);
    ::setenv("HOME", "ann", 1);
    const std::filesystem::path fromPasswordFile = SettingsFile::defaultPath();
    EXPECT_TRUE(fromPasswordFile.empty() || fromPasswordFile.is_absolute()) << fromPasswordFile;

    // Later tests in this process see the same environment. The checks above are EXPECT and not
    // ASSERT, so a failed one still gets here.
    savedConfig ? ::setenv("XDG_CONFIG_HOME", config.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

TEST(SettingsIni, ALoadSaveLoadRoundTripKeepsEveryValue) {
    Settings settings;
    // The two ends of the signed 32-bit range, with a negative and a zero count between them.
    settings.stats = {-1, 2147483647, 0, -2147483648};
    settings.DeckColour = "Yellow";
    // An empty name, a score that is not the default, text that is no number and bytes that are
    // not UTF-8 must all come back unchanged.
    settings.best.rows[2] = {"", "12", "x", "\xC0\xFF"};
    settings.WowText = "";
    settings.SoundOn = false;
    IniFile ini = IniFile::parse("[Unknown]\nA=1\n");
    writeSettings(ini, settings);
    Settings back;
    // Parses the bytes anew instead of reading from ini itself, so the written form is what gets
    // tested.
    readSettings(IniFile::parse(ini.bytes()), back, {});
    EXPECT_EQ(back, settings);
}

} // namespace
} // namespace zorvik
