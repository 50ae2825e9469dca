// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ends of games through the real window: the end-of-game message, the record entry and
// the table it updates, and the results of multi-player games, with the settings file after.
#include "main_window_fixture.h"
#include "tests/dialogs/dialog_driver.h"
#include "ui/BPInsert.h"
#include "ui/BPUnit.h"
#include "ui/MultiEnd.h"
#include "ui/Names.h"
#include "ui/WWInsert.h"
#include "ui/widgets/spc_button.h"
#include "ui/widgets/status_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

#include <map>
#include <vector>

namespace zorvik::test {
namespace {

using testing::typeText;
using testing::whenModal;

const QColor Red{255, 0, 0};

// A settings file with a table of five scores and totals of seven earlier games.
QByteArray settingsWithTable(const std::array<int, 5>& scores) {
    QByteArray ini = "[Statistics]\r\nStGames=7\r\nStShots=300\r\nStSeconds=4000\r\n"
                     "StScore=2000\r\n[Best players]\r\n";
    for (int k = 0; k < 5; ++k) {
        const QByteArray rank = QByteArray::number(k + 1);
        ini += "TopName" + rank + "=" + QByteArray(1, char('A' + k)) + "\r\n";
        ini += "TopScore" + rank + "=" + QByteArray::number(scores[k]) + "\r\n";
        ini += "TopSeconds" + rank + "=" + QByteArray::number(100 + k) + "\r\n";
        ini += "TopShots" + rank + "=30\r\n";
    }
    return ini;
}

// The keys of a saved settings file with their values (every key here is in one section only).
std::map<QByteArray, QByteArray> keysOf(const QByteArray& ini) {
    std::map<QByteArray, QByteArray> keys;
    for (const QByteArray& line : ini.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) {
            keys[line.left(equals)] = line.mid(equals + 1).chopped(line.endsWith('\r') ? 1 : 0);
        }
    }
    return keys;
}

// The table's rows in the file: "name|score|seconds|shots" for ranks 1 to 5.
std::vector<QByteArray> savedTable(const QByteArray& ini) {
    auto keys = keysOf(ini);
    std::vector<QByteArray> rows;
    for (int k = 1; k <= 5; ++k) {
        const QByteArray rank = QByteArray::number(k);
        rows.push_back(keys["TopName" + rank] + "|" + keys["TopScore" + rank] + "|" +
                       keys["TopSeconds" + rank] + "|" + keys["TopShots" + rank]);
    }
    return rows;
}

std::vector<QColor> rankColours(const TBPForm& table) {
    std::vector<QColor> colours;
    for (const QLabel* rank : table.Ranks) {
        colours.push_back(rank->palette().color(QPalette::WindowText));
    }
    return colours;
}

std::vector<QColor> coloursWithMark(int rank) {
    std::vector<QColor> colours(5, QApplication::palette().color(QPalette::ButtonText));
    colours.at(rank - 1) = Red;
    return colours;
}

// The rows of the results dialog, "name|pairs", top to bottom.
using Ranking = std::vector<std::string>;

Ranking shownRanking(const TMultiEndForm& results) {
    Ranking ranking;
    for (int i = 0; i < std::max(results.NameList->count(), results.ScoreList->count()); ++i) {
        const auto text = [i](const QListWidget* list) {
            return i < list->count() ? list->item(i)->text() : QString("(none)");
        };
        ranking.push_back((text(results.NameList) + "|" + text(results.ScoreList)).toStdString());
    }
    return ranking;
}

// The scripted deal puts pair k on cells k and k + 25.
class GameEndTest : public MainWindowTest {
protected:
    // A single-player game up to its last pair's first card: `misses` misses first, then
    // `seconds` ticks, then 24 pairs; click(49) finds the last pair.
    void playToLastPair(int misses, int seconds) {
        for (int i = 0; i < misses; ++i) {
            click(0);
            click(1);
            rightClick();
        }
        clock.tick(seconds);
        for (int k = 0; k < PairCount - 1; ++k) {
            click(k);
            click(k + 25);
            rightClick();
        }
        click(24);
    }

    // Answers the end-of-game message, then enters `name` in the record dialog of type Entry
    // and reads the table that comes up over it.
    template <class Entry> void expectRecordEntry(const QString& name) {
        whenModal<QMessageBox>([this, name](QMessageBox& message) {
            seen << "message";
            whenModal<Entry>([this, name](Entry& entry) {
                seen << entry.metaObject()->className();
                entry.Edit1->clear();
                typeText(entry.Edit1, name);
                whenModal<TBPForm>([this](TBPForm& table) {
                    seen << "table";
                    shownColours = rankColours(table);
                    QTest::mouseClick(table.SPCButton2, Qt::LeftButton);
                });
                QTest::mouseClick(entry.SPCButton1, Qt::LeftButton);
            });
            message.accept();
        });
    }

    // Chooses three players, answering the question with Yes and the names dialog with names.
    void chooseThreePlayers(const QStringList& names) {
        whenModal<QMessageBox>([this, names](QMessageBox& question) {
            answerNames(names);
            question.defaultButton()->click(); // "Да"
        });
        action("Three1")->trigger();
    }

    void answerNames(const QStringList& names) {
        whenModal<TNamesForm>([names](TNamesForm& dialog) {
            for (int k = 0; k < names.size(); ++k) {
                dialog.Edits[k]->clear();
                typeText(dialog.Edits[k], names[k]);
            }
            QTest::mouseClick(dialog.SPCButton1, Qt::LeftButton);
        });
    }

