// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/game.h"
#include "fake_host.h"
#include "play.h"

#include <gtest/gtest.h>

namespace zorvik::test {
namespace {

// Drives a dealt game through clock ticks and the pause, show-all and player-count commands, then
// checks its state, its status texts and the requests it sends to the host. The random source and
// the host are declared before the game because members are built in that order and the game is
// built from both. SetUp deals one single-player board and then empties the recorded calls, so a
// fixture test sees just its own requests. Ticks are delivered by hand, which keeps the seconds
// exact.
class ClockAndCommands : public ::testing::Test {
protected:
    SeededRandom random{31};
    RecordingHost host;
    Game game{host, random};

    void SetUp() override {
        game.setDeckResource("DECK3");
        game.New1Click();
        host.calls.clear();
    }
    const GameState& state() const { return game.state(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            game.Timer1Timer();
        }
    }
};

TEST_F(ClockAndCommands, RunningScoreUsesPairsShotsAndSeconds) {
    // Two pairs and two misses, each closed by a right release, make 4 shots.
    findPair(game);
    right(game);
    findPair(game);
    right(game);
    miss(game);
    miss(game);
    // Pairs weigh 400000 each, so the ninth tick gives 2 * 400000 / (4 shots * 9 seconds); the
    // tenth divides by 40 and comes out even.
    ticks(9);
    EXPECT_EQ(state().Score, 22222); // 800000 / 36, truncated
    ticks(1);
    EXPECT_EQ(state().Score, 20000);
    EXPECT_EQ(game.status().ScoreLabel, "Очки: 20000");
    EXPECT_EQ(game.status().TimeLabel, "Время: 10");
}

TEST_F(ClockAndCommands, WithoutShotsTheScoreStaysAtTheDealsZero) {
    findPair(game); // counted, but no shot yet
    // The pair is still up, so Shots is 0 and the ticks must leave the score alone. Counting the
    // zero product as 1, as the end of a game does, would show 400000 here.
    ticks(30);
    EXPECT_EQ(state().Score, 0);
    EXPECT_EQ(game.status().ScoreLabel, "Очки: 0");
    EXPECT_EQ(game.status().TimeLabel, "Время: 30");
}

TEST_F(ClockAndCommands, PauseInPairUpHidesTheBoardAndResumesIt) {
    const auto [a, b] = missOnBoard(state());
    left(game, a);
    left(game, b);
    game.Pause1Click();
    EXPECT_TRUE(game.pauseChecked());
    EXPECT_TRUE(game.pausePanelVisible());
    EXPECT_FALSE(game.status().ClockRunning);
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(pictureName(state(), cell), "DECK3");
    }
    ticks(5); // the stopped clock delivers no ticks
    EXPECT_EQ(state().ElapsedSeconds, 0);

    game.Pause1Click();
    EXPECT_FALSE(game.pausePanelVisible());
    EXPECT_TRUE(game.status().ClockRunning);
    // Pausing masks the pictures without clearing the face-up flags, so the open card is back
    // after the resume.
    EXPECT_EQ(pictureName(state(), a), "BMP" + std::to_string(state().CardFace[a]));
    // The pending miss survives the pause: one right release still closes it and counts its shot.
    right(game);
    EXPECT_EQ(state().Shots, 1);
    // Two picks repaint twice, pausing stops the clock before its repaint, resuming starts it
    // before its own, and the right release adds the last one.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"repaint", "repaint", "stop clock", "repaint",
                                                    "start clock", "repaint", "repaint"}));
}

TEST_F(ClockAndCommands, PausedBoardShowsBacksOnEmptyAndFaceUpCells) {
    findPair(game);
    right(game);
    const auto [a, b] = pairsOnBoard(state()).at(0);
    left(game, a);
    game.Pause1Click();
    for (int cell = 0; cell < CellCount; ++cell) {
        // The two cells whose cards are gone look like backs too, so a paused board does not show
        // which pairs were found.
        EXPECT_EQ(cellLook(state(), cell), CellLook::Back);
    }
    game.Pause1Click();
    EXPECT_EQ(cellLook(state(), a), CellLook::Face);
    EXPECT_EQ(cellLook(state(), b), CellLook::Back);
    EXPECT_EQ(std::count(state().CardPresent.begin(), state().CardPresent.end(), false), 2);
}

