// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the main window: the board as a table of named cells, the
// focused cell, the status texts and the progress bars. (The offscreen platform has no bridge
// that would turn the events on; the AT-SPI test hears them.)
#include "tests/support/null_host.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/MultiEnd.h"
#include "ui/Names.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/game_narrator.h"
#include "ui/accessibility/picture_names.h"
#include "ui/platform/help_window.h"
#include "ui/widgets/spc_button.h"
#include "ui/widgets/status_label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>

#include <map>
#include <set>

namespace zorvik::test {

namespace {

// Adds lookups that go through QAccessible, the way a screen reader reaches the board, rather than
// through the widget's own data. The tests call start() before they use them.
class AccessibilityTest : public MainWindowTest {
protected:
    QAccessibleInterface* boardInterface() const {
        return QAccessible::queryAccessibleInterface(board());
    }
    // The name is fetched anew at each call, so a test can read it before and after a move.
    QString cellName(int cell) const {
        return boardInterface()->child(cell)->text(QAccessible::Name);
    }
};

TEST(PictureNames, EveryPictureHasItsOwnRussianName) {
    std::set<QString> names;
    for (int face = 1; face <= PictureCount; ++face) {
        const QString name = pictureTitle(face);
        EXPECT_FALSE(name.isEmpty()) << face;
        EXPECT_TRUE(name.front().isLower()) << face;
        names.insert(name);
    }
    // A set keeps equal names once, so the sizes match only if no two pictures share a name.
    EXPECT_EQ(names.size(), size_t(PictureCount));
    EXPECT_EQ(pictureTitle(7), "солнце");
    EXPECT_EQ(pictureTitle(15), "кот");
    // Numbers just outside the range 1 to 47 give an empty name.
    EXPECT_TRUE(pictureTitle(0).isEmpty());
    EXPECT_TRUE(pictureTitle(48).isEmpty());
}

TEST_F(AccessibilityTest, TheBoardIsAPaneOfFiftyCellsNamedByWhatTheyShow) {
    start();
    QAccessibleInterface* board = boardInterface();
    ASSERT_NE(board, nullptr);
    // A pane of plain cells, neither table nor table cells: a reader that finds a table, by
    // role or through its cells, reads a whole row at every move to another row.
    EXPECT_EQ(board->role(), QAccessible::Pane);
    EXPECT_EQ(board->tableInterface(), nullptr);
    ASSERT_EQ(board->childCount(), CellCount);
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            QAccessibleInterface* cell = board->child(cellIndex(column, row));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(board->indexOfChild(cell), cellIndex(column, row));
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), "закрыта");
            EXPECT_EQ(cell->text(QAccessible::Description),
                      QString("столбец %1, строка %2").arg(column + 1).arg(row + 1));
            EXPECT_EQ(cell->parent(), board);
            EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
    }
    EXPECT_EQ(board->child(CellCount), nullptr);

    // A turned card is named by its picture, a pair taken off by "пусто", and while paused
    // every cell is a closed card again.
    const auto [a, b] = pairs().front();
    click(a);
    EXPECT_EQ(cellName(a), pictureTitle(state().CardFace[a]));
    click(b);
    rightClick();
    EXPECT_EQ(cellName(a), "пусто");
    EXPECT_EQ(cellName(b), "пусто");
    const int closed = pairs().front().first;
    click(closed);
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(cellName(closed), "закрыта");
    EXPECT_EQ(cellName(a), "закрыта");
}

TEST_F(AccessibilityTest, TheFocusedCellIsKnownAndNamedAsItTurns) {
    start();
    // The focus begins on cell 0, so one Down moves it to row 1 of the same column.
    QTest::keyClick(board(), Qt::Key_Down);
    QAccessibleInterface* cell = boardInterface()->child(cellIndex(0, 1));
    EXPECT_TRUE(cell->state().focused);
    EXPECT_FALSE(boardInterface()->child(0)->state().focused);
    EXPECT_EQ(boardInterface()->focusChild(), cell);

    // The interface fetched before the key press is read again afterwards, so its name has to
    // follow the card rather than stay as it was when fetched.
    QTest::keyClick(board(), Qt::Key_Space);
    EXPECT_EQ(cell->text(QAccessible::Name), pictureTitle(state().CardFace[cellIndex(0, 1)]));
}

