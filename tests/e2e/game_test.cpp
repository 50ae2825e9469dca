// The built game played on a real X display, as a person plays it: it is started, looked at
// through screenshots, clicked and typed at with xdotool, and closed through the window manager.
// The settings file it leaves behind is then read as bytes.
#include "tests/e2e/board_reader.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/game_process.h"
#include "tests/e2e/saved_settings.h"
#include "tests/e2e/sound_recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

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

// The client area of an orange dialog, `reported` refined to the orange rectangle of its size.
std::optional<QRect> orangeClient(const QImage& screen, const QRect& reported, int radius) {
    const auto orangeAt = [&](int x, int y) {
        return screen.rect().contains(x, y) && isOrange(screen.pixel(x, y));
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
    void launch(const std::optional<QByteArray>& settings) {
        game = std::make_unique<GameProcess>(settings);
        ASSERT_TRUE(game->start()) << "the game did not start";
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
        // Qt's coarse timers may fire up to 5% early.
        EXPECT_GE(game->sinceStart(), 3500ms * 0.95) << "the splash went too early";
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
            3s);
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
            3s);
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

    void closeWithAltF4() {
        ASSERT_TRUE(desktop.focus(mainWindow)) << "the main window does not take the keyboard";
        desktop.key("alt+F4");
        ASSERT_TRUE(game->waitForExit(15s)) << "the game did not end after Alt+F4";
        EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game->exitCode(), 0);
    }

    Desktop desktop;
    std::unique_ptr<GameProcess> game;
    WindowId mainWindow = 0;
    std::optional<BoardReader> board;
};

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
        3s))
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
        3s))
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
    int turns = 0;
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
            sound.pairFound(GameSound::Clock::now());
            desktop.click(board->centre(cellAt(*b)), 1);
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
            sound.pairFound(clickedB);
            ++pairs;
            present[a] = present[*b] = false;
        }
        ASSERT_TRUE(cellsLook({cellAt(a), cellAt(*b)}, match ? Look::Empty : Look::Back))
            << "the right click did not end the turn of cards " << a << " and " << *b;
    }

    const auto message = desktop.waitForWindow(MainTitle, 10s, {mainWindow});
    ASSERT_TRUE(message) << "no end-of-game message after the 25th pair";
    Desktop::saveShot(desktop.grab(), "b-end-message");
    EXPECT_TRUE(sound.heardPairByPair());
    EXPECT_EQ(desktop.visibleTitle(*message).toStdString(), "Zorvik");
    ASSERT_TRUE(desktop.focus(*message));
    desktop.key("Return");
    EXPECT_TRUE(desktop.waitUntilHidden(*message, MainTitle, 5s));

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
    // xdotool maps a Cyrillic letter onto a spare key first; on a busy machine the program may
    // see the first such key before the new keyboard map and drop it. A letter typed and then
    // selected over takes that risk instead of the name.
    desktop.type(QString::fromUtf8("ж"));
    desktop.key("ctrl+a");
    desktop.type(name);
    EXPECT_TRUE(waitUntil([&] { return desktop.grab(nameBox) != offered; }, 3s))
        << "the typed name does not show in the name box";
    Desktop::saveShot(desktop.grab(), "b-record-typed");
    desktop.click(recordClient->topLeft() + QPoint(160 + 37, 56 + 12), 1);

    const auto best = desktop.waitForWindow(BestPlayersTitle, 10s);
    ASSERT_TRUE(best) << "no best-players dialog after the record entry";
    screen = desktop.grab();
    const auto bestClient = orangeClient(screen, desktop.reportedGeometry(*best), 48);
    ASSERT_TRUE(bestClient) << "the best-players dialog's orange client area is not on screen";
    Desktop::saveShot(screen, "b-best-players");
    EXPECT_EQ(desktop.visibleTitle(*best).toStdString(), "Лучшие игроки");
    // The new row's rank number "1)" is red.
    const QRect rankOne = QRect(5 + 13, 8 + 47, 25, 13).translated(bestClient->topLeft());
    EXPECT_TRUE(contains(screen.copy(rankOne), qRgb(255, 0, 0))) << "rank 1 is not marked red";
    desktop.click(bestClient->bottomRight() - QPoint(5 + 37, 7 + 12), 1);
    EXPECT_TRUE(desktop.waitUntilHidden(*best, BestPlayersTitle, 5s));
    EXPECT_TRUE(desktop.waitUntilHidden(*record, RecordTitle, 5s));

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
        3s));

    const auto wallSeconds = std::chrono::duration_cast<std::chrono::seconds>(game->sinceStart());
    closeWithAltF4();
    ASSERT_FALSE(HasFatalFailure());

    const auto bytes = game->savedSettings();
    ASSERT_TRUE(bytes) << "no Zorvik.ini after closing";
    const SavedSettings saved(*bytes);
    EXPECT_TRUE(saved.linesEndInCrLf());
    const std::vector<QByteArray> order{"Statistics", "Deck", "Best players", "Sound"};
    EXPECT_EQ(saved.sections(), order);

    EXPECT_EQ(saved.number("Statistics", "StGames"), 1);
    // Every pair of cards turned up is one shot, the last pair included.
    EXPECT_EQ(saved.number("Statistics", "StShots"), turns);
    const long long seconds = saved.number("Statistics", "StSeconds").value_or(-1);
    EXPECT_GE(seconds, 1);
    EXPECT_LE(seconds, wallSeconds.count() + 1);
    const long long shots = saved.number("Statistics", "StShots").value_or(0);
    ASSERT_GT(seconds * shots, 0);
    EXPECT_EQ(saved.number("Statistics", "StScore"), 10000000 / (seconds * shots));

    EXPECT_EQ(saved.value("Best players", "TopName1"), windows1251(name));
    EXPECT_EQ(saved.value("Best players", "TopScore1"), saved.value("Statistics", "StScore"));
    EXPECT_EQ(saved.value("Best players", "TopShots1"), saved.value("Statistics", "StShots"));
    EXPECT_EQ(saved.value("Best players", "TopSeconds1"), saved.value("Statistics", "StSeconds"));
    EXPECT_EQ(saved.value("Best players", "TopName2"), "Noname");
    EXPECT_EQ(saved.value("Best players", "TopScore2"), "0");
    EXPECT_EQ(saved.value("Deck", "Current"), "Blue");
    EXPECT_EQ(saved.value("Sound", "Active"), "1");
}

} // namespace
} // namespace zorvik::e2e
