// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window started on damaged settings files: it must come up whole, show the
// error boxes the damage calls for and no others, and keep every value that was readable.
#include "records/settings_file.h"
#include "tests/ui/main_window_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <random>

namespace zorvik::test {
namespace {

// Notes the text of every message box that becomes modal while it lives, and closes it.
class ErrorBoxRecorder {
public:
    ErrorBoxRecorder() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) {
                return;
            }
            if (const auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts.append(box->text());
            } else {
                others.append(modal->metaObject()->className());
            }
            modal->close();
        });
        timer_.start();
    }
    QStringList texts;  // message boxes
    QStringList others; // any other modal window

private:
    testing::ExpectedModal expected_; // any modal window, while it lives
    QTimer timer_;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Loads a saved file through the records layer; any report fails the test.
Settings loadCleanly(const QString& path) {
    Settings settings;
    SettingsFile file(path.toStdString(), [](const std::string& message) {
        ADD_FAILURE() << "report while reading the saved file: " << message;
    });
    file.load(settings);
    return settings;
}

// A fixed stream of every byte value, line breaks and brackets included.
QByteArray binaryJunk() {
    std::mt19937 random(1251);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray junk;
    for (int k = 0; k < 4096; ++k) {
        junk.append(static_cast<char>(byte(random)));
    }
    return junk;
}

// The main window on a settings path of the test's choosing, started and closed the way the
// program does it, with its error boxes answered and recorded.
class DamagedSettings : public ::testing::Test {
protected:
    QTemporaryDir root;
    RecordingCues cues;
    RecordingOpener opener;
    std::unique_ptr<TMainForm> form;
    QStringList startMessages;
    QStringList closeMessages;

    QString iniPath() const { return root.filePath("Zorvik.ini"); }

    void start(const std::filesystem::path& settingsPath) {
        ErrorBoxRecorder boxes;
        form = std::make_unique<TMainForm>(MainServices{cues, opener, settingsPath});
        form->createCompanionWindows();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        startMessages = boxes.texts;
        EXPECT_TRUE(boxes.others.isEmpty()) << boxes.others.join(", ").toStdString();
    }
    void start() { start(iniPath().toStdString()); }

    // A dealt board, the menus, a working clock and the record dialogs that show the values.
    void expectWholeWindow() {
        const GameState& state = form->game().state();
        EXPECT_EQ(std::count(state.CardPresent.begin(), state.CardPresent.end(), true), CellCount);
        EXPECT_EQ(state.PlayerCount, 1);
        QStringList menus;
        for (QAction* heading : form->menuBar()->actions()) {
            menus.append(QString(heading->text()).remove('&')); // the & marks the mnemonic
        }
        EXPECT_EQ(menus, (QStringList{"Файл", "Опции", "Справка"}));
        EXPECT_TRUE(form->findChild<QAction*>("Pause1")->isEnabled());
        EXPECT_TRUE(form->findChild<QTimer*>("Timer1")->isActive());
        // Every colour word ends as one of the four.
        EXPECT_TRUE((QStringList{"Blue", "Green", "Red", "Yellow"})
                        .contains(QString::fromStdString(form->settings().DeckColour)));

        ModalAnswerer dialogs;
        form->findChild<QAction*>("N19")->trigger(); // "Лучшие игроки"
        form->findChild<QAction*>("N20")->trigger(); // "Средняя статистика"
        EXPECT_EQ(dialogs.seen.size(), 2) << dialogs.seen.join(", ").toStdString();
    }

    void closeWindow() {
        ErrorBoxRecorder boxes;
        form->close();
        closeMessages = boxes.texts;
        form.reset();
    }
};

struct DamagedFile {
    const char* name;
    QByteArray contents;
    QStringList atStart; // error box texts while the window is made
    // What the saved file must hold, checked after a clean reload.
    std::function<void(const Settings&, const QByteArray& savedBytes)> saved;
};

void PrintTo(const DamagedFile& damaged, std::ostream* out) {
    *out << damaged.name;
}