TEST_F(AccessibilityTest, StatusTextsAndBarsHaveNamesAndValues) {
    start();
    const auto name = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(control("TimeLabel")), "Время: 0");
    EXPECT_EQ(name(control("ScoreLabel")), "Очки: 0");
    EXPECT_EQ(name(control("ShotsLabel")), "Выстрелов: 0");
    EXPECT_EQ(name(control("ImaginesLabel")), "Найдено: 0/25");
    EXPECT_EQ(name(control("lbPlayer1")), labelText("lbPlayer1"));
    EXPECT_EQ(name(control("ProgBar")), "Найдено пар");
    EXPECT_EQ(name(control("ProgBar3")), "Пары игрока 3");

    auto* time = control<StatusLabel>("TimeLabel");
    time->setText("Время: 1");
    EXPECT_EQ(name(time), "Время: 1");
    // The same as their text: a reader may read a status bar's labels by their text alone.
    for (const char* label : {"TimeLabel", "ScoreLabel", "ShotsLabel", "ImaginesLabel"}) {
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(control(label));
        ASSERT_NE(text->textInterface(), nullptr) << label;
        EXPECT_EQ(text->textInterface()->text(0, text->textInterface()->characterCount()),
                  name(control(label)));
    }

    const auto [a, b] = pairs().front();
    click(a);
    click(b);
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(control("ProgBar"))->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 4);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
}

TEST_F(AccessibilityTest, EachCommandIsToldOnceWithWhatChanged) {
    start();
    // Looks up the latest message at each call. The checks below therefore depend on the order of
    // the commands, since a command that tells nothing leaves the previous text in place.
    const auto told = [&] { return control<Announcer>("Announcer")->message(); };
    const auto name = [&](int cell) { return pictureTitle(state().CardFace[cell]); };
    const auto [a, b] = pairs().at(0);
    const int c = pairs().at(1).first;

    click(a);
    EXPECT_EQ(told(), name(a));
    click(b);
    // The second card completes a pair, so the new count follows its name in the same message
    // instead of being told apart.
    EXPECT_EQ(told(), name(b) + ". Найдено: 1/25");
    rightClick();
    EXPECT_EQ(told(), "Пара снята: " + name(a));

    // The clock's tick is never told; a click the rules ignore tells nothing new.
    clock.tick(3);
    // Cell a is empty by now, so this is the ignored click, and the message from the removal must
    // still stand.
    click(a);
    EXPECT_EQ(told(), "Пара снята: " + name(a));

    // c and d belong to different pairs, which makes this turn a miss: the second card is told by
    // name alone, with no count, and the right click closes both cards.
    const int d = pairs().at(2).first;
    click(c);
    click(d);
    EXPECT_EQ(told(), name(d));
    rightClick();
    EXPECT_EQ(told(), "Карты закрыты");

    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(told(), "ПАУЗА НАЖМИТЕ F3");
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(told(), "Пауза снята");
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(told(), "Новая игра");
}

// "Да" to the player-count question; the names dialog answered with "ОК" and these names,
// noting what had been told while it was open.
void answerPlayers(ModalAnswerer& answerer, const QStringList& names, const Announcer* announcer,
                   QString& toldWithNamesOpen) {
    answerer.answer = [&, names, announcer](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == "Да") {
                    button->click();
                }
            }
        }
        if (auto* dialog = qobject_cast<TNamesForm*>(modal)) {
            toldWithNamesOpen = announcer->message();
            for (int k = 0; k < names.size(); ++k) {
                dialog->Edits[k]->setText(names[k]);
            }
            dialog->SPCButton1->click();
        }
    };
}

