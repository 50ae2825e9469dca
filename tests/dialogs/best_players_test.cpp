// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_driver.h"
#include "records/best_players.h"
#include "ui/BPInsert.h"
#include "ui/BPUnit.h"
#include "ui/WWInsert.h"
#include "ui/widgets/spc_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include <vector>

namespace zorvik::testing {
namespace {

// Drives the best players table and the two name entry dialogs with simulated typing and clicks,
// then checks stored rows, shown texts, rank colours, sound cues and layout. An open modal dialog
// blocks the call that opened it, so a test first hands whenModal the actions for the window and
// then makes that call; where one dialog opens another, the handlers are nested. The fixture's
// forms work on the same table, which lets a test fill it beforehand and inspect it afterwards.
const QColor Red{255, 0, 0};
// 1000 seconds and 25 shots: 10000000 / 25000.
constexpr FinishedGame Score400{.seconds = 1000, .shots = 25, .score = 400};

// Read from the application's palette at the time of the call, so the expected colour follows the
// style in use instead of a fixed value.
QColor normalRankColour() {
    return QApplication::palette().color(QPalette::ButtonText);
}

// The arguments follow the stored order, score before seconds before shots; the dialog's columns,
// as readTable joins them, run shots, seconds, score.
BestEntry row(const std::string& name, int score, int seconds, int shots) {
    return {name, std::to_string(score), std::to_string(seconds), std::to_string(shots)};
}

// Names run from A to E and seconds from 100 to 104, so a row can still be recognised after an
// insertion has moved it. With 400 as the second score, that row is shown as "B|30|101|400".
BestPlayers tableOfScores(const std::array<int, 5>& scores) {
    BestPlayers table;
    for (int k = 0; k < 5; ++k) {
        table.rows[k] = row(std::string(1, static_cast<char>('A' + k)), scores[k], 100 + k, 30);
    }
    return table;
}

// What the best-players dialog showed while it was open.
struct ShownTable {
    std::vector<QString> rows; // "name|shots|seconds|score"
    std::vector<QColor> rankColours;
    bool entryDialogBeneath = false;
};

// Copies texts and colours out of the labels, so a test can compare them after the dialog has been
// closed or its contents have changed.
ShownTable readTable(const TBPForm& form) {
    ShownTable shown;
    for (int k = 0; k < BestRanks; ++k) {
        shown.rows.push_back(form.Names[k]->text() + "|" + form.Shots[k]->text() + "|" +
                             form.Seconds[k]->text() + "|" + form.Scores[k]->text());
        shown.rankColours.push_back(form.Ranks[k]->palette().color(QPalette::WindowText));
    }
    return shown;
}

// `rank` counts from 1. A rank of 0 or 6 makes at() throw instead of colouring a wrong entry.
std::vector<QColor> coloursWithMark(int rank) {
    std::vector<QColor> colours(BestRanks, normalRankColour());
    colours.at(rank - 1) = Red;
    return colours;
}

// Counts how often a window is shown.
class ShowCounter : public QObject {
public:
    // The watched window becomes the parent, yet the tests create the counter as a local variable.
    // That works because the window is a fixture member and outlives the test body: the counter is
    // destroyed first and removes itself from its parent. A window that died first would try to
    // delete a stack object.
    explicit ShowCounter(QWidget* watched) : QObject(watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        shows += event->type() == QEvent::Show ? 1 : 0;
        // Returning false lets the event go on to the window, so counting does not change how it
        // behaves.
        return false;
    }
    int shows = 0;
};

class RecordFlow : public ::testing::Test {
protected:
    // Types the name into the entry dialog, presses its "ОК" and reads the table that comes up
    // over it before dismissing the table.
    ShownTable enterRecord(RecordEntryForm& entry, const FinishedGame& game, const QString& name) {
        // Filled by the innermost handler through a reference; it is complete once offer() has
        // returned, as both dialogs are closed by then.
        ShownTable shown;
        whenModal<RecordEntryForm>([&](RecordEntryForm& dialog) {
            // The box comes with a name already in it, "Noname" or the last one typed, and the new
            // name must not be added to that.
            dialog.Edit1->clear();
            typeText(dialog.Edit1, name);
            // Registered before the click, because the table opens while that click is still being
            // handled; afterwards it would be too late to dismiss it.
            whenModal<TBPForm>([&](TBPForm& table) {
                shown = readTable(table);
                // Has to be read while the table is open: the entry dialog is gone once offer()
                // returns.
                shown.entryDialogBeneath = dialog.isVisible();
                QTest::mouseClick(table.SPCButton2, Qt::LeftButton);
            });
            QTest::mouseClick(dialog.SPCButton1, Qt::LeftButton);
        });
        EXPECT_EQ(entry.offer(game), QDialog::Accepted);
        EXPECT_FALSE(entry.isVisible());
        return shown;
    }