    // Plays a multi-player game in which player k finds pairs[k] pairs in one run, then misses
    // (unless last), and reads the results dialog that ends it.
    Ranking playMultiPlayerGame(const std::vector<int>& pairs) {
        Ranking shown;
        whenModal<TMultiEndForm>([&shown](TMultiEndForm& results) {
            shown = shownRanking(results);
            QTest::mouseClick(results.SPCButton1, Qt::LeftButton);
        });
        int next = 0;
        for (std::size_t player = 0; player < pairs.size(); ++player) {
            for (int j = 0; j < pairs[player]; ++j, ++next) {
                click(next);
                click(next + 25);
                if (next < PairCount - 1) {
                    rightClick();
                }
            }
            if (player + 1 < pairs.size()) {
                click(next); // two different pictures: the turn passes
                click(next + 1);
                rightClick();
            }
        }
        EXPECT_EQ(phaseOf(state()), Phase::Ended);
        return shown;
    }

    QStringList seen;
    std::vector<QColor> shownColours;
};

// 25 misses and 25 pairs are 50 shots; over 500 seconds: 10000000 / 25000 = 400.
TEST_F(GameEndTest, ARecordForRanksTwoToFiveEntersBelowAnEqualScoreAndIsMarkedRed) {
    writeIni(settingsWithTable({500, 400, 300, 200, 100}));
    start();
    playToLastPair(25, 500);
    expectRecordEntry<TBPInsForm>("Вася");
    click(49);

    EXPECT_EQ(seen, (QStringList{"message", "zorvik::TBPInsForm", "table"}));
    EXPECT_EQ(shownColours, coloursWithMark(3));
    EXPECT_EQ(form->settings().stats.StGames, 8);
    form->close();
    const QByteArray saved = readIni();
    EXPECT_EQ(savedTable(saved), (std::vector<QByteArray>{"A|500|100|30", "B|400|101|30",
                                                          "\xC2\xE0\xF1\xFF|400|500|50",
                                                          "C|300|102|30", "D|200|103|30"}));
    auto keys = keysOf(saved);
    EXPECT_EQ(keys["StGames"], "8");
    EXPECT_EQ(keys["StShots"], "350");
    EXPECT_EQ(keys["StSeconds"], "4500");
    EXPECT_EQ(keys["StScore"], "2400");
}

// 25 shots over 100 seconds: 10000000 / 2500 = 4000, above rank 1's 500.
TEST_F(GameEndTest, ANewChampionTakesRankOneAndEveryRowMovesDown) {
    writeIni(settingsWithTable({500, 400, 300, 200, 100}));
    start();
    playToLastPair(0, 100);
    expectRecordEntry<TWWInsForm>("Пётр");
    click(49);

    EXPECT_EQ(seen, (QStringList{"message", "zorvik::TWWInsForm", "table"}));
    EXPECT_EQ(shownColours, coloursWithMark(1));
    form->close();
    const QByteArray saved = readIni();
    EXPECT_EQ(savedTable(saved), (std::vector<QByteArray>{"\xCF\xB8\xF2\xF0|4000|100|25",
                                                          "A|500|100|30", "B|400|101|30",
                                                          "C|300|102|30", "D|200|103|30"}));
    EXPECT_EQ(keysOf(saved)["StGames"], "8");
}

TEST_F(GameEndTest, TheEndMessageShowsTheFinalValuesBeforeTheStatisticsGrow) {
    writeIni(settingsWithTable({900, 800, 700, 600, 500})); // 400 enters nothing
    start();
    playToLastPair(25, 500);
    struct AtMessage {
        QString text, score, shots, time, timeAfterTicks;
        bool pauseEnabled = true;
        std::int32_t games = -1;
    } at;
    whenModal<QMessageBox>([&](QMessageBox& message) {
        at.text = message.text();
        at.score = control<StatusLabel>("ScoreLabel")->text();
        at.shots = labelText("ShotsLabel");
        at.time = control<StatusLabel>("TimeLabel")->text();
        at.pauseEnabled = action("Pause1")->isEnabled();
        at.games = form->settings().stats.StGames;
        clock.tick(3); // the clock has stopped: these seconds do not count
        at.timeAfterTicks = control<StatusLabel>("TimeLabel")->text();
        message.accept();
    });
    click(49);

    EXPECT_EQ(at.text, "Конец игры!\nОчки: 400");
    EXPECT_EQ(at.score, "Очки: 400");
    EXPECT_EQ(at.shots, "Выстрелов: 50");
    EXPECT_EQ(at.time, "Время: 500");
    EXPECT_EQ(at.timeAfterTicks, "Время: 500");
    EXPECT_FALSE(at.pauseEnabled);
    EXPECT_EQ(at.games, 7);
    EXPECT_EQ(form->settings().stats.StGames, 8);
    EXPECT_EQ(form->settings().stats.StScore, 2400);
}

TEST_F(GameEndTest, TwoThreePlayerGamesInARowEachListTheirOwnThreePlayersByPairs) {
    start();
    chooseThreePlayers({"Аня", "Борис", "Вера"});
    ASSERT_EQ(state().PlayerCount, 3);
    EXPECT_EQ(playMultiPlayerGame({5, 12, 8}),
              (Ranking{"Борис|12", "Вера|8", "Аня|5"}));

    answerNames({"Галя", "Дима", "Женя"});
    action("N15")->trigger(); // a new game asks the names
    // Equal counts keep player order.
    EXPECT_EQ(playMultiPlayerGame({10, 5, 10}),
              (Ranking{"Галя|10", "Женя|10", "Дима|5"}));
    EXPECT_EQ(form->settings().stats.StGames, 0); // multi-player games are not counted
}

} // namespace
} // namespace zorvik::test