TEST_F(AccessibilityTest, WithSeveralPlayersTheTurnsOwnerIsToldWhenTheTurnPasses) {
    start();
    const auto told = [&] { return control<Announcer>("Announcer")->message(); };
    ModalAnswerer answerer;
    QString toldWithNamesOpen;
    answerPlayers(answerer, {"Ирина", "Пётр"}, control<Announcer>("Announcer"), toldWithNamesOpen);
    action("Two1")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().PlayerCount == 2; }));
    const QString second = "Пётр";
    // The first deal is told once the names are set, with the first player's name.
    EXPECT_FALSE(toldWithNamesOpen.startsWith("Новая игра")) << toldWithNamesOpen.toStdString();
    EXPECT_EQ(told().toStdString(), "Новая игра. Ход: Ирина");

    const auto [a, b] = pairs().at(0);
    click(a);
    click(b); // a pair: the finder plays on, and is not told as the next player early
    EXPECT_EQ(told(), pictureTitle(state().CardFace[b]) + ". " + labelText("lbPlayer1"));
    rightClick();
    EXPECT_EQ(told(), "Пара снята: " + pictureTitle(state().CardFace[a]));

    click(pairs().at(0).first);
    click(pairs().at(1).first);
    rightClick();
    EXPECT_EQ(told(), "Карты закрыты. Ход: " + second);
}

TEST_F(AccessibilityTest, TheLastPairIsToldWithTheEndMessageOnceItsBoxHasTheKeyboard) {
    start();
    auto* announcer = control<Announcer>("Announcer");
    // The scripted deal puts pair k on cells k and k + 25.
    for (int k = 0; k < PairCount - 1; ++k) {
        click(k);
        click(k + 25);
        rightClick();
    }
    const QString last = pictureTitle(state().CardFace[24]);
    click(24);
    // Each message, and whether a message box had the keyboard as it was told.
    QStringList told;
    QList<bool> boxHadTheKeyboard;
    announcer->setEventSink([&](QAccessibleEvent& event) {
        if (event.type() == QAccessible::ObjectShow) {
            told << announcer->message();
            boxHadTheKeyboard << (qobject_cast<QMessageBox*>(QApplication::activeWindow()) !=
                                  nullptr);
        }
    });
    ModalAnswerer answerer;
    answerer.answer = [&](QWidget* modal) {
        if (qobject_cast<QMessageBox*>(modal)) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }));
        }
    };
    click(49);
    ASSERT_TRUE(QTest::qWaitFor([&] { return phaseOf(state()) == Phase::Ended; }));
    EXPECT_EQ(told, QStringList({last + ". Пара снята: " + last +
                                 ". Найдено: 25/25. Конец игры! Очки: " +
                                 QString::number(state().Score)}));
    EXPECT_EQ(boxHadTheKeyboard, QList<bool>({true}));
}

TEST_F(AccessibilityTest, TheLastPairOfSeveralPlayersIsToldBeforeTheResults) {
    start();
    const auto told = [&] { return control<Announcer>("Announcer")->message(); };
    ModalAnswerer answerer;
    QString toldWithNamesOpen;
    answerPlayers(answerer, {"Ирина", "Пётр"}, control<Announcer>("Announcer"), toldWithNamesOpen);
    action("Two1")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().PlayerCount == 2; }));
    for (int k = 0; k < PairCount - 1; ++k) {
        click(k);
        click(k + 25);
        rightClick();
    }
    QString toldAtTheResults;
    answerer.answer = [&](QWidget* modal) {
        if (qobject_cast<TMultiEndForm*>(modal)) {
            toldAtTheResults = told();
        }
    };
    const QString last = pictureTitle(state().CardFace[24]);
    click(24);
    click(49);
    ASSERT_TRUE(QTest::qWaitFor([&] { return phaseOf(state()) == Phase::Ended; }));
    EXPECT_EQ(toldAtTheResults.toStdString(),
              (last + ". Пара снята: " + last + ". Ирина: 25").toStdString());
}

