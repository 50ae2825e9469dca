// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"
#include "ui/BPUnit.h"
#include "ui/Stats.h"
#include "ui/pictures.h"
#include "ui/widgets/spc_button.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>

namespace zorvik::test {

// The fixture declares this and its one definition is here, so a test program that uses it needs
// this file linked in. The name must be the object name of an existing QLabel, because the
// lookup's result is used without a null check.
QString MainWindowTest::labelText(const char* name) const {
    return control<QLabel>(name)->text();
}

namespace {

// The cell's pixels as the board shows them now.
QImage paintedCell(BoardView* board, int cell) {
    // The grab draws the board afresh, so this tells what the board would paint and not whether a
    // repaint came in time. QImage's == also compares formats, hence the conversion to the one
    // that picture() uses.
    const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Cells are numbered down the columns: with five rows, cell 7 is column 1, row 2, and its
    // pixels start at (54, 108).
    return shown.copy(cell / Rows * CellPixels, cell % Rows * CellPixels, CellPixels, CellPixels);
}

// The expected pixels of a cell, in the same size and format as paintedCell() so that == can hold.
// A picture that does not load fails the test without stopping it: ASSERT_* cannot be used in a
// function that returns a value.
QImage picture(const std::string& name) {
    QImage image(CellPixels, CellPixels, QImage::Format_RGB32);
    EXPECT_TRUE(loadPicture(name, image)) << name;
    return image;
}

TEST_F(MainWindowTest, ReleasesOnCellsTurnCardsAndOthersDoNot) {
    start();
    // The two cell numbers are copied out of the list. pairs() reads the game again at each call
    // and gets shorter as pairs leave the board, so a and b stay valid while an index into a later
    // pairs() means another pair.
    const auto [a, b] = pairs().at(0);
    click(a);
    EXPECT_TRUE(state().CardFaceUp[a]);
    // x = 540 is the strip that belongs to no cell.
    QTest::mouseClick(board(), Qt::LeftButton, {}, {540, 20});
    // A press inside and a release outside the board is a release on no cell.
    QTest::mousePress(board(), Qt::LeftButton, {}, centreOf(b));
    // The board is 270 pixels high, so y = 300 lies below it although the press was on a card.
    QTest::mouseRelease(board(), Qt::LeftButton, {}, {centreOf(b).x(), 300});
    EXPECT_FALSE(state().CardFaceUp[b]);
    EXPECT_EQ(phaseOf(state()), Phase::OneUp);

    click(b);
    EXPECT_EQ(labelText("ImaginesLabel"), "Найдено: 1/25");
    EXPECT_EQ(control<QProgressBar>("ProgBar")->value(), 4);
    // The whole list is compared, so the first card and the two releases on no cell must have
    // played nothing.
    EXPECT_EQ(cues.played, QStringList{"Pop1.wav"});
    // The left button did nothing at this same point, but a right release needs no cell: it takes
    // the found pair away from the strip too.
    QTest::mouseClick(board(), Qt::RightButton, {}, {540, 20});
    EXPECT_FALSE(state().CardPresent[a]);
    // While the game runs the text has no colon; after the last pair PauseCommandFollowsTheGame
    // expects one. Both comparisons are exact.
    EXPECT_EQ(labelText("ShotsLabel"), "Выстрелов 1");
}

TEST_F(MainWindowTest, OnlyTheLeftButtonKeepsTheMouse) {
    struct Case {
        const char* what;
        Qt::MouseButton button;
        QPoint release; // in the board's coordinates
        bool reachesTheRules;
    };
    const Case cases[] = {
        {"right, over the status area", Qt::RightButton, {100, 300}, false},
        {"right, outside the window", Qt::RightButton, {-100, -100}, false},
        {"right, right of the window", Qt::RightButton, {700, 20}, false},
        {"middle, over the status area", Qt::MiddleButton, {100, 300}, false},
        {"right, on the board", Qt::RightButton, {300, 100}, true},
        {"right, on the strip of no cell", Qt::RightButton, {540, 20}, true},
    };
    start();
    for (const Case& c : cases) {
        // Two cards that are no pair lie face up; a right release turns them back.
        const int first = pairs().at(0).first;
        const int second = pairs().at(1).first;
        click(first);
        click(second);
        ASSERT_EQ(phaseOf(state()), Phase::PairUp) << c.what;
        // Read after both cards are up, so whatever turning them counted is already in the number
        // and only the release can change it.
        const int shots = state().Shots;
        QTest::mousePress(board(), c.button, {}, centreOf(first));
        QTest::mouseRelease(board(), c.button, {}, c.release);
        if (c.reachesTheRules && c.button == Qt::RightButton) {
            EXPECT_EQ(phaseOf(state()), Phase::Ready) << c.what;
        } else {
            EXPECT_EQ(phaseOf(state()), Phase::PairUp) << c.what;
            EXPECT_TRUE(state().CardFaceUp[second]) << c.what;
            EXPECT_EQ(state().Shots, shots) << c.what;
            // The pair is still up here. Turning it back gives the next case the same start, with
            // the same two cells first in pairs(), since a miss removes no card.
            rightClick();
        }
        ASSERT_EQ(phaseOf(state()), Phase::Ready) << c.what;
    }
}

TEST_F(MainWindowTest, CellsArePaintedWithTheirPictures) {
    start();
    const auto [a, b] = pairs().at(0);
    const int other = pairs().at(1).first;
    EXPECT_EQ(paintedCell(board(), a), picture("DECK1"));
    click(a);
    EXPECT_EQ(paintedCell(board(), a), picture("BMP" + std::to_string(state().CardFace[a])));
    click(b);
    rightClick();
    // The right release has removed a and b, so pairs() is one shorter: the pair of `other` is now
    // at index 0.
    EXPECT_EQ(paintedCell(board(), a), picture("EMPTY"));

    // A new back colour changes the face-down cards only.
    click(other);
    action("Red1")->trigger();
    // Index 0 is the pair of `other`, which is face up, so index 2 gives a card that nobody has
    // turned.
    EXPECT_EQ(paintedCell(board(), pairs().at(2).first), picture("DECK3"));
    EXPECT_EQ(paintedCell(board(), other),
              picture("BMP" + std::to_string(state().CardFace[other])));
    EXPECT_EQ(paintedCell(board(), a), picture("EMPTY"));
}

TEST_F(MainWindowTest, PauseShowsFiftyBacksAndTheNotice) {
    start();
    const auto [a, b] = pairs().at(0);
    click(a);
    click(b);
    rightClick();
    // Now the board has all three kinds of cell: removed, face up and face down. The pause must
    // show the same back on each of them.
    click(pairs().at(0).first);
    QTest::keyClick(form.get(), Qt::Key_F3);
    ASSERT_TRUE(state().Paused);
    EXPECT_TRUE(control("PausePanel")->isVisible());
    EXPECT_EQ(control<QLabel>("PausePanel")->text(), "ПАУЗА     НАЖМИТЕ F3");
    EXPECT_TRUE(action("Pause1")->isChecked());
    for (int cell : {a, b, pairs().at(0).first, 49}) {
        EXPECT_EQ(paintedCell(board(), cell), picture("DECK1")) << cell;
    }
    // While paused a colour change reaches every cell.
    action("Green1")->trigger();
    EXPECT_EQ(paintedCell(board(), a), picture("DECK2"));

    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_FALSE(control("PausePanel")->isVisible());
    // The backs were only drawn over the game: the removed card is still gone once play goes on.
    EXPECT_EQ(paintedCell(board(), a), picture("EMPTY"));
}

// One expected menu entry: its object name, its caption without the mnemonic's &, its shortcut
// (empty when it has none) and whether it can carry a check mark.
struct MenuItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool checkable;
};

TEST_F(MainWindowTest, MenuHasEveryItemInOrder) {
    start();
    // The order counts. The rows follow the menus from top to bottom, with a submenu's items
    // standing where the submenu is.
    const MenuItem items[] = {
        {"N15", "Новая игра", QKeySequence(Qt::CTRL | Qt::Key_N), false},
        {"Pause1", "Пауза", QKeySequence(Qt::Key_F3), true},
        {"N17", "Открыть карты", {}, false},
        {"N19", "Лучшие игроки", {}, false},
        {"N20", "Средняя статистика", {}, false},
        {"N22", "Выход", QKeySequence(Qt::ALT | Qt::Key_F4), false},
        {"Sound1", "Звук", {}, true},
        {"Blue1", "Синий", {}, true},
        {"Green1", "Зеленый", {}, true},
        {"Red1", "Красный", {}, true},
        {"Yellow1", "Желтый", {}, true},
        {"One1", "1", {}, true},
        {"Two1", "2", {}, true},
        {"Three1", "3", {}, true},
        {"Four1", "4", {}, true},
        {"N4", "Помощь", QKeySequence(Qt::Key_F1), false},
        {"N5", "О программе", {}, false},
        {"N7", "Посетить сайт", {}, false},
        {"N8", "Написать письмо", {}, false},
        {"N9", "Получить новости", {}, false},
        {"N10", "Сообщить об ошибке", {}, false},
        {"N11", "Обновить", {}, false},
    };
    QStringList order;
    // A std::function, because the lambda calls itself by name. A submenu's own entry and the
    // separators are left out of the order; only the items a player can choose go in.
    const std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* item : menu->actions()) {
            if (item->menu()) {
                walk(item->menu());
            } else if (!item->isSeparator()) {
                order.append(item->objectName());
            }
        }
    };
    QStringList headings;
    for (QAction* heading : form->menuBar()->actions()) {
        headings.append(QString(heading->text()).remove('&')); // the & marks the mnemonic
        walk(heading->menu());
    }
    EXPECT_EQ(headings, (QStringList{"Файл", "Опции", "Справка"}));
    QStringList expectedOrder;
    for (const MenuItem& item : items) {
        expectedOrder.append(item.name);
        QAction* found = action(item.name);
        ASSERT_NE(found, nullptr) << item.name;
        EXPECT_EQ(QString(found->text()).remove('&'), item.caption) << item.name;
        EXPECT_EQ(found->shortcut(), item.shortcut) << item.name;
        EXPECT_EQ(found->isCheckable(), item.checkable) << item.name;
    }
    // The loop above finds missing or changed items; this comparison also catches an extra item or
    // a moved one.
    EXPECT_EQ(order, expectedOrder);
    // The temporary folder holds no settings file yet, so these marks are the defaults.
    EXPECT_TRUE(action("Sound1")->isChecked());
    EXPECT_TRUE(action("Blue1")->isChecked());
    EXPECT_TRUE(action("One1")->isChecked());
}

