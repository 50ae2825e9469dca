// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built game played on a real X display, as a person plays it: it is started, looked at
// through screenshots, clicked and typed at with xdotool, and closed through the window manager.
// The settings file it leaves behind is then read as bytes.
#include "tests/e2e/board_reader.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/game_process.h"
#include "tests/e2e/saved_settings.h"
#include "tests/e2e/sound_recorder.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <thread>

namespace zorvik::e2e {
namespace {

using namespace std::chrono_literals;

const QString MainTitle = "^Zorvik$";
const QString RecordTitle = QString::fromUtf8("^Очки$");
const QString BestPlayersTitle = QString::fromUtf8("^Лучшие игроки$");

// The board lies at (5, 10) of the client area, under a menu bar about 19 pixels high.
const QPoint BoardInWindow(5, 10 + 19);
// The pause notice, in board pixels: it lies at (180, 120) of the client area.
const QRect PauseNotice(175, 110, 185, 41);

// Windows-1251 bytes of a name of Latin and Russian letters.
QByteArray windows1251(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            bytes += static_cast<char>(u);
        } else if (u >= 0x410 && u <= 0x44F) {
            bytes += static_cast<char>(0xC0 + (u - 0x410));
        } else if (u == 0x401) {
            bytes += '\xA8';
        } else if (u == 0x451) {
            bytes += '\xB8';
        } else {
            ADD_FAILURE() << "no Windows-1251 byte for U+" << std::hex << int(u);
        }
    }
    return bytes;
}

double share(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
    int hits = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            hits += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return double(hits) / double(area.width() * area.height());
}

bool contains(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

// The client area of an orange dialog, `reported` refined to the orange rectangle of its size
// (or to the rectangle of another ground colour).
std::optional<QRect> orangeClient(const QImage& screen, const QRect& reported, int radius,
                                  bool (*ground)(QRgb) = isOrange) {
    const auto orangeAt = [&](int x, int y) {
        return screen.rect().contains(x, y) && ground(screen.pixel(x, y));
    };
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QRect client = reported.translated(dx, dy);
            if (orangeAt(client.left(), client.top()) &&
                !orangeAt(client.left() - 1, client.top()) &&
                !orangeAt(client.left(), client.top() - 1) &&
                orangeAt(client.right(), client.bottom()) &&
                !orangeAt(client.right() + 1, client.bottom()) &&
                !orangeAt(client.right(), client.bottom() + 1)) {
                return client;
            }
        }
    }
    return std::nullopt;
}

// The splash: 470 x 191, centred on the screen, orange inside a one-pixel black frame, and no
// window frame or title bar of its own, so the black screen shows right around it.
bool splashOn(const QImage& screen) {
    const QSize size(470, 191);
    const QPoint centred((screen.width() - size.width()) / 2,
                         (screen.height() - size.height()) / 2);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QRect splash(centred + QPoint(dx, dy), size);
            const QRect inside = splash.adjusted(1, 1, -1, -1);
            const QRect around = splash.adjusted(-1, -1, 1, 1);
            const bool framed = isBlack(screen.pixel(splash.topLeft())) &&
                                isBlack(screen.pixel(splash.bottomRight())) &&
                                isBlack(screen.pixel(splash.topRight())) &&
                                isBlack(screen.pixel(splash.bottomLeft()));
            const bool orange = isOrange(screen.pixel(inside.bottomRight())) &&
                                isOrange(screen.pixel(inside.topRight())) &&
                                isOrange(screen.pixel(inside.left(), inside.bottom())) &&
                                share(screen, inside, isOrange) > 0.5;
            const bool bare = isBlack(screen.pixel(around.topLeft())) &&
                              isBlack(screen.pixel(around.center().x(), around.top())) &&
                              isBlack(screen.pixel(around.bottomRight()));
            if (framed && orange && bare) {
                return true;
            }
        }
    }
    return false;
}

class GameOnScreen : public testing::Test {
protected:
    void launch(const std::optional<QByteArray>& settings, const QStringList& arguments = {}) {
        game = std::make_unique<GameProcess>(settings);
        ASSERT_TRUE(game->start(arguments)) << "the game did not start";
        // The splash shows first, for at least 3.5 seconds from its creation.
        EXPECT_TRUE(waitUntil(
            [&] {
                const QImage screen = desktop.grab();
                if (!splashOn(screen)) {
                    return false;
                }
                Desktop::saveShot(screen, "splash");
                return true;
            },
            10s, 50ms))
            << "no splash screen";
        const auto window = desktop.waitForWindow(MainTitle, 20s);
        ASSERT_TRUE(window) << "no window titled Zorvik appeared";
        // The process started before the splash was made, so this is never less than its wait.
        EXPECT_GE(game->sinceStart(), 3500ms) << "the splash went too early";
        mainWindow = *window;
        EXPECT_EQ(desktop.visibleTitle(mainWindow).toStdString(), "Zorvik");
        const QPoint estimate = desktop.reportedGeometry(mainWindow).topLeft() + BoardInWindow;
        waitUntil(
            [&] {
                board = BoardReader::locate(desktop.grab(), estimate, 48);
                return board.has_value();
            },
            5s, 100ms);
        ASSERT_TRUE(board) << "no board of 50 card backs near " << estimate.x() << ","
                           << estimate.y();
    }