class DamagedFileContents : public DamagedSettings,
                            public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileContents, StartsWholeReportsTheDamageAndKeepsWhatWasReadable) {
    const DamagedFile& damaged = GetParam();
    writeAll(iniPath(), damaged.contents);
    start();
    EXPECT_EQ(startMessages, damaged.atStart);
    expectWholeWindow();
    closeWindow();
    EXPECT_TRUE(closeMessages.isEmpty()) << closeMessages.join(" | ").toStdString();
    damaged.saved(loadCleanly(iniPath()), readAll(iniPath()));
}

const QByteArray LongName(5000, 'x');
const QByteArray LongNumber(5000, '7');

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileContents,
    ::testing::Values(
        DamagedFile{"BinaryJunk",
                    binaryJunk(),
                    {},
                    [](const Settings& settings, const QByteArray& bytes) {
                        EXPECT_EQ(settings, Settings{}) << "the junk read as values";
                        // Lines that mean nothing to the program stay as they were.
                        const QByteArray junk = binaryJunk();
                        EXPECT_TRUE(bytes.startsWith(junk.left(junk.lastIndexOf('\n') + 1)));
                    }},
        DamagedFile{"HugeStatistic",
                    "[Statistics]\nStGames=99999999999999\nStScore=4321\n"
                    "[Best players]\nTopName1=Good\nTopScore1=99999999999999\n"
                    "[Sound]\nActive=99999999999999999999\n",
                    {"'99999999999999' is not a valid integer value."},
                    [](const Settings& settings, const QByteArray&) {
                        EXPECT_EQ(settings.stats.StGames, 0); // repaired
                        EXPECT_EQ(settings.stats.StScore, 4321);
                        EXPECT_EQ(settings.best.rows[0].TopName, "Good");
                        EXPECT_EQ(settings.best.rows[0].TopScore, "99999999999999");
                        EXPECT_TRUE(settings.SoundOn);
                    }},
        DamagedFile{"NegativeStatistics",
                    "[Statistics]\nStGames=-5\nStScore=-2147483648\nStShots=2147483647\n"
                    "StSeconds=-1\n[Best players]\nTopScore2=-7\n",
                    {},
                    [](const Settings& settings, const QByteArray&) {
                        EXPECT_EQ(settings.stats.StGames, -5);
                        EXPECT_EQ(settings.stats.StScore, -2147483647 - 1);
                        EXPECT_EQ(settings.stats.StShots, 2147483647);
                        EXPECT_EQ(settings.stats.StSeconds, -1);
                        EXPECT_EQ(settings.best.rows[1].TopScore, "-7");
                    }},
        DamagedFile{"FiveThousandCharacters",
                    "[Statistics]\nStShots=" + LongNumber +
                        "\nStGames=3\n[Best players]\nTopName1=" + LongName + "\nWow=" + LongName +
                        "\n[Deck]\nCurrent=" + LongName + "\n",
                    {"'" + QString(2047, '7') + "' is not a valid integer value."},
                    [](const Settings& settings, const QByteArray&) {
                        // A value reads as its first 2047 characters, as it always has.
                        EXPECT_EQ(settings.best.rows[0].TopName, std::string(2047, 'x'));
                        EXPECT_EQ(settings.WowText, std::string(2047, 'x'));
                        EXPECT_EQ(settings.DeckColour, "Yellow");
                        EXPECT_EQ(settings.stats.StShots, 0);
                        EXPECT_EQ(settings.stats.StGames, 3);
                    }},
        // Lines ending in a lone CR, as old tools write them, and a leading UTF-8 mark: the
        // values read as in any other file, and no section is written twice.
        DamagedFile{"LinesEndingInALoneCr",
                    "[Statistics]\rStGames=3\rStScore=1500\r[Deck]\rCurrent=Red\r"
                    "[Best players]\rTopName1=Ann\r",
                    {},
                    [](const Settings& settings, const QByteArray& bytes) {
                        EXPECT_EQ(settings.stats.StGames, 3);
                        EXPECT_EQ(settings.stats.StScore, 1500);
                        EXPECT_EQ(settings.DeckColour, "Red");
                        EXPECT_EQ(settings.best.rows[0].TopName, "Ann");
                        EXPECT_EQ(bytes.count("[Statistics]"), 1);
                        EXPECT_EQ(bytes.count("[Deck]"), 1);
                    }},
        DamagedFile{"ByteOrderMark",
                    "\xEF\xBB\xBF[Statistics]\r\nStGames=3\r\n[Deck]\r\nCurrent=Red\r\n",
                    {},
                    [](const Settings& settings, const QByteArray& bytes) {
                        EXPECT_EQ(settings.stats.StGames, 3);
                        EXPECT_EQ(settings.DeckColour, "Red");
                        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF[Statistics]\r\n"));
                        EXPECT_EQ(bytes.count("[Statistics]"), 1);
                    }},
        DamagedFile{"UndefinedWindows1251Byte",
                    "[Best players]\nTopName1=Ab\x98\xc0\xff\nTopName2=\x98\nWow=\x98\x98\n",
                    {},
                    [](const Settings& settings, const QByteArray&) {
                        EXPECT_EQ(settings.best.rows[0].TopName, "Ab\x98\xc0\xff");
                        EXPECT_EQ(settings.best.rows[1].TopName, "\x98");
                        EXPECT_EQ(settings.WowText, "\x98\x98");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedSettings, ASettingsPathThatIsAFolderIsAnIoErrorAndTheFolderStaysAsItWas) {
    ASSERT_TRUE(QDir(root.path()).mkdir("Zorvik.ini"));
    writeAll(iniPath() + "/inside.txt", "kept");
    start();
    EXPECT_EQ(startMessages, QStringList{"File access denied."});
    expectWholeWindow();
    EXPECT_EQ(form->settings().best.rows[0].TopName, "Noname"); // defaults
    closeWindow();
    EXPECT_EQ(closeMessages, QStringList{"Unable to write to Zorvik.ini."});
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
    EXPECT_EQ(readAll(iniPath() + "/inside.txt"), "kept");
    EXPECT_EQ(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"Zorvik.ini"})
        << "a temporary file was left behind";
}

// XDG_CONFIG_HOME set for one test, then put back.
class ConfigHome {
public:
    explicit ConfigHome(const QString& folder) : old_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    }
    ~ConfigHome() { qputenv("XDG_CONFIG_HOME", old_); }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

private:
    QByteArray old_;
};

