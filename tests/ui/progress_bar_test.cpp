// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every pair found moves the pairs bars on screen, in proportion to the pairs.
#include "main_window_fixture.h"

#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace zorvik::test {
namespace {

// The bar as the window shows it now: read back from the screen, so a repaint the bar skipped
// shows as a stale fill (a grab of the widget would paint it afresh).
QImage onScreen(QWidget* bar) {
    QCoreApplication::processEvents();
    const QPoint at = bar->mapTo(bar->window(), QPoint(0, 0));
    return bar->screen()
        ->grabWindow(bar->window()->winId(), at.x(), at.y(), bar->width(), bar->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The columns of the bar's middle row that differ from the empty bar.
int filledWidth(const QImage& shown, const QImage& empty) {
    const int row = shown.height() / 2;
    int filled = 0;
    for (int x = 0; x < shown.width(); ++x) {
        filled += shown.pixel(x, row) != empty.pixel(x, row);
    }
    return filled;
}

void answerYes(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == "Да") {
                button->click();
            }
        }
    }
}

class PairsBarTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

// Players 1 to 4 use their own bars; 0 is the single-player game's ProgBar.
TEST_P(PairsBarTest, EveryPairAdvancesTheBarInProportion) {
    const int players = GetParam();
    start();
    ModalAnswerer answerer;
    answerer.answer = answerYes; // the player-count question; the names dialog just closes
    if (players > 1) {
        action(players == 2 ? "Two1" : "Four1")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return state().PlayerCount == players; }));
    }
    auto* bar = control<QProgressBar>(players > 1 ? "ProgBar1" : "ProgBar");
    ASSERT_TRUE(bar->isVisible());
    const QImage empty = onScreen(bar);
    int before = 0;
    for (int pair = 1; pair <= 25; ++pair) {
        const auto [a, b] = pairs().at(0);
        click(a);
        click(b); // a pair keeps the turn, so player 1 finds them all
        if (pair < 25) {
            rightClick();
        }
        const int filled = filledWidth(onScreen(bar), empty);
        const int expected = (bar->width() * pair + 12) / 25;
        EXPECT_GT(filled, before) << "pair " << pair;
        EXPECT_NEAR(filled, expected, 2) << "pair " << pair;
        before = filled;
    }
}

INSTANTIATE_TEST_SUITE_P(SingleAndPlayers, PairsBarTest, ::testing::Values(1, 2));

} // namespace
} // namespace zorvik::test