TEST_F(MainWindowTest, PauseCommandFollowsTheGame) {
    start();
    EXPECT_TRUE(action("Pause1")->isEnabled());
    EXPECT_FALSE(action("Pause1")->isChecked());

    action("N17")->trigger(); // show all
    EXPECT_FALSE(action("Pause1")->isEnabled());
    // A disabled action's shortcut does not fire, so F3 must leave the game unpaused.
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_FALSE(state().Paused);

    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(action("Pause1")->isEnabled());
    EXPECT_EQ(phaseOf(state()), Phase::Ready);

    // It has to exist before the last pair: the end message is modal, and without something to
    // close it the click that finishes the game would not return.
    ModalAnswerer answerer;
    // Pairs 1 to 24 each need a right release to leave the board. The 25th, below, ends the game
    // on its second click without one.
    for (int i = 0; i < 24; ++i) {
        const auto [a, b] = pairs().at(0);
        click(a);
        click(b);
        rightClick();
    }
    const auto [a, b] = pairs().at(0);
    click(a);
    click(b);
    EXPECT_EQ(phaseOf(state()), Phase::Ended);
    EXPECT_FALSE(action("Pause1")->isEnabled());
    EXPECT_EQ(labelText("ImaginesLabel"), "Найдено: 25/25");
    EXPECT_EQ(labelText("ShotsLabel"), "Выстрелов: 25");
    // The end cue, the message, then the new champion's dialog with its own cue; closing that
    // dialog with its close box enters nothing.
    EXPECT_EQ(cues.played.mid(cues.played.size() - 2), (QStringList{"Bonus.wav", "Crowd.wav"}));
    EXPECT_EQ(answerer.seen, (QStringList{"QMessageBox: Zorvik", "zorvik::TWWInsForm: Очки"}));
    EXPECT_EQ(form->settings().stats.StGames, 1);
    EXPECT_EQ(form->settings().best.rows[0].TopName, "Noname");
}