TEST_F(ClockAndCommands, PauseCommandIsInertWhenDisabled) {
    const auto disable = std::vector<std::pair<const char*, std::function<void()>>>{
        {"multi-player", [this] { game.One1Click(2); }},
        {"after the last pair",
         [this] {
             findPairsUntil(game, 1);
             findPair(game);
         }},
        {"after show-all", [this] { game.ShowAllCards1Click(); }},
    };
    for (const auto& [name, setUp] : disable) {
        // Leaves the two-player mode of the first case; otherwise the later cases would find pause
        // disabled for that reason. With one player already marked this call deals nothing, so the
        // new game below is still needed.
        game.One1Click(1);
        game.New1Click();
        setUp();
        EXPECT_FALSE(game.status().PauseEnabled) << name;
        const GameState before = state();
        // Drops the requests of the deal and the setup, leaving what the pause command itself
        // sends.
        host.calls.clear();
        game.Pause1Click();
        EXPECT_EQ(state(), before) << name;
        EXPECT_TRUE(host.calls.empty()) << name;
    }
}

TEST_F(ClockAndCommands, ShowAllFaceUpEverythingAndEndsPlay) {
    const auto [a, b] = missOnBoard(state());
    left(game, a);
    left(game, b);
    findPair(game); // ignored: two cards are up
    game.ShowAllCards1Click();
    EXPECT_EQ(phaseOf(state()), Phase::Opened);
    EXPECT_TRUE(state().AwaitingFirst);
    EXPECT_FALSE(state().MayReveal);
    EXPECT_FALSE(game.status().PauseEnabled);
    EXPECT_FALSE(game.status().ClockRunning);
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(cellLook(state(), cell), CellLook::Face);
    }
    // Show-all has closed the open turn, so this release does not count the pending miss as a
    // shot.
    right(game);
    EXPECT_EQ(state().Shots, 0);
}

TEST_F(ClockAndCommands, ShowAllWhilePausedKeepsBacksAndNotice) {
    game.Pause1Click();
    game.ShowAllCards1Click();
    // Show-all does not lift the pause: the backs and the panel stay until the next deal clears
    // both.
    EXPECT_TRUE(game.pausePanelVisible());
    EXPECT_EQ(pictureName(state(), 0), "DECK3");
    EXPECT_FALSE(game.status().PauseEnabled);
    game.New1Click();
    EXPECT_FALSE(game.pausePanelVisible());
    EXPECT_TRUE(game.status().PauseEnabled);
    EXPECT_EQ(phaseOf(state()), Phase::Ready);
}

TEST_F(ClockAndCommands, ShowAllAfterTheLastPairShowsOnlyEmptyCells) {
    findPairsUntil(game, 1);
    findPair(game);
    game.ShowAllCards1Click();
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(pictureName(state(), cell), "EMPTY");
    }
}

TEST_F(ClockAndCommands, PlayerCountQuestion) {
    game.One1Click(1); // already marked: no question, no deal
    EXPECT_TRUE(host.calls.empty());

    // A shot and three seconds give a refused change something to disturb.
    miss(game);
    ticks(3);
    host.answerYes = false;
    host.calls.clear();
    const GameState before = state();
    const StatusArea status = game.status();
    game.One1Click(4);
    EXPECT_EQ(host.calls, std::vector<std::string>{"question"});
    EXPECT_EQ(state(), before);
    EXPECT_EQ(game.status(), status);
    ticks(1); // the clock goes on
    EXPECT_EQ(state().ElapsedSeconds, 4);

    host.answerYes = true;
    host.calls.clear();
    game.One1Click(4);
    EXPECT_EQ(state().PlayerCount, 4);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"question", "names", "repaint"}));

    game.One1Click(1);
    EXPECT_EQ(state().PlayerCount, 1);
    EXPECT_FALSE(game.multiPanelVisible());
    // The multi-player deal kept the 4 seconds; the single-player deal is what resets them.
    EXPECT_EQ(state().ElapsedSeconds, 0);
    EXPECT_TRUE(game.status().ClockRunning);
}

TEST(CellPictures, NamesFollowTheCellsLook) {
    GameState state;
    state.DeckResource = "DECK2";
    state.CardFace[7] = 7;
    state.CardFace[8] = 47;
    // Cell 10 stays present and is not turned up, so it shows the deck's back.
    state.CardPresent.fill(true);
    state.CardFaceUp[7] = state.CardFaceUp[8] = true;
    state.CardPresent[9] = false;
    EXPECT_EQ(pictureName(state, 7), "BMP7");
    EXPECT_EQ(pictureName(state, 8), "BMP47");
    EXPECT_EQ(pictureName(state, 9), "EMPTY");
    EXPECT_EQ(pictureName(state, 10), "DECK2");
}

} // namespace
} // namespace zorvik::test