    QImage boardShot() const { return desktop.grab(board->area()); }

    QImage cellNow(Cell cell) const {
        return desktop.grab(QRect(board->centre(cell) - QPoint(CellSize / 2, CellSize / 2),
                                  QSize(CellSize, CellSize)));
    }

    // Turns a face-down card with the left button; its picture once the screen shows it.
    std::optional<QImage> turnUp(Cell cell) const {
        desktop.click(board->centre(cell), 1);
        QImage face;
        const bool shown = waitUntil(
            [&] {
                face = cellNow(cell);
                return board->look(face) == Look::Face;
            },
            10s);
        return shown ? std::optional(face) : std::nullopt;
    }

    bool cellsLook(std::initializer_list<Cell> cells, Look look) const {
        return waitUntil(
            [&] {
                const QImage shot = boardShot();
                for (const Cell cell : cells) {
                    if (board->look(BoardReader::cellImage(shot, cell)) != look) {
                        return false;
                    }
                }
                return true;
            },
            10s);
    }

    // The paused board: the orange notice with its black caption, and a back in every cell
    // around it, also where cards lie face up.
    bool showsPause(const QImage& shot) const {
        if (share(shot, PauseNotice, isOrange) < 0.6 || share(shot, PauseNotice, isBlack) == 0) {
            return false;
        }
        for (int i = 0; i < CellCount; ++i) {
            const QPoint corner(cellAt(i).column * CellSize, cellAt(i).row * CellSize);
            for (int y = 0; y < CellSize; ++y) {
                for (int x = 0; x < CellSize; ++x) {
                    const QPoint at = corner + QPoint(x, y);
                    if (!PauseNotice.contains(at) && shot.pixel(at) != board->back().pixel(x, y)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    // Plays a whole game from the screen, remembering each card seen, up to the click on the
    // last card; `turns` counts the pairs of cards turned up.
    // When the last pair's card was clicked, counted from the program's start.
    std::chrono::milliseconds lastPairAt_{};

    // Plays the game to its end from the screen; `sound`, when given, is told of each pair's
    // click so that the cues can be checked against them.
    void playWholeGame(int& turns, GameSound* sound = nullptr) {
        // What the player has seen of each cell, and which cards are still on the board.
        std::array<std::optional<QImage>, CellCount> seen;
        std::array<bool, CellCount> present{};
        present.fill(true);
        const auto matchFor = [&](int card) -> std::optional<int> {
            for (int i = 0; i < CellCount; ++i) {
                if (i != card && present[i] && seen[i] && seen[i] == seen[card]) {
                    return i;
                }
            }
            return std::nullopt;
        };
        const auto unseen = [&](int besides) -> std::optional<int> {
            for (int i = 0; i < CellCount; ++i) {
                if (i != besides && present[i] && !seen[i]) {
                    return i;
                }
            }
            return std::nullopt;
        };
        const auto knownPair = [&]() -> std::optional<std::pair<int, int>> {
            for (int i = 0; i < CellCount; ++i) {
                if (present[i] && seen[i]) {
                    if (const auto other = matchFor(i)) {
                        return std::pair(i, *other);
                    }
                }
            }
            return std::nullopt;
        };

        int pairs = 0;
        while (pairs < 25) {
            int a = 0;
            std::optional<int> b;
            if (const auto pair = knownPair()) {
                a = pair->first;
                b = pair->second;
            } else {
                const auto next = unseen(-1);
                ASSERT_TRUE(next) << "no card left to try with " << pairs << " pairs found";
                a = *next;
            }
            const auto faceA = turnUp(cellAt(a));
            ASSERT_TRUE(faceA) << "card " << a << " did not turn face up";
            seen[a] = faceA;
            if (!b) {
                b = matchFor(a);
            }
            if (!b) {
                b = unseen(a);
            }
            ASSERT_TRUE(b) << "no second card for card " << a;
            ++turns;
            if (pairs == 24) {
                // The last pair ends the game at once, with the end-of-game message.
                if (sound) {
                    sound->pairFound(GameSound::Clock::now());
                }
                desktop.click(board->centre(cellAt(*b)), 1);
                lastPairAt_ = game->sinceStart();
                ++pairs;
                break;
            }
            const auto clickedB = GameSound::Clock::now();
            const auto faceB = turnUp(cellAt(*b));
            ASSERT_TRUE(faceB) << "card " << *b << " did not turn face up";
            seen[*b] = faceB;
            const bool match = *faceA == *faceB;
            if (pairs == 10) {
                Desktop::saveShot(desktop.grab(), "b-playing");
            }
            desktop.click(board->centre(cellAt(a)), 3);
            if (match) {
                if (sound) {
                    sound->pairFound(clickedB);
                }
                ++pairs;
                present[a] = present[*b] = false;
            }
            ASSERT_TRUE(cellsLook({cellAt(a), cellAt(*b)}, match ? Look::Empty : Look::Back))
                << "the right click did not end the turn of cards " << a << " and " << *b;
        }
    }

    // A command of the menu bar, reached as a person reaches it: a click on the heading, then
    // the keys that lead to the item from there.
    struct MenuCommand {
        const char* what;
        int headingX; // the heading's middle, from the board's left edge
        QStringList keys;
        QString title; // of the window the command opens
    };
    // "Файл" stands over the board's left end; from its menu, steps up from the top wrap round
    // past "Выход" to "Средняя статистика" (two) and "Лучшие игроки" (three). In "Опции" the
    // third item is the submenu "Игроки", whose second item asks the player-count question.
    static constexpr int FileHeading = 15;
    static constexpr int OptionsHeading = 68;
    static inline const MenuCommand Statistics{
        "the statistics window", FileHeading, {"Up", "Up", "Return"}, "^Статистика$"};
    static inline const MenuCommand BestPlayers{
        "the best-players table", FileHeading, {"Up", "Up", "Up", "Return"}, BestPlayersTitle};
    static inline const MenuCommand TwoPlayers{"the player-count question",
                                               OptionsHeading,
                                               {"Down", "Down", "Down", "Right", "Down", "Return"},
                                               MainTitle};

    QPoint headingAt(int headingX) const { return board->area().topLeft() + QPoint(headingX, -20); }
    // Where a heading's menu drops down, just under the heading.
    QRect underHeading(int headingX) const {
        return QRect(headingAt(headingX) + QPoint(-5, 30), QSize(40, 40));
    }

    // Gives the command and returns the window it opened.
    std::optional<WindowId> open(const MenuCommand& command) {
        if (!desktop.focus(mainWindow)) {
            ADD_FAILURE() << "the main window does not take the keyboard";
            return std::nullopt;
        }
        const QImage closed = desktop.grab(underHeading(command.headingX));
        desktop.click(headingAt(command.headingX), 1);
        if (!waitUntil([&] { return desktop.grab(underHeading(command.headingX)) != closed; },
                       10s)) {
            ADD_FAILURE() << "the menu for " << command.what << " did not open";
            return std::nullopt;
        }
        for (const QString& key : command.keys) {
            desktop.key(key);
        }
        const auto window = desktop.waitForWindow(command.title, 10s, {mainWindow});
        if (!window) {
            ADD_FAILURE() << command.what << " did not open";
        }
        return window;
    }

    // Ends the game the normal way: Alt+F4 where a window manager takes it, else SIGTERM.
    void closeTheGame() {
        if (Desktop::hasWindowManager()) {
            closeWithAltF4();
            return;
        }
        game->terminate();
        ASSERT_TRUE(game->waitForExit(15s)) << "the game did not end on SIGTERM";
        EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game->exitCode(), 0);
    }

    void closeWithAltF4() {
        ASSERT_TRUE(desktop.focus(mainWindow)) << "the main window does not take the keyboard";
        desktop.key("alt+F4");
        ASSERT_TRUE(game->waitForExit(15s)) << "the game did not end after Alt+F4";
        EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game->exitCode(), 0);
    }

    // Waits until `window`'s frame stands in the middle of the screen, within a pixel. A frame
    // of `unframed` size is the client area alone: the window manager has not framed it yet.
    void expectCentredWithItsFrame(WindowId window, const char* what, QSize unframed = {}) {
        const QRect screen = desktop.grab().rect();
        std::optional<QRect> framed;
        const bool centred = waitUntil(
            [&] {
                framed = desktop.framedGeometry(window);
                if (!framed || framed->size() == unframed) {
                    return false;
                }
                const QPointF offset = QRectF(*framed).center() - QRectF(screen).center();
                return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
            },
            10s);
        ASSERT_TRUE(framed) << what << "'s frame is not known";
        EXPECT_TRUE(centred) << what << "'s frame lies at " << framed->x() << "," << framed->y()
                             << " " << framed->width() << "x" << framed->height() << " on a "
                             << screen.width() << "x" << screen.height() << " screen";
    }

    Desktop desktop;
    std::unique_ptr<GameProcess> game;
    WindowId mainWindow = 0;
    std::optional<BoardReader> board;
};

// The framed window stands in the middle of the screen, not its client area alone.
TEST_F(GameOnScreen, MainWindowIsCentredWithItsFrame) {
    launch(std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    // The window manager frames the window first; the game centres it once the frame is known.
    expectCentredWithItsFrame(mainWindow, "the main window", QSize(551, 357));
    closeWithAltF4();
}

// A dialog's frame stands in the middle of the screen at every show: the first, and again
// after the window manager moved it away. The player-count question is a message box of its
// own, made afresh at each show.
TEST_F(GameOnScreen, DialogsAreCentredWithTheirFramesAtEveryShow) {
    launch(std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    for (const MenuCommand& dialog : {Statistics, BestPlayers, TwoPlayers}) {
        SCOPED_TRACE(dialog.what);
        for (const bool moved : {false, true}) {
            const auto window = open(dialog);
            ASSERT_TRUE(window);
            expectCentredWithItsFrame(*window, dialog.what);
            if (!moved) {
                // Moved to the corner, then closed: the next show is centred again.
                desktop.moveFrame(*window, QPoint(10, 10));
                EXPECT_TRUE(waitUntil(
                    [&] {
                        const auto framed = desktop.framedGeometry(*window);
                        return framed && framed->x() < 50 && framed->y() < 50;
                    },
                    10s))
                    << "the window manager did not move " << dialog.what;
            }
            ASSERT_TRUE(desktop.focus(*window));
            desktop.key("alt+F4"); // the question takes it as "Нет"
            ASSERT_TRUE(desktop.waitUntilHidden(*window, dialog.title, 10s));
        }
    }
    closeWithAltF4();
}

// Once a dialog closes, the main window has the keyboard back, its shortcuts included. Under
// KDE's kwin a click on the main window while a dialog is up makes the main window the active
// one, and when the dialog then goes nothing hands the keyboard back: the keys reach the window
// under the pointer, but Qt does not count it active. A desktop without a window manager
// (run_e2e.sh --wm=none) does the same.
TEST_F(GameOnScreen, AfterADialogClosesTheMainWindowTakesTheKeysAgainShortcutsIncluded) {
    launch(std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    // Below the board, outside every dialog.
    const QPoint onStatusArea = board->area().bottomLeft() + QPoint(20, 30);
    for (const MenuCommand& dialog : {Statistics, BestPlayers, TwoPlayers}) {
        SCOPED_TRACE(dialog.what);
        const auto window = open(dialog);
        ASSERT_TRUE(window);
        desktop.click(onStatusArea, 1);
        // The game gives the keyboard back to its dialog.
        ASSERT_TRUE(waitUntil([&] { return desktop.focusedWindow() == *window; }, 10s))
            << dialog.what << " did not get the keyboard back after the click";
        desktop.key("Escape");
        ASSERT_TRUE(desktop.waitUntilHidden(*window, dialog.title, 10s));
        desktop.key("F3");
        EXPECT_TRUE(waitUntil([&] { return showsPause(boardShot()); }, 10s))
            << "F3 did not pause the game after " << dialog.what << " closed";
        desktop.key("F3");
        EXPECT_TRUE(waitUntil([&] { return share(boardShot(), PauseNotice, isOrange) < 0.1; }, 10s))
            << "the second F3 did not end the pause";
    }
    // xdotool maps Ф onto a spare key for a moment; a loaded machine may read the key after the
    // map changed back, and the press is lost: it is pressed again while the menu stays shut.
    const QImage closed = desktop.grab(underHeading(FileHeading));
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
        desktop.key("alt+Cyrillic_ef");
        opened = waitUntil([&] { return desktop.grab(underHeading(FileHeading)) != closed; }, 3s);
    }
    EXPECT_TRUE(opened) << "Alt+Ф did not open the Файл menu";
    desktop.key("Escape");
    closeTheGame();
}

// The program reads no command line, and Qt reads none of its own options from it either:
// -reverse would mirror every window.
TEST_F(GameOnScreen, QtsOwnCommandLineOptionsAreNotRead) {
    launch(std::nullopt, {"-reverse"});
    ASSERT_FALSE(HasFatalFailure());
    // The menu bar, about 19 pixels high over the client area: its headings "Файл", "Опции"
    // and "Справка" stand at its left end.
    const QRect menuBar(board->area().topLeft() - QPoint(5, 10 + 19), QSize(551, 19));
    const QImage bar = desktop.grab(menuBar);
    Desktop::saveShot(bar, "d-menu-bar");
    const auto letterPixels = [&bar](int from, int to) {
        int count = 0;
        for (int y = 0; y < bar.height(); ++y) {
            for (int x = from; x < to; ++x) {
                count += qGray(bar.pixel(x, y)) < 96 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(letterPixels(0, 60), 0) << "no heading at the left end of the menu bar";
    EXPECT_EQ(letterPixels(bar.width() - 200, bar.width()), 0)
        << "headings at the right end of the menu bar";
    closeWithAltF4();
}

TEST_F(GameOnScreen, TwoCardsThenPauseThenAltF4KeepsThePreparedSettings) {
    const QByteArray prepared = "[Statistics]\r\nStGames=3\r\nStScore=12000\r\nStShots=120\r\n"
                                "StSeconds=300\r\n"
                                "[Deck]\r\nCurrent=Red\r\n"
                                "[Best players]\r\nTopName1=\xCC\xE0\xF8\xE0\r\nTopScore1=5000\r\n"
                                "TopSeconds1=40\r\nTopShots1=50\r\nWow=Hello there\r\n"
                                "[Sound]\r\nActive=0\r\n"
                                "[Notes]\r\nKeep=this line\r\n";
    launch(prepared);
    ASSERT_FALSE(HasFatalFailure());

    // The stored colour reaches the backs: maroon ground with red dots.
    EXPECT_TRUE(contains(board->back(), qRgb(128, 0, 0)));
    EXPECT_TRUE(contains(board->back(), qRgb(255, 0, 0)));

    const Cell first{0, 0};
    const Cell second{9, 4};
    const auto firstFace = turnUp(first);
    ASSERT_TRUE(firstFace) << "the first card did not turn face up";
    const auto secondFace = turnUp(second);
    ASSERT_TRUE(secondFace) << "the second card did not turn face up";
    const QImage playing = boardShot();
    EXPECT_LT(share(playing, PauseNotice, isOrange), 0.1) << "a pause notice before F3";
    Desktop::saveShot(desktop.grab(), "a-two-cards-up");

    ASSERT_TRUE(desktop.focus(mainWindow));
    desktop.key("F3");
    QImage paused;
    EXPECT_TRUE(waitUntil(
        [&] {
            paused = boardShot();
            return showsPause(paused);
        },
        10s))
        << "F3 did not hide the cards behind the pause notice";
    Desktop::saveShot(desktop.grab(), "a-pause");

    desktop.key("F3");
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage shot = boardShot();
            return BoardReader::cellImage(shot, first) == *firstFace &&
                   BoardReader::cellImage(shot, second) == *secondFace &&
                   share(shot, PauseNotice, isOrange) < 0.1;
        },
        10s))
        << "the second F3 did not bring the two cards back";

    closeWithAltF4();
    ASSERT_FALSE(HasFatalFailure());

    const auto bytes = game->savedSettings();
    ASSERT_TRUE(bytes) << "no Zorvik.ini after closing";
    const SavedSettings saved(*bytes);
    EXPECT_TRUE(saved.linesEndInCrLf());
    const std::vector<QByteArray> order{"Statistics", "Deck", "Best players", "Sound", "Notes"};
    EXPECT_EQ(saved.sections(), order);
    EXPECT_EQ(saved.value("Deck", "Current"), "Red");
    EXPECT_EQ(saved.value("Notes", "Keep"), "this line");
    // No game ended: the totals stay as they were.
    EXPECT_EQ(saved.value("Statistics", "StGames"), "3");
    EXPECT_EQ(saved.value("Statistics", "StScore"), "12000");
    EXPECT_EQ(saved.value("Statistics", "StShots"), "120");
    EXPECT_EQ(saved.value("Statistics", "StSeconds"), "300");
    EXPECT_EQ(saved.value("Best players", "TopName1"), "\xCC\xE0\xF8\xE0");
    EXPECT_EQ(saved.value("Best players", "TopScore1"), "5000");
    EXPECT_EQ(saved.value("Best players", "TopName2"), "Noname");
    EXPECT_EQ(saved.value("Best players", "Wow"), "Hello there");
    EXPECT_EQ(saved.value("Sound", "Active"), "0");
}

TEST_F(GameOnScreen, WholeGamePlayedFromTheScreenEndsInASavedRecord) {
    GameSound sound;
    ASSERT_TRUE(sound.start());
    launch(std::nullopt); // the first start: no settings file yet
    ASSERT_FALSE(HasFatalFailure());

    int turns = 0;
    // The clock runs from the window's creation, before it was seen, to the last pair.
    const auto playFrom = game->sinceStart();
    playWholeGame(turns, &sound);
    ASSERT_FALSE(HasFatalFailure());
    const std::chrono::milliseconds lastPairAt = lastPairAt_;

    const auto message = desktop.waitForWindow(MainTitle, 10s, {mainWindow});
    ASSERT_TRUE(message) << "no end-of-game message after the 25th pair";
    expectCentredWithItsFrame(*message, "the end-of-game message");
    Desktop::saveShot(desktop.grab(), "b-end-message");
    EXPECT_TRUE(sound.heardPairByPair());
    EXPECT_EQ(desktop.visibleTitle(*message).toStdString(), "Zorvik");
    ASSERT_TRUE(desktop.focus(*message));
    desktop.key("Return");
    EXPECT_TRUE(desktop.waitUntilHidden(*message, MainTitle, 10s));

    // A fresh table: any score is a new champion.
    const auto record = desktop.waitForWindow(RecordTitle, 10s);
    ASSERT_TRUE(record) << "no record dialog after the end-of-game message";
    QImage screen = desktop.grab();
    const auto recordClient = orangeClient(screen, desktop.reportedGeometry(*record), 48);
    ASSERT_TRUE(recordClient) << "the record dialog's orange client area is not on the screen";
    Desktop::saveShot(screen, "b-record-dialog");
    EXPECT_EQ(desktop.visibleTitle(*record).toStdString(), "Очки");

    const QRect nameBox = QRect(7, 28, 231, 21).translated(recordClient->topLeft());
    const QImage offered = desktop.grab(nameBox);
    const QString name = QString::fromUtf8("Пётр Ёжиков");
    desktop.click(nameBox.center(), 1);
    // xdotool maps each Cyrillic letter onto a spare key for a moment; on a busy machine the
    // program may read that key after the map has changed back and drop the letter. The box's
    // text is read back through the clipboard, and the name typed again until it stands whole.
    QString typed;
    for (int attempt = 0; attempt < 4 && typed != name; ++attempt) {
        desktop.key("ctrl+a");
        desktop.type(name);
        desktop.key("ctrl+a");
        desktop.key("ctrl+c");
        waitUntil([&] { return (typed = QGuiApplication::clipboard()->text()) == name; }, 3s);
    }
    EXPECT_EQ(typed.toStdString(), name.toStdString()) << "the name box never held the name";
    EXPECT_TRUE(waitUntil([&] { return desktop.grab(nameBox) != offered; }, 10s))
        << "the typed name does not show in the name box";
    Desktop::saveShot(desktop.grab(), "b-record-typed");
    desktop.click(recordClient->topLeft() + QPoint(160 + 37, 56 + 12), 1);

    const auto best = desktop.waitForWindow(BestPlayersTitle, 10s);
    ASSERT_TRUE(best) << "no best-players dialog after the record entry";
    // Its first show, over the record dialog.
    expectCentredWithItsFrame(*best, "the best-players table");
    screen = desktop.grab();
    const auto bestClient = orangeClient(screen, desktop.reportedGeometry(*best), 48);
    ASSERT_TRUE(bestClient) << "the best-players dialog's orange client area is not on screen";
    Desktop::saveShot(screen, "b-best-players");
    EXPECT_EQ(desktop.visibleTitle(*best).toStdString(), "Лучшие игроки");
    // The new row's rank number "1)" is red.
    const QRect rankOne = QRect(5 + 13, 8 + 47, 25, 13).translated(bestClient->topLeft());
    EXPECT_TRUE(contains(screen.copy(rankOne), qRgb(255, 0, 0))) << "rank 1 is not marked red";
    desktop.click(bestClient->bottomRight() - QPoint(5 + 37, 7 + 12), 1);
    EXPECT_TRUE(desktop.waitUntilHidden(*best, BestPlayersTitle, 10s));
    EXPECT_TRUE(desktop.waitUntilHidden(*record, RecordTitle, 10s));

    // The last pair has left the board: every place is empty now.
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage shot = boardShot();
            for (int i = 0; i < CellCount; ++i) {
                if (board->look(BoardReader::cellImage(shot, cellAt(i))) != Look::Empty) {
                    return false;
                }
            }
            return true;
        },
        10s));

    closeWithAltF4();
    ASSERT_FALSE(HasFatalFailure());

    const auto bytes = game->savedSettings();
    ASSERT_TRUE(bytes) << "no Zorvik.ini after closing";
    const SavedSettings saved(*bytes);
    EXPECT_TRUE(saved.linesEndInCrLf());
    const std::vector<QByteArray> order{"Statistics", "Deck", "Best players", "Sound"};
    EXPECT_EQ(saved.sections(), order);

    // One game of exactly the shots played here: every pair of cards turned up is one shot,
    // the last pair included.
    EXPECT_EQ(saved.number("Statistics", "StGames"), 1);
    EXPECT_EQ(saved.number("Statistics", "StShots"), turns);
    // The seconds are ticks of the game's clock, which this test can only bound: no more than
    // the whole run to the last pair (plus the tick on its way), and most of the seconds it
    // spent playing (a loaded machine may drop a tick now and then, never most of them).
    using std::chrono::duration_cast;
    const long long wholeRun = duration_cast<std::chrono::seconds>(lastPairAt).count();
    const long long played = duration_cast<std::chrono::seconds>(lastPairAt - playFrom).count();
    const long long seconds = saved.number("Statistics", "StSeconds").value_or(-1);
    EXPECT_GE(seconds, std::max(1LL, played * 4 / 5 - 2)) << "played for " << played << " s";
    EXPECT_LE(seconds, wholeRun + 1);
    ASSERT_GT(seconds, 0);
    // The score follows from the shots played and the seconds the game counted.
    const QByteArray score = QByteArray::number(10000000 / (seconds * turns));
    EXPECT_EQ(saved.value("Statistics", "StScore"), score);

    EXPECT_EQ(saved.value("Best players", "TopName1"), windows1251(name));
    EXPECT_EQ(saved.value("Best players", "TopScore1"), score);
    EXPECT_EQ(saved.value("Best players", "TopShots1"), QByteArray::number(turns));
    EXPECT_EQ(saved.value("Best players", "TopSeconds1"), QByteArray::number(seconds));
    EXPECT_EQ(saved.value("Best players", "TopName2"), "Noname");
    EXPECT_EQ(saved.value("Best players", "TopScore2"), "0");
    EXPECT_EQ(saved.value("Deck", "Current"), "Blue");
    EXPECT_EQ(saved.value("Sound", "Active"), "1");
}

// A rank-2 score that is no number: "ОК" of the record dialog shows the conversion error and
// enters nothing. After that box the dialog and then the game still close with Alt+F4, whether
// the buttons were pressed with the keyboard or clicked.
class ErrorBoxOnScreen : public GameOnScreen, public testing::WithParamInterface<bool> {};

TEST_P(ErrorBoxOnScreen, AfterTheErrorOfADamagedScoreAltF4ClosesTheDialogAndThenTheGame) {
    const bool withMouse = GetParam();
    const QByteArray prepared = "[Best players]\r\nTopName1=Best\r\nTopScore1=2000000000\r\n"
                                "TopScore2=\r\n";
    launch(prepared);
    ASSERT_FALSE(HasFatalFailure());
    int turns = 0;
    playWholeGame(turns);
    ASSERT_FALSE(HasFatalFailure());

    const auto message = desktop.waitForWindow(MainTitle, 10s, {mainWindow});
    ASSERT_TRUE(message) << "no end-of-game message after the 25th pair";
    expectCentredWithItsFrame(*message, "the end-of-game message");
    ASSERT_TRUE(desktop.focus(*message));
    desktop.key("Return");
    EXPECT_TRUE(desktop.waitUntilHidden(*message, MainTitle, 10s));

    // Below rank 1 and above rank 5: the dialog for ranks 2 to 5.
    const auto record = desktop.waitForWindow(RecordTitle, 10s);
    ASSERT_TRUE(record) << "no record dialog after the end-of-game message";
    const auto recordClient = orangeClient(desktop.grab(), desktop.reportedGeometry(*record), 48);
    ASSERT_TRUE(recordClient) << "the record dialog's orange client area is not on the screen";
    if (withMouse) {
        desktop.click(recordClient->topLeft() + QPoint(160 + 37, 56 + 12), 1);
    } else {
        ASSERT_TRUE(desktop.focus(*record));
        desktop.key("Return"); // its "ОК"
    }
    const auto error = desktop.waitForWindow(MainTitle, 10s, {mainWindow});
    ASSERT_TRUE(error) << "no error box for the damaged rank-2 score";
    expectCentredWithItsFrame(*error, "the error box");
    Desktop::saveShot(desktop.grab(), "c-error-box");
    if (withMouse) {
        // The box's one button lies at the bottom right of its grey client area.
        const auto boxClient =
            orangeClient(desktop.grab(), desktop.reportedGeometry(*error), 48,
                         [](QRgb pixel) { return (pixel & 0xFFFFFF) == 0xEFEFEF; });
        ASSERT_TRUE(boxClient) << "the error box's client area is not on the screen";
        desktop.click(boxClient->bottomRight() - QPoint(51, 24), 1);
    } else {
        desktop.key("Return"); // the box's "ОК"
    }
    ASSERT_TRUE(desktop.waitUntilHidden(*error, MainTitle, 10s));
    EXPECT_TRUE(desktop.visibleWindows(BestPlayersTitle).empty()) << "an entry was made";

    // The dialog is still up and takes Alt+F4 as it did before the box.
    ASSERT_FALSE(desktop.visibleWindows(RecordTitle).empty()) << "the record dialog went";
    Desktop::saveShot(desktop.grab(), "c-after-error-box");
    desktop.key("alt+F4");
    EXPECT_TRUE(desktop.waitUntilHidden(*record, RecordTitle, 10s))
        << "Alt+F4 did not close the record dialog after the error box";
    closeWithAltF4();
    ASSERT_FALSE(HasFatalFailure());
    const auto bytes = game->savedSettings();
    ASSERT_TRUE(bytes) << "no Zorvik.ini after closing";
    const SavedSettings saved(*bytes);
    EXPECT_EQ(saved.value("Best players", "TopName1"), "Best");
    EXPECT_EQ(saved.value("Best players", "TopScore2"), "");
    EXPECT_EQ(saved.number("Statistics", "StGames"), 1);
}

INSTANTIATE_TEST_SUITE_P(KeysOrMouse, ErrorBoxOnScreen, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Mouse" : "Keys";
                         });

// A sound server that takes the connection and never answers (a socket that listens and
// never accepts): after a pair's cue, Alt+F4 saves the settings and the process ends at once,
// not when the sound library gives up half a minute later.
TEST_F(GameOnScreen, WithASoundServerThatNeverAnswersTheGameEndsRightAfterItsSave) {
    QTemporaryDir folder;
    const QByteArray socketPath = QFile::encodeName(folder.filePath("silent-server"));
    const int silent = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(silent, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(std::size_t(socketPath.size()), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 8), 0);
    qputenv("PULSE_SERVER", "unix:" + socketPath);
    const QByteArray prepared = "[Sound]\r\nActive=1\r\n";
    launch(prepared);
    qunsetenv("PULSE_SERVER");
    ASSERT_FALSE(HasFatalFailure());

    // Turns cards until a pair is found: its cue goes to the silent server.
    std::array<std::optional<QImage>, CellCount> seen;
    bool found = false;
    for (int a = 0; a < CellCount && !found; ++a) {
        if (seen[a]) {
            continue;
        }
        const auto faceA = turnUp(cellAt(a));
        ASSERT_TRUE(faceA) << "card " << a << " did not turn face up";
        seen[a] = faceA;
        int b = -1;
        for (int i = 0; i < CellCount && b < 0; ++i) {
            if (i != a && seen[i] == faceA) {
                b = i;
            }
        }
        for (int i = a + 1; i < CellCount && b < 0; ++i) {
            if (!seen[i]) {
                b = i;
            }
        }
        ASSERT_GE(b, 0);
        const auto faceB = turnUp(cellAt(b));
        ASSERT_TRUE(faceB) << "card " << b << " did not turn face up";
        seen[b] = faceB;
        found = *faceA == *faceB;
        desktop.click(board->centre(cellAt(a)), 3);
        ASSERT_TRUE(cellsLook({cellAt(a), cellAt(b)}, found ? Look::Empty : Look::Back));
    }
    ASSERT_TRUE(found) << "no pair on the whole board";
    std::this_thread::sleep_for(300ms); // the cue's worker now waits on the server

    ASSERT_TRUE(desktop.focus(mainWindow)) << "the main window does not take the keyboard";
    using Clock = std::chrono::steady_clock;
    const Clock::time_point closed = Clock::now();
    desktop.key("alt+F4");
    std::optional<Clock::time_point> saved;
    while (game->running() && Clock::now() - closed < 40s) {
        if (!saved && game->savedSettings() != prepared) {
            saved = Clock::now();
        }
        game->waitForExit(5ms);
    }
    const Clock::time_point ended = Clock::now();
    ::close(silent);
    ASSERT_FALSE(game->running()) << "the game still runs 40 s after Alt+F4";
    ASSERT_TRUE(saved) << "the game ended without its save";
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    std::printf("e2e: saved %.3f s after Alt+F4, ended %.3f s after the save\n",
                seconds(*saved - closed), seconds(ended - *saved));
    EXPECT_LT(ended - *saved, 1s) << "the game lived on " << seconds(ended - *saved)
                                  << " s after its save";
    EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game->exitCode(), 0);
    EXPECT_EQ(SavedSettings(*game->savedSettings()).value("Sound", "Active"), "1");
}

} // namespace
} // namespace zorvik::e2e