TEST_F(MainWindowTest, PlayerCountChangeAsksAndKeepsTheMarkOnNo) {
    start();
    ModalAnswerer answerer;
    // The answerer closes the question, which counts as No; the question is modal, so the
    // command has returned once it is answered.
    action("Three1")->trigger();
    EXPECT_EQ(answerer.seen, QStringList{"QMessageBox: Zorvik"});
    EXPECT_EQ(state().PlayerCount, 1);
    // Triggering a checkable action changes its own mark, so the refusal has to bring the mark
    // back to the old count.
    EXPECT_TRUE(action("One1")->isChecked());
    EXPECT_FALSE(control("MultiPanel")->isVisible());
}

TEST_F(MainWindowTest, StoredColourNeedsTheExactWord) {
    struct Case {
        QByteArray stored;
        const char* item;
        const char* resource;
        const char* saved;
    };
    // The match is case-sensitive: "green" is not "Green", so it gives the yellow back, and
    // closing then writes "Yellow" over the stored word.
    const Case cases[] = {
        {"Green", "Green1", "DECK2", "Green"},   {"Red", "Red1", "DECK3", "Red"},
        {"green", "Yellow1", "DECK4", "Yellow"}, {"blue", "Yellow1", "DECK4", "Yellow"},
        {"", "Yellow1", "DECK4", "Yellow"},
    };
    for (const Case& c : cases) {
        writeIni("[Deck]\r\nCurrent=" + c.stored + "\r\n");
        start();
        EXPECT_TRUE(action(c.item)->isChecked()) << c.stored.constData();
        EXPECT_EQ(state().DeckResource, c.resource);
        form->close();
        EXPECT_TRUE(readIni().contains(QByteArray("Current=") + c.saved)) << c.stored.constData();
        // Assigning a new form in start() would destroy the old one only after the new one is
        // built, so without this two main windows would overlap.
        form.reset();
    }
}