TEST_F(AccessibilityTest, EscapeClosesTheHelpAndGivesTheKeyboardBackToTheGame) {
    start();
    QTest::keyClick(form.get(), Qt::Key_F1);
    auto* help = form->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help,
                    Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

TEST_F(AccessibilityTest, TheStatusAreaIsOneStatusBarOfItsTextsInReadingOrder) {
    start();
    // The bar is reached as the parent of one of its labels, which also shows that the label is
    // attached to it and not directly to the window.
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(control("TimeLabel"))->parent();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    QStringList names;
    for (int k = 0; k < bar->childCount(); ++k) {
        names << bar->child(k)->text(QAccessible::Name);
    }
    // Only the first five names are compared, in the order a reader meets them; children after
    // these are left open.
    EXPECT_EQ(names.mid(0, 5),
              QStringList({"Время: 0", "Выстрелов: 0", "Очки: 0", "Найдено: 0/25", "Найдено пар"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control("MultiPanel"))->role(),
              QAccessible::StatusBar);
}

// Every name met walking down from an interface, the way a screen reader's review of the
// window walks it.
void collectNames(QAccessibleInterface* node, QStringList& names, int depth = 0) {
    if (!node || depth > 12) {
        return;
    }
    names << node->text(QAccessible::Name);
    for (int k = 0; k < node->childCount(); ++k) {
        collectNames(node->child(k), names, depth + 1);
    }
}

TEST_F(AccessibilityTest, EachStatusTextIsMetOnceInTheWindowAndEveryCellIsVisible) {
    start();
    QStringList names;
    collectNames(QAccessible::queryAccessibleInterface(form.get()), names);
    for (const char* text :
         {"Время: 0", "Выстрелов: 0", "Очки: 0", "Найдено: 0/25", "Найдено пар"}) {
        EXPECT_EQ(names.count(QString::fromUtf8(text)), 1) << text;
    }
    EXPECT_EQ(names.count("закрыта"), CellCount);

    // Visible however early a reader asks: a window not shown yet keeps its cells visible
    // to it, or the reader would skip them for good once it shows.
    form->hide();
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_FALSE(boardInterface()->child(cell)->state().invisible) << cell;
    }
}

TEST_F(AccessibilityTest, AMessageIsOneNotificationHoldingItsTextAndRaisesEachEventOnce) {
    start();
    auto* announcer = control<Announcer>("Announcer");
    // Not shown with the window, so that no reader meets a notification with nothing in it.
    ASSERT_TRUE(form->isVisible());
    EXPECT_FALSE(announcer->isVisible());
    EXPECT_FALSE(control<Announcer>("BrailleFlash")->isVisible());
    std::map<QAccessible::Event, int> raised;
    QStringList spoken;
    announcer->setEventSink([&](QAccessibleEvent& event) {
        ++raised[event.type()];
        if (event.type() == QAccessible::ObjectShow) {
            // What a reader reads when the notification shows: the texts it holds.
            QAccessibleInterface* shown = event.accessibleInterface();
            EXPECT_EQ(shown->role(), QAccessible::Notification);
            EXPECT_TRUE(shown->text(QAccessible::Name).isEmpty());
            ASSERT_EQ(shown->childCount(), 1);
            EXPECT_EQ(shown->child(0)->role(), QAccessible::StaticText);
            EXPECT_EQ(shown->child(0)->parent(), shown);
            spoken << shown->child(0)->text(QAccessible::Name);
        } else {
            EXPECT_EQ(event.type(), QAccessible::NameChanged);
            EXPECT_EQ(event.accessibleInterface()->role(), QAccessible::StaticText);
        }
    });
    const int a = pairs().front().first;
    click(a);
    EXPECT_EQ(raised, (std::map<QAccessible::Event, int>{{QAccessible::NameChanged, 1},
                                                         {QAccessible::ObjectShow, 1}}));
    EXPECT_EQ(spoken, QStringList{pictureTitle(state().CardFace[a])});

    raised.clear();
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(raised[QAccessible::ObjectShow], 1);
    EXPECT_EQ(raised[QAccessible::NameChanged], 1);
    EXPECT_EQ(spoken.last(), "ПАУЗА НАЖМИТЕ F3");
    QTest::keyClick(form.get(), Qt::Key_F3);
}

TEST_F(AccessibilityTest, EachMoveOfTheFrameShowsTheCardAndItsPlaceInBrailleUnspoken) {
    start();
    auto* announcer = control<Announcer>("Announcer");
    QStringList spoken;
    QStringList shown;
    int raised = 0;
    const Announcer::EventSink sink = [&](QAccessibleEvent& event) {
        ++raised;
        if (event.type() == QAccessible::ObjectShow) {
            QAccessibleInterface* text = event.accessibleInterface()->child(0);
            spoken << text->text(QAccessible::Name);
            QAccessibleTextInterface* braille = text->textInterface();
            ASSERT_NE(braille, nullptr);
            shown << braille->text(0, braille->characterCount());
        }
    };
    announcer->setEventSink(sink);
    control<Announcer>("BrailleFlash")->setEventSink(sink);
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_Right);
    QTest::keyClick(board(), Qt::Key_Down);
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.mid(shown.size() - 2),
              QStringList({"закрыта, столбец 2, строка 1", "закрыта, столбец 2, строка 2"}));
    EXPECT_EQ(spoken.mid(spoken.size() - 2), QStringList({"", ""})) << "the board says it";
    EXPECT_EQ(raised, 2 * static_cast<int>(shown.size()));

    // A turned card is both spoken and shown, and the message stays what was said last.
    QTest::keyClick(board(), Qt::Key_Space);
    const QString face = pictureTitle(state().CardFace[cellIndex(1, 1)]);
    EXPECT_EQ(spoken.last(), face);
    EXPECT_EQ(shown.last(), face);
    QTest::keyClick(board(), Qt::Key_Left);
    EXPECT_EQ(shown.last(), "закрыта, столбец 1, строка 2");
    EXPECT_EQ(announcer->message(), face);
    // A reader that reads the news only after the frame's flash still finds it whole.
    EXPECT_EQ(announcer->spokenText(), face);
}