    // The menu command "Лучшие игроки".
    ShownTable showTableFromMenu() {
        ShownTable shown;
        // The same form object serves both ways of opening the table, so a mark left by an earlier
        // entry has to be cleared before it is shown.
        bestForm.clearMarks();
        whenModal<TBPForm>([&](TBPForm& table) {
            shown = readTable(table);
            QTest::mouseClick(table.SPCButton2, Qt::LeftButton);
        });
        bestForm.exec();
        return shown;
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse: the table form needs `table` and `wowText`, and both entry forms need the table
    // form and the bench's services.
    TestBench bench;
    BestPlayers table;
    std::string wowText = "Hello";
    TBPForm bestForm{table, wowText, nullptr};
    TWWInsForm champion{table, bestForm, bench.services, nullptr};
    TBPInsForm entry{table, bestForm, bench.services, nullptr};
};

TEST_F(RecordFlow, ANewChampionOnAFreshTableTakesRankOneInRed) {
    // The score fits the other two values: 10000000 / (8 * 25) is 50000.
    const ShownTable shown =
        enterRecord(champion, {.seconds = 8, .shots = 25, .score = 50000}, "Пётр");

    EXPECT_EQ(table.rows[0].TopName, "\xCF\xB8\xF2\xF0"); // Windows-1251
    EXPECT_EQ(table.rows[0].TopScore, "50000");
    EXPECT_EQ(table.rows[0].TopSeconds, "8");
    EXPECT_EQ(table.rows[0].TopShots, "25");
    EXPECT_EQ(shown.rows, std::vector<QString>({"Пётр|25|8|50000", "Noname|0|0|0", "Noname|0|0|0",
                                                "Noname|0|0|0", "Noname|0|0|0"}));
    EXPECT_EQ(shown.rankColours, coloursWithMark(1));
    EXPECT_TRUE(shown.entryDialogBeneath);
}

TEST_F(RecordFlow, AnEqualScoreEntersBelowTheStoredOne) {
    // 400 does not beat 500 or the stored 400 but beats 300, so it takes rank 3. C and D move down
    // one rank, and E with 100 falls off.
    table = tableOfScores({500, 400, 300, 200, 100});
    const ShownTable shown = enterRecord(entry, Score400, "Ира");

    EXPECT_EQ(shown.rows, std::vector<QString>({"A|30|100|500", "B|30|101|400", "Ира|25|1000|400",
                                                "C|30|102|300", "D|30|103|200"}));
    EXPECT_EQ(shown.rankColours, coloursWithMark(3));
}

TEST_F(RecordFlow, AnEntryAtRankFiveMovesNoRow) {
    // 400 beats just the last score, 300, so E is replaced and the four rows above stay where they
    // are.
    table = tableOfScores({900, 800, 700, 600, 300});
    const ShownTable shown = enterRecord(entry, Score400, "Last");

    EXPECT_EQ(shown.rows, std::vector<QString>({"A|30|100|900", "B|30|101|800", "C|30|102|700",
                                                "D|30|103|600", "Last|25|1000|400"}));
    EXPECT_EQ(shown.rankColours, coloursWithMark(5));
}

TEST_F(RecordFlow, TheCloseBoxEntersNothingAndShowsNoTable) {
    table = tableOfScores({500, 400, 300, 200, 100});
    const BestPlayers before = table;
    ShowCounter tableShows(&bestForm);

    // Both dialogs run against the same table, so an entry wrongly made by either would show up in
    // the comparison with `before`.
    for (RecordEntryForm* dialog :
         {static_cast<RecordEntryForm*>(&champion), static_cast<RecordEntryForm*>(&entry)}) {
        // Registered anew for each dialog, ahead of the offer() that opens it.
        whenModal<RecordEntryForm>([](RecordEntryForm& shown) { shown.close(); });
        EXPECT_EQ(dialog->offer(Score400), QDialog::Rejected);
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(table.rows[k].TopName, before.rows[k].TopName);
        EXPECT_EQ(table.rows[k].TopScore, before.rows[k].TopScore);
    }
    EXPECT_EQ(tableShows.shows, 0);
}

TEST_F(RecordFlow, TheMenuCommandShowsTheTableWithoutTheRedMark) {
    // This entry has to come first: it leaves rank 1 marked red, which gives the menu command on
    // the next line a mark to remove.
    EXPECT_EQ(enterRecord(champion, Score400, "X").rankColours, coloursWithMark(1));
    EXPECT_EQ(showTableFromMenu().rankColours, std::vector<QColor>(5, normalRankColour()));
}

TEST_F(RecordFlow, ResetClearsTheTableAndTheWowTextAndShowsItAtOnce) {
    table = tableOfScores({500, 400, 300, 200, 100});
    // Sets a mark so that the colour check after the reset has something to prove.
    bestForm.markRank(2);
    ShownTable afterReset;
    whenModal<TBPForm>([&](TBPForm& shown) {
        EXPECT_EQ(readTable(shown).rows[1], "B|30|101|400");
        QTest::mouseClick(shown.SPCButton1, Qt::LeftButton);
        // Read with the dialog still open, which shows that the reset refreshes the labels without
        // the table being opened again.
        afterReset = readTable(shown);
        QTest::mouseClick(shown.SPCButton2, Qt::LeftButton);
    });
    bestForm.exec();

    EXPECT_EQ(afterReset.rows, std::vector<QString>(5, "Noname|0|0|0"));
    EXPECT_EQ(afterReset.rankColours, std::vector<QColor>(5, normalRankColour()));
    // The form was given the fixture's own string, so the reset is visible here without asking the
    // form.
    EXPECT_EQ(wowText, DefaultWowText);
    EXPECT_EQ(table.rows[4].TopName, "Noname");
    EXPECT_EQ(table.rows[4].TopScore, "0");
}

TEST_F(RecordFlow, AStoredScoreThatIsNoNumberIsReportedAndNothingIsEntered) {
    table = tableOfScores({500, 450, 300, 200, 100});
    table.rows[2].TopScore = "abc";
    // 400 does not beat 450, so rank 3 is read.
    ShowCounter tableShows(&bestForm);
    QString error;
    whenModal<RecordEntryForm>([&](RecordEntryForm& dialog) {
        // The handlers follow the order of events. The click on the entry dialog's button raises
        // the message box, and the handler that closes the entry dialog is registered from within
        // the box's handler, so that it meets the dialog after the error has been accepted.
        whenModal<QMessageBox>([&](QMessageBox& box) {
            error = box.text();
            box.accept();
            // The entry dialog is still open and can be closed without an entry.
            whenModal<RecordEntryForm>([](RecordEntryForm& again) { again.close(); });
        });
        QTest::mouseClick(dialog.SPCButton1, Qt::LeftButton);
    });
    // Rejected comes from the later close; the error itself does not end the dialog.
    EXPECT_EQ(entry.offer(Score400), QDialog::Rejected);
    EXPECT_EQ(error, "'abc' is not a valid integer value.");
    // C and D still at ranks 3 and 4 show that no row was shifted before the bad score was found.
    EXPECT_EQ(table.rows[2].TopName, "C");
    EXPECT_EQ(table.rows[3].TopName, "D");
    EXPECT_EQ(tableShows.shows, 0);
}

TEST_F(RecordFlow, TheTableShowsStoredTextsAsTheyAre) {
    // Score "77", seconds "n/a" and no shots: the dialog shows the texts without parsing them, and
    // the empty shots leave the two adjoining bars in the expected row.
    table.rows[1] = {"\xCF\xB8\xF2\xF0", "77", "n/a", ""};
    const ShownTable shown = showTableFromMenu();
    EXPECT_EQ(shown.rows[1], "Пётр||n/a|77");
}

TEST_F(RecordFlow, EachNameBoxOffersNonameFirstThenWhatWasTypedThere) {
    EXPECT_EQ(champion.Edit1->text(), "Noname");
    EXPECT_EQ(entry.Edit1->text(), "Noname");

    enterRecord(champion, {.seconds = 8, .shots = 25, .score = 50000}, "Первый");
    QString offered;
    // The box is read as the dialog opens for the second time, before anything is typed, so the
    // text can only stem from the first entry.
    whenModal<TWWInsForm>([&](TWWInsForm& dialog) {
        offered = dialog.Edit1->text();
        dialog.close();
    });
    // 10000000 / (9 * 25) is 44444 once the fraction is dropped.
    champion.offer({.seconds = 9, .shots = 25, .score = 44444}); // the next game
    EXPECT_EQ(offered, "Первый");
    EXPECT_EQ(entry.Edit1->text(), "Noname"); // the other dialog's box is its own
}

TEST_F(RecordFlow, NameBoxTakesTwentyFiveCharactersThatWindows1251Holds) {
    QLineEdit* box = entry.Edit1;
    box->clear();
    // Thirty letters are typed and the last five are refused.
    typeText(box, QString(30, u'я'));
    EXPECT_EQ(box->text(), QString(25, u'я'));

    box->clear();
    // The last two characters have no Windows-1251 code and are dropped, while the space before
    // them stays. The emoji takes two UTF-16 units, and neither half may remain in the box.
    typeText(box, "Ёж€№ 漢😀");
    EXPECT_EQ(box->text(), "Ёж€№ ");
}

TEST_F(RecordFlow, BothEntryDialogsPlayTheCrowdCueOnlyWithTheSoundOn) {
    for (const bool sound : {true, false}) {
        // Switched after the forms were built, so this also checks that they look at the setting
        // when they are offered a game and not at construction.
        bench.sound = sound;
        // The list keeps growing as cues play, so without this the silent pass would still hold
        // the two from the first.
        bench.cues.played.clear();
        for (RecordEntryForm* dialog :
             {static_cast<RecordEntryForm*>(&champion), static_cast<RecordEntryForm*>(&entry)}) {
            whenModal<RecordEntryForm>([](RecordEntryForm& shown) { shown.close(); });
            dialog->offer(Score400);
        }
        EXPECT_EQ(bench.cues.played,
                  sound ? QStringList({"Crowd.wav", "Crowd.wav"}) : QStringList());
    }
}

TEST_F(RecordFlow, DialogsLayOutTheirControlsAtTheirPlaces) {
    // One loop covers both dialogs because they share the same size, title and control positions.
    for (const RecordEntryForm* dialog :
         {static_cast<RecordEntryForm*>(&champion), static_cast<RecordEntryForm*>(&entry)}) {
        EXPECT_EQ(dialog->windowTitle(), "Очки");
        EXPECT_EQ(dialog->size(), QSize(244, 87));
        EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->geometry(), QRect(7, 28, 231, 21));
        EXPECT_EQ(dialog->Edit1->maxLength(), 25);
        EXPECT_EQ(dialog->SPCButton1->geometry(), QRect(160, 56, 75, 25));
    }