TEST_F(MainWindowTest, ClosingWritesTheSettings) {
    start();
    // Sound starts switched on, so one trigger turns it off, which the file shows as Active=0.
    action("Sound1")->trigger();
    action("Yellow1")->trigger();
    form->close();
    const QByteArray written = readIni();
    EXPECT_TRUE(written.startsWith("[Statistics]\r\nStGames=0\r\n")) << written.constData();
    EXPECT_TRUE(written.contains("[Deck]\r\nCurrent=Yellow\r\n"));
    EXPECT_TRUE(written.contains("TopName1=Noname\r\n"));
    EXPECT_TRUE(written.contains("Wow=I like Zorvik!\r\n"));
    EXPECT_TRUE(written.contains("[Sound]\r\nActive=0\r\n"));
}

// Another instance saves while this one runs; then the player resets the statistics and the
// best five here. The resets clear what the file held when they were pressed, the other
// instance's games included, and the save at close keeps them cleared.
TEST_F(MainWindowTest, TheResetsClearWhatTheFileHeldWhenPressed) {
    writeIni("[Statistics]\r\nStGames=10\r\nStShots=300\r\nStSeconds=900\r\nStScore=5000\r\n"
             "[Best players]\r\nTopName1=Ann\r\nTopScore1=900\r\n");
    start();
    // This must come after start() and before the resets. The file goes from 10 games to 13, so a
    // reset that took off only the 10 known at the start would leave the other instance's 3.
    writeIni("[Statistics]\r\nStGames=13\r\nStShots=390\r\nStSeconds=1200\r\nStScore=6000\r\n"
             "[Best players]\r\nTopName1=Bob\r\nTopScore1=950\r\nTopName2=Ann\r\n"
             "TopScore2=900\r\n");
    ModalAnswerer answerer;
    // Runs while the dialog is still open, and the answerer closes the dialog afterwards. The cast
    // tells which dialog it is; any other window is closed without a click.
    answerer.answer = [](QWidget* modal) {
        if (auto* stats = qobject_cast<TStatForm*>(modal)) {
            QTest::mouseClick(stats->SPCButton1, Qt::LeftButton);
        } else if (auto* best = qobject_cast<TBPForm*>(modal)) {
            QTest::mouseClick(best->SPCButton1, Qt::LeftButton);
        }
    };
    action("N20")->trigger();
    action("N19")->trigger();
    ASSERT_EQ(answerer.seen.size(), 2) << answerer.seen.join(", ").toStdString();
    form->close();
    const QByteArray written = readIni();
    EXPECT_TRUE(written.contains("StGames=0\r\nStShots=0\r\nStSeconds=0\r\nStScore=0\r\n"))
        << written.constData();
    EXPECT_TRUE(written.contains("TopName1=Noname\r\nTopScore1=0\r\n")) << written.constData();
    // The second row was filled only by the later file, so this shows that the reset reached
    // entries this window did not start with.
    EXPECT_TRUE(written.contains("TopName2=Noname\r\nTopScore2=0\r\n")) << written.constData();
}

