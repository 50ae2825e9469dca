// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard play through the real main window: the focus frame, the keys' releases, Tab, the
// menus' mnemonics and Alt.
#include "tests/ui/main_window_fixture.h"

#include <QMenu>
#include <QStyle>

namespace zorvik::test {

namespace {

class KeyboardPlayTest : public MainWindowTest {
protected:
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    // Walks the focus frame to the cell with the arrows, as a player would.
    void goTo(int cell) {
        const CellPos target{cell / Rows, cell % Rows};
        while (board()->focusCell().column < target.column)
            key(Qt::Key_Right);
        while (board()->focusCell().column > target.column)
            key(Qt::Key_Left);
        while (board()->focusCell().row < target.row)
            key(Qt::Key_Down);
        while (board()->focusCell().row > target.row)
            key(Qt::Key_Up);
        ASSERT_EQ(board()->focusCell(), target);
    }
    QRgb boardPixel(QPoint at) const { return board()->grab().toImage().pixel(at); }
};

TEST_F(KeyboardPlayTest, AWholeGameIsPlayedByKeysAlone) {
    start();
    ASSERT_TRUE(board()->hasFocus());
    ModalAnswerer answerer; // the end message and the record dialog
    int turned = 0;
    int misses = 0;
    while (!pairs().empty()) {
        // A miss first while there are other cards: two different faces, then Backspace.
        const auto [a, b] = pairs().front();
        if (pairs().size() > 1 && turned % 5 == 0) {
            const int other = pairs().at(1).first;
            goTo(a);
            key(Qt::Key_Space);
            goTo(other);
            key(Qt::Key_Return);
            EXPECT_EQ(phaseOf(state()), Phase::PairUp);
            key(Qt::Key_Backspace);
            ++misses;
            EXPECT_FALSE(state().CardFaceUp[a]);
            EXPECT_FALSE(state().CardFaceUp[other]);
        }
        ++turned;
        goTo(a);
        key(Qt::Key_Space);
        EXPECT_TRUE(state().CardFaceUp[a]);
        goTo(b);
        key(Qt::Key_Enter);
        if (!pairs().empty() && state().CardPresent[a]) {
            key(Qt::Key_Escape); // the pair leaves the board
            EXPECT_FALSE(state().CardPresent[a]);
        }
    }
    EXPECT_EQ(phaseOf(state()), Phase::Ended);
    EXPECT_EQ(state().PairsFound, PairCount);
    EXPECT_EQ(state().Shots, PairCount + misses); // one shot per pair and per miss
    EXPECT_GT(misses, 0);
    EXPECT_EQ(labelText("ImaginesLabel"), "Найдено: 25/25");
    EXPECT_TRUE(answerer.seen.join(",").startsWith("QMessageBox"))
        << answerer.seen.join(",").toStdString();
}

TEST_F(KeyboardPlayTest, TheFrameShowsOnlyAfterAKeyWhileTheBoardHasTheKeyboard) {
    start();
    const QPoint corner(2 * CellPixels, 0); // a silver margin pixel of cell (2, 0)
    const QRgb silver = qRgb(192, 192, 192);
    QTest::mouseClick(board(), Qt::LeftButton, {}, {2 * CellPixels + 27, 27});
    QTest::mouseClick(board(), Qt::RightButton, {}, {2 * CellPixels + 27, 27});
    EXPECT_FALSE(board()->focusFrameShown());
    EXPECT_EQ(boardPixel(corner), silver) << "mouse play draws no frame";

    key(Qt::Key_Right);
    key(Qt::Key_Left);
    ASSERT_TRUE(board()->focusFrameShown());
    EXPECT_EQ(board()->focusCell(), (CellPos{2, 0})) << "the keys go on from the pressed cell";
    EXPECT_EQ(boardPixel(corner), qRgb(0, 0, 255));

    form->menuBar()->setFocus();
    EXPECT_FALSE(board()->focusFrameShown());
    EXPECT_EQ(boardPixel(corner), silver) << "no frame without the keyboard";
    QTest::mouseClick(board(), Qt::LeftButton, {}, {2 * CellPixels + 27, 27});
    EXPECT_EQ(boardPixel(corner), silver) << "a click takes the frame away";

    // The edges hold the frame; Tab brings the keyboard back to the board.
    for (int i = 0; i < 12; ++i)
        key(Qt::Key_Up);
    EXPECT_EQ(board()->focusCell(), (CellPos{2, 0}));
    form->menuBar()->clearFocus();
    board()->clearFocus();
    QTest::keyClick(form.get(), Qt::Key_Tab);
    EXPECT_TRUE(board()->hasFocus());
    EXPECT_TRUE(board()->focusFrameShown());
}

// The right and bottom edges hold the frame on the board's last cell, and Space turns that card:
// a frame past the edge would release on a cell that does not exist.
TEST_F(KeyboardPlayTest, TheFrameStopsAtTheLastColumnAndRow) {
    start();
    for (int i = 0; i < Columns + 2; ++i)
        key(Qt::Key_Right);
    EXPECT_EQ(board()->focusCell(), (CellPos{Columns - 1, 0}));
    for (int i = 0; i < Rows + 2; ++i)
        key(Qt::Key_Down);
    ASSERT_EQ(board()->focusCell(), (CellPos{Columns - 1, Rows - 1}));
    key(Qt::Key_Space);
    EXPECT_TRUE(state().CardFaceUp[CellCount - 1]);
    EXPECT_EQ(phaseOf(state()), Phase::OneUp);
}

TEST_F(KeyboardPlayTest, KeysFollowTheRulesOfTheReleases) {
    start();
    // Backspace with no pair up and Space while paused do nothing, as the mouse's releases.
    key(Qt::Key_Backspace);
    EXPECT_EQ(state().Shots, 0);
    QTest::keyClick(form.get(), Qt::Key_F3);
    ASSERT_TRUE(state().Paused);
    key(Qt::Key_Space);
    EXPECT_FALSE(state().CardFaceUp[0]);
    QTest::keyClick(form.get(), Qt::Key_F3);
    key(Qt::Key_Space);
    EXPECT_TRUE(state().CardFaceUp[0]);
    key(Qt::Key_Space); // the first pick again: nothing changes
    EXPECT_EQ(phaseOf(state()), Phase::OneUp);
}

// Every menu's mnemonic letters differ, and Alt with a heading's letter opens it.
TEST_F(KeyboardPlayTest, MenusHaveDistinctMnemonicsAndAltHighlightsTheFirst) {
    start();
    const std::function<void(QWidget*, const QList<QAction*>&)> check =
        [&](QWidget* owner, const QList<QAction*>& actions) {
            QList<QKeySequence> letters;
            for (QAction* action : actions) {
                if (action->isSeparator())
                    continue;
                const QKeySequence letter = QKeySequence::mnemonic(action->text());
                EXPECT_FALSE(letter.isEmpty()) << action->text().toStdString();
                EXPECT_FALSE(letters.contains(letter)) << action->text().toStdString();
                letters.append(letter);
                if (action->menu())
                    check(action->menu(), action->menu()->actions());
            }
            (void)owner;
        };
    check(form->menuBar(), form->menuBar()->actions());

    const struct {
        char16_t letter;
        const char* menu;
    } headings[] = {{u'Ф', "N1"}, {u'О', "N2"}, {u'С', "N3"}};
    for (const auto& heading : headings) {
        // QTest's key clicks know only ASCII letters; the event is the one a Russian layout sends.
        const QString text(QChar(heading.letter).toLower());
        QTest::sendKeyEvent(QTest::Click, board(), Qt::Key(heading.letter), text, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << heading.menu;
        EXPECT_EQ(popup->objectName(), heading.menu);
        QTest::keyClick(popup, Qt::Key_Escape);
        if (form->menuBar()->hasFocus()) {
            QTest::keyClick(form->menuBar(), Qt::Key_Escape);
        }
    }

    // The letters are underlined once the keyboard is used, and not for a mouse player.
    auto* file = form->findChild<QMenu*>("N1");
    const auto underlined = [&](QWidget* widget) {
        return widget->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, widget) != 0;
    };
    EXPECT_TRUE(underlined(file));
    QTest::mouseClick(board(), Qt::RightButton, {}, {27, 27});
    EXPECT_FALSE(underlined(file));
    EXPECT_FALSE(underlined(form->menuBar()));
    key(Qt::Key_Left);
    EXPECT_TRUE(underlined(file));
    EXPECT_FALSE(underlined(form->menuBar())) << "the bar waits for Alt";

    // Alt alone enters the menu bar with "Файл" highlighted.
    board()->setFocus();
    QTest::keyPress(board(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(board(), Qt::Key_Alt);
    EXPECT_TRUE(form->menuBar()->hasFocus());
    EXPECT_EQ(form->menuBar()->activeAction(), form->menuBar()->actions().front());
    EXPECT_TRUE(underlined(form->menuBar()));
}

// Where a key goes: the open menu, else the control that has the keyboard.
QWidget* keyTarget() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::focusWidget();
}

// A key of a Russian layout as it arrives, with its letter; QTest knows only ASCII letters.
void russianKey(char16_t letter, Qt::KeyboardModifiers modifiers = {}) {
    const QChar upper = QChar(letter).toUpper();
    QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key(upper.unicode()),
                        QString(QChar(letter).toLower()), modifiers);
}

TEST_F(KeyboardPlayTest, TheKeyboardComesBackToTheBoardFromEveryMenu) {
    ModalAnswerer answerer; // a question, should one come, is answered
    const struct {
        const char* name;
        std::function<void()> keys;
    } cases[] = {
        {"a menu closed by one Escape",
         [] {
             russianKey(u'о', Qt::AltModifier);
             QTest::keyClick(keyTarget(), Qt::Key_Escape);
         }},
        {"Escape, then a card back chosen from the submenu",
         [] {
             russianKey(u'о', Qt::AltModifier);
             QTest::keyClick(keyTarget(), Qt::Key_Escape);
             russianKey(u'о', Qt::AltModifier);
             russianKey(u'ц');
             for (int k = 0; k < 3; ++k)
                 QTest::keyClick(keyTarget(), Qt::Key_Down);
             QTest::keyClick(keyTarget(), Qt::Key_Return);
         }},
        {"a new game",
         [] {
             russianKey(u'ф', Qt::AltModifier);
             russianKey(u'н');
         }},
        {"the sound switch",
         [] {
             russianKey(u'о', Qt::AltModifier);
             russianKey(u'з');
         }},
        {"one player chosen again",
         [] {
             russianKey(u'о', Qt::AltModifier);
             russianKey(u'и');
             QTest::keyClick(keyTarget(), Qt::Key_1);
         }},
        {"a submenu closed, then its menu, one Escape each",
         [] {
             russianKey(u'о', Qt::AltModifier);
             russianKey(u'ц');
             QTest::keyClick(keyTarget(), Qt::Key_Escape);
             QTest::keyClick(keyTarget(), Qt::Key_Escape);
         }},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board()->setFocus();
        key(Qt::Key_Right); // the frame shows
        ASSERT_TRUE(board()->focusFrameShown());
        const CellPos before = board()->focusCell();
        c.keys();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        QCoreApplication::processEvents();
        // The offscreen platform gives the window no activation back once a popup closes, and
        // QWidget::activateWindow does not help there (the platform window counts as active
        // still): only the application's own record of the active window does, deprecated
        // since Qt 6.5 but kept.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(form.get());
        QT_WARNING_POP
        EXPECT_TRUE(board()->hasFocus());
        EXPECT_TRUE(board()->focusFrameShown());
        key(Qt::Key_Down);
        EXPECT_EQ(board()->focusCell().row, std::min(before.row + 1, Rows - 1));
        key(Qt::Key_Up);
    }
    EXPECT_TRUE(action("Yellow1")->isChecked());
}

} // namespace

} // namespace zorvik::test