// A reader that reads the focused cell again as its card turns (Orca 48) is not
// told that card a second time; the other card, the outcome and the pairs still are.
TEST(GameNarration, LeavesOutOnlyTheCardTheReaderReadsItself) {
    NullHost host;
    FixedDeal deal;
    Game game(host, deal);
    game.New1Click();
    QWidget statusArea;
    Announcer announcer(&statusArea);
    GameNarrator narrator(game, announcer);
    narrator.tell(); // the first call only takes note
    std::optional<int> readsItself;
    narrator.readsItself([&] { return readsItself; });
    // FixedDeal lays picture 1 on cells 0 and 25; cell 1 holds picture 2.
    const QString one = pictureTitle(game.state().CardFace[0]);
    const auto turn = [&](int cell) {
        game.DrawGrid1MouseUp(MouseButton::Left, CellPos{cell / Rows, cell % Rows});
        narrator.tell();
        return announcer.message();
    };

    readsItself = 0;
    const QString before = announcer.message();
    turn(0);
    EXPECT_EQ(announcer.message(), before) << "the framed card was told again";
    EXPECT_EQ(turn(25), one + ". Найдено: 1/25");
    readsItself = 25;
    game.DrawGrid1MouseUp(MouseButton::Right, std::nullopt);
    narrator.tell();
    EXPECT_EQ(announcer.message(), "Пара снята: " + one);
    readsItself.reset();
    EXPECT_EQ(turn(1), pictureTitle(game.state().CardFace[1]));
}

} // namespace

} // namespace zorvik::test
