// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_driver.h"
#include "ui/Names.h"
#include "ui/widgets/spc_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace zorvik::testing {
namespace {

// Checks TNamesForm, the dialog for the players' names, mostly by running it modally. askNames
// queues an action and enters exec(); the action runs inside that event loop and has to close the
// dialog, or exec() would not return. The number of players is set on the game beforehand, and the
// names are read back from the game's state. One form serves a whole test, so a second askNames
// meets the same boxes with what they held.
const QColor Grey{128, 128, 128};
const QColor Black{0, 0, 0};

QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

class NamesDialog : public ::testing::Test {
protected:
    void setPlayers(int count) { bench.game.One1Click(count); }

    // Shows the dialog as a new multi-player game does and answers it with action.
    template <class Action> void askNames(Action action) {
        // Queued before exec(), which blocks until the dialog is closed; in the other order
        // nothing would be there to answer it.
        whenModal<TNamesForm>(action);
        form.exec();
    }

    // Declared before form, which is built from bench.game.
    TestBench bench;
    TNamesForm form{bench.game, nullptr};
};

struct EnablingCase {
    int players;
    bool box3;
    bool box4;
};

// GoogleTest finds this function by argument-dependent lookup and names the case with it in
// failure messages.
void PrintTo(const EnablingCase& c, std::ostream* out) {
    *out << c.players << " players";
}

class NamesEnablingRule : public NamesDialog, public ::testing::WithParamInterface<EnablingCase> {};

TEST_P(NamesEnablingRule, EnablesTheBoxesOfThePlayersInTheGame) {
    const EnablingCase c = GetParam();
    setPlayers(4); // every box enabled before, so the rule has to switch some off
    // This showing only applies the count of 4. The next one has to apply the rule again on the
    // same form: for 2 players, boxes 3 and 4 go from enabled to disabled and their labels to
    // grey.
    askNames([](TNamesForm& shown) { shown.close(); });
    setPlayers(c.players);
    askNames([&](TNamesForm& shown) {
        EXPECT_TRUE(shown.Edits[0]->isEnabled());
        EXPECT_TRUE(shown.Edits[1]->isEnabled());
        EXPECT_EQ(textColour(shown.Labels[0]), Black);
        EXPECT_EQ(textColour(shown.Labels[1]), Black);
        EXPECT_EQ(shown.Edits[2]->isEnabled(), c.box3);
        EXPECT_EQ(textColour(shown.Labels[2]), c.box3 ? Black : Grey);
        EXPECT_EQ(shown.Edits[3]->isEnabled(), c.box4);
        EXPECT_EQ(textColour(shown.Labels[3]), c.box4 ? Black : Grey);
        shown.close();
    });
}

INSTANTIATE_TEST_SUITE_P(PlayerCounts, NamesEnablingRule,
                         ::testing::Values(EnablingCase{2, false, false},
                                           EnablingCase{3, true, false},
                                           EnablingCase{4, true, true}),
                         [](const auto& info) {
                             // Gives suffixes such as 2Players; GoogleTest accepts only letters,
                             // digits and underscores here.
                             return std::to_string(info.param.players) + "Players";
                         });

TEST_F(NamesDialog, OkCopiesAllFourBoxesEvenTheDisabledOnes) {
    setPlayers(2);
    askNames([](TNamesForm& shown) {
        EXPECT_EQ(shown.focusWidget(), shown.Edits[0]); // the first time, in box 1
        shown.Edits[0]->clear();
        typeText(shown.Edits[0], "Маша");
        QTest::mouseClick(shown.SPCButton1, Qt::LeftButton);
    });
    // With two players boxes 3 and 4 are disabled, yet their default texts arrive too; only box 1
    // was typed anew.
    const std::array<std::string, 4> expected{"Маша", "Игрок 2", "Игрок 3", "Игрок 4"};
    EXPECT_EQ(bench.game.state().PlayerNames, expected);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(NamesDialog, CloseBoxCopiesNothingButTheBoxesKeepWhatWasTyped) {
    setPlayers(2);
    // OK first copies the default names into the game, so a copy made wrongly on the later close
    // would show as a difference from `before`.
    askNames([](TNamesForm& shown) { QTest::mouseClick(shown.SPCButton1, Qt::LeftButton); });
    const auto before = bench.game.state().PlayerNames;

    askNames([](TNamesForm& shown) {
        shown.Edits[1]->clear();
        typeText(shown.Edits[1], "Петя");
        shown.close();
    });
    EXPECT_EQ(bench.game.state().PlayerNames, before);
    EXPECT_EQ(form.Edits[1]->text(), "Петя");
}

TEST_F(NamesDialog, BoxesTakeTenCharactersAndOnlyThoseWindows1251Holds) {
    QLineEdit* box = form.Edits[0];
    box->clear();
    // Thirteen letters are typed; the first ten stay and the last three are refused.
    typeText(box, "Абвгдежзийклм");
    EXPECT_EQ(box->text(), "Абвгдежзий");

    box->clear();
    // The third character has no Windows-1251 code, so its key is dropped and the two letters
    // before it stay.
    typeText(box, "Ли漢");
    EXPECT_EQ(box->text(), "Ли");
}

TEST_F(NamesDialog, LaysOutItsControlsAtTheirPlaces) {
    EXPECT_EQ(form.windowTitle(), "Игроки");
    EXPECT_EQ(form.size(), QSize(185, 149));
    for (int k = 0; k < 4; ++k) {
        const QString number = QString::number(k + 1);
        // The rows are 30 pixels apart, so the fourth box (k = 3) lies at y = 92.
        EXPECT_EQ(form.findChild<QLineEdit*>("Edit" + number)->geometry(),
                  QRect(97, 2 + 30 * k, 86, 21));
        EXPECT_EQ(form.findChild<QLabel*>("Label" + number)->text(), "Имя игрока " + number + ":");
        EXPECT_EQ(form.Edits[k]->text(), "Игрок " + number);
    }
    EXPECT_EQ(form.SPCButton1->geometry(), QRect(104, 120, 75, 25));
    EXPECT_EQ(form.SPCButton1->text(), "ОК");
}

} // namespace
} // namespace zorvik::testing