    EXPECT_EQ(bestForm.windowTitle(), "Лучшие игроки");
    EXPECT_EQ(bestForm.width(), 341);
    const QWidget* panel = bestForm.findChild<QWidget*>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry().topLeft(), QPoint(5, 8));
    EXPECT_EQ(panel->width(), 331);
    // One row for each rank the table holds, no more.
    EXPECT_EQ(panel->findChildren<QLabel*>(QRegularExpression("^o[0-9]+$")).size(), BestRanks);
    for (int k = 1; k <= BestRanks; ++k) {
        const auto* rank = panel->findChild<QLabel*>("o" + QString::number(k));
        ASSERT_NE(rank, nullptr);
        EXPECT_EQ(rank->text(), QString::number(k) + ")");
        EXPECT_EQ(rank->x(), 13);
        // QRect::bottom() is the last row inside the rectangle, so in a panel 100 high the lowest
        // row is 99 and a label may reach 98.
        EXPECT_LE(rank->geometry().bottom(), panel->height() - 2);
    }
    EXPECT_GT(bestForm.SPCButton1->y(), panel->geometry().bottom());
    EXPECT_EQ(bestForm.SPCButton2->geometry().right(), panel->geometry().right());
    EXPECT_LE(bestForm.SPCButton2->geometry().bottom(), bestForm.height() - 1);
}

// The table's panel: a lowered outer bevel round a raised inner one, each a pixel wide, on all
// four sides, its last row and column included.
TEST_F(RecordFlow, TablePanelIsFramedOnAllFourSides) {
    QWidget* panel = bestForm.findChild<QWidget*>("Panel1");
    ASSERT_NE(panel, nullptr);
    // A fixed pixel format without alpha makes the colours comparable with the palette's, whatever
    // format grab() delivers.
    const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor dark = panel->palette().color(QPalette::Dark);
    const QColor light = panel->palette().color(QPalette::Light);
    // Pixel positions count from 0, so an image 331 wide has its last column at 330.
    const int right = shown.width() - 1;
    const int bottom = shown.height() - 1;
    // Probing the middle of a side keeps clear of the corners, where dark and light edges meet.
    const int midX = shown.width() / 2;
    const int midY = shown.height() / 2;
    // The outer bevel is dark at the top and left and light at the bottom and right; the inner
    // one, a pixel further in, is the reverse. The one corner probed lies where two light edges
    // join, so its colour is unambiguous.
    const struct {
        const char* where;
        QPoint at;
        QColor colour;
    } probes[] = {
        {"outer top", {midX, 0}, dark},
        {"outer left", {0, midY}, dark},
        {"outer bottom", {midX, bottom}, light},
        {"outer right", {right, midY}, light},
        {"inner top", {midX, 1}, light},
        {"inner left", {1, midY}, light},
        {"inner bottom", {midX, bottom - 1}, dark},
        {"inner right", {right - 1, midY}, dark},
        {"bottom right corner", {right, bottom}, light},
    };
    for (const auto& probe : probes) {
        // Compared as standard strings so that a failure prints both colours as readable "#rrggbb"
        // text.
        EXPECT_EQ(QColor(shown.pixel(probe.at)).name().toStdString(),
                  probe.colour.name().toStdString())
            << probe.where << " at " << probe.at.x() << "," << probe.at.y();
    }
}

} // namespace
} // namespace zorvik::testing