TEST_F(DamagedSettings, AMissingConfigFolderIsMadeAndTheSettingsGoThere) {
    const QString folder = root.filePath("not/yet/there");
    ConfigHome home(folder);
    start(SettingsFile::defaultPath());
    EXPECT_TRUE(startMessages.isEmpty()) << startMessages.join(" | ").toStdString();
    expectWholeWindow();
    const QString ini = folder + "/Zorvik.ini";
    EXPECT_TRUE(QFileInfo(ini).isFile()); // the empty file exists from the first start on
    closeWindow();
    EXPECT_TRUE(closeMessages.isEmpty()) << closeMessages.join(" | ").toStdString();
    EXPECT_EQ(loadCleanly(ini), Settings{});
    EXPECT_TRUE(readAll(ini).contains("StGames=0"));
}

TEST_F(DamagedSettings, AConfigFolderThatCannotBeMadeIsAnIoErrorAndNothingIsWritten) {
    writeAll(root.filePath("plain-file"), "not a folder");
    ConfigHome home(root.filePath("plain-file/config"));
    start(SettingsFile::defaultPath());
    ASSERT_EQ(startMessages.size(), 1);
    EXPECT_TRUE(startMessages[0].startsWith("I/O error ")) << startMessages[0].toStdString();
    expectWholeWindow();
    closeWindow();
    EXPECT_EQ(closeMessages, QStringList{"Unable to write to Zorvik.ini."});
    EXPECT_EQ(readAll(root.filePath("plain-file")), "not a folder");
    EXPECT_EQ(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"plain-file"});
}

} // namespace
} // namespace zorvik::test