// The dialogs are made when first opened, then kept: the second opening shows the same
// window, so whatever its boxes hold stays between openings.
TEST_F(MainWindowTest, CompanionWindowsAreMadeOnFirstUseAndKept) {
    start();
    // start() has already called createCompanionWindows(), and still neither dialog may exist.
    EXPECT_TRUE(form->findChildren<TStatForm*>().isEmpty());
    EXPECT_TRUE(form->findChildren<TBPForm*>().isEmpty());

    ModalAnswerer answerer;
    QList<QWidget*> shown;
    answerer.answer = [&shown](QWidget* modal) { shown.append(modal); };
    // The two must alternate. ModalAnswerer skips a window that is the same as the last one it
    // closed, so opening one kept dialog twice in a row would leave it open and the trigger would
    // never return.
    for (const char* item : {"N20", "N19", "N20", "N19"}) {
        action(item)->trigger();
    }
    ASSERT_EQ(shown.size(), 4) << answerer.seen.join(", ").toStdString();
    EXPECT_EQ(shown[0], shown[2]);
    EXPECT_EQ(shown[1], shown[3]);
    // Equal pointers show that the window was reused; the count also catches a spare one made on
    // the way.
    EXPECT_EQ(form->findChildren<TStatForm*>().size(), 1);
    EXPECT_EQ(form->findChildren<TBPForm*>().size(), 1);
}

TEST_F(MainWindowTest, LayoutFollowsTheDesign) {
    start();
    EXPECT_EQ(form->centralWidget()->size(), QSize(551, 339));
    // Ten columns of 54 pixels make 540, and the one more is the strip of no cell at x = 540; five
    // rows make 270.
    EXPECT_EQ(board()->geometry(), QRect(5, 10, 541, 270));
    EXPECT_EQ(control("ProgBar")->geometry(), QRect(338, 310, 203, 16));
    // This panel covers the area of the labels and of ProgBar, so it has to be hidden in the
    // single-player game, as checked below.
    EXPECT_EQ(control("MultiPanel")->geometry(), QRect(5, 285, 541, 46));
    EXPECT_EQ(control("PausePanel")->geometry(), QRect(180, 120, 185, 41));
    EXPECT_EQ(control("TimeLabel")->pos(), QPoint(10, 292));
    EXPECT_EQ(control("ScoreLabel")->pos(), QPoint(200, 292));
    EXPECT_EQ(control("ShotsLabel")->pos(), QPoint(10, 312));
    EXPECT_EQ(control("ImaginesLabel")->pos(), QPoint(200, 312));
    EXPECT_EQ(form->windowTitle(), "Zorvik");
    EXPECT_TRUE(board()->hasFocus());
    EXPECT_FALSE(control("PausePanel")->isVisible());
    EXPECT_FALSE(control("MultiPanel")->isVisible());
}

} // namespace
} // namespace zorvik::test
