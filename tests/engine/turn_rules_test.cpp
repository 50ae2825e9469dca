// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/game.h"
#include "fake_host.h"
#include "play.h"

#include <gtest/gtest.h>

namespace zorvik::test {
namespace {

// Plays turns through mouse releases and checks the rules from the first pick to the end of a
// game. A left release opens a card, the second one decides between pair and miss, and a right
// release closes the turn, takes a found pair off and counts the shot; the last pair ends the game
// without waiting for it. The first fixture covers the single-player game, with its shots, clock
// and score, and the second the passing of turns among two to four players. Both play through the
// helpers, which read the board to find a pair or a miss, so the tests do not depend on where the
// seed puts the cards.
class TurnRules : public ::testing::Test {
protected:
    SeededRandom random{11};
    RecordingHost host;
    Game game{host, random};

    void SetUp() override {
        game.setDeckResource("DECK1");
        game.New1Click();
        host.calls.clear();
    }
    const GameState& state() const { return game.state(); }
};

TEST_F(TurnRules, LeftReleaseOnTheFirstPickAgainChangesNothing) {
    const auto [a, b] = missOnBoard(state());
    left(game, a);
    const GameState oneUp = state();
    // The same cell again is not a second pick; otherwise the card would match itself and count as
    // a pair.
    left(game, a);
    EXPECT_EQ(state(), oneUp);
    EXPECT_EQ(phaseOf(state()), Phase::OneUp);
    left(game, b);
    EXPECT_EQ(phaseOf(state()), Phase::PairUp);
    // Two open cards are not a shot yet; the right release is what counts it.
    EXPECT_EQ(state().Shots, 0);
}

TEST_F(TurnRules, RightReleaseAfterMissTurnsBothDownAndCountsAShotWithoutColon) {
    const auto [a, b] = missOnBoard(state());
    left(game, a);
    left(game, b);
    EXPECT_TRUE(state().CardFaceUp[a]);
    EXPECT_TRUE(state().CardFaceUp[b]);
    right(game);
    EXPECT_FALSE(state().CardFaceUp[a]);
    EXPECT_FALSE(state().CardFaceUp[b]);
    EXPECT_TRUE(state().CardPresent[a]);
    EXPECT_EQ(state().Shots, 1);
    EXPECT_EQ(game.status().ShotsLabel, "Выстрелов 1");
    EXPECT_EQ(phaseOf(state()), Phase::Ready);
}

TEST_F(TurnRules, FoundPairStaysUpUntilTheRightReleaseAnywhere) {
    const auto [a, b] = pairsOnBoard(state()).at(0);
    left(game, a);
    left(game, b);
    // The pair is counted at the second left release, while both cards are still present.
    EXPECT_EQ(state().PairsFound, 1);
    EXPECT_EQ(game.status().ImaginesLabel, "Найдено: 1/25");
    EXPECT_EQ(game.progress(), 4);
    EXPECT_TRUE(state().CardPresent[a]);
    // The first pick just repaints; the second plays the cue before its repaint.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"repaint", "cue Pair", "repaint"}));

    // A release on the pair's own cell: any right release reaching the board counts.
    game.DrawGrid1MouseUp(MouseButton::Right, posOf(a));
    EXPECT_FALSE(state().CardPresent[a]);
    EXPECT_FALSE(state().CardPresent[b]);
    EXPECT_EQ(state().Shots, 1);

    // Now a right release on the empty cell ends another turn just the same.
    findPair(game);
    game.DrawGrid1MouseUp(MouseButton::Right, posOf(a));
    EXPECT_EQ(state().Shots, 2);
    EXPECT_EQ(pairsOnBoard(state()).size(), 23u);
}

TEST_F(TurnRules, IgnoredReleasesChangeNothingButRepaint) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        MouseButton button;
        // A function rather than a value: the board is dealt and set up anew for each case, so the
        // cell can be chosen only after that.
        std::function<std::optional<CellPos>()> cell;
    };
    const auto anyCell = [this] { return std::optional(posOf(missOnBoard(state()).first)); };
    const auto otherCell = [this] { return std::optional(posOf(missOnBoard(state()).second)); };
    const auto noCell = [] { return std::optional<CellPos>(); };
    const auto openOne = [this] { left(game, missOnBoard(state()).first); };
    const auto openTwo = [this] {
        const auto [a, b] = missOnBoard(state());
        left(game, a);
        left(game, b);
    };
    const auto takeOffOne = [this] {
        findPair(game);
        right(game);
    };
    const auto emptyCell = [this] {
        for (int cell = 0; cell < CellCount; ++cell) {
            if (!state().CardPresent[cell]) {
                return std::optional(posOf(cell));
            }
        }
        return std::optional<CellPos>();
    };
    const Case cases[] = {
        {"right in Ready", [] {}, MouseButton::Right, anyCell},
        {"middle in Ready", [] {}, MouseButton::Middle, anyCell},
        {"left off the board", [] {}, MouseButton::Left, noCell},
        {"right in OneUp", openOne, MouseButton::Right, otherCell},
        {"middle in PairUp", openTwo, MouseButton::Middle, anyCell},
        {"left in PairUp", openTwo, MouseButton::Left,
         [this] {
             // Looks for a card still face down, since a third card is what must not open while
             // two are up.
             for (int cell = 0; cell < CellCount; ++cell) {
                 if (!state().CardFaceUp[cell]) {
                     return std::optional(posOf(cell));
                 }
             }
             return std::optional<CellPos>();
         }},
        {"left on an empty cell", takeOffOne, MouseButton::Left, emptyCell},
        {"left in Opened", [this] { game.ShowAllCards1Click(); }, MouseButton::Left, anyCell},
        {"right in Opened from PairUp",
         [&] {
             // A miss is pending when show-all comes; the right release must neither close it nor
             // count a shot.
             openTwo();
             game.ShowAllCards1Click();
         },
         MouseButton::Right, noCell},
    };
    for (const auto& c : cases) {
        // Deals again so that open cards or show-all from the previous case do not carry over.
        game.New1Click();
        c.setUp();
        const GameState before = state();
        const auto cell = c.cell();
        // Comes after the setup, whose own releases have already asked for repaints.
        host.calls.clear();
        game.DrawGrid1MouseUp(c.button, cell);
        EXPECT_EQ(state(), before) << c.name;
        // An ignored release still repaints exactly once, in contrast to one made during a pause.
        EXPECT_EQ(host.calls, std::vector<std::string>{"repaint"}) << c.name;
    }
}

TEST_F(TurnRules, ReleasesWhilePausedAreIgnoredWithoutRepaint) {
    const auto [a, b] = missOnBoard(state());
    left(game, a);
    game.Pause1Click();
    const GameState before = state();
    host.calls.clear();
    // With one card open, the left release on b would normally complete a turn, so an unchanged
    // state shows that the pause blocks it.
    for (auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        game.DrawGrid1MouseUp(button, posOf(b));
        game.DrawGrid1MouseUp(button, std::nullopt);
    }
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(host.calls.empty());
}

// Plays a single-player game to its end with the given seconds and misses.
void playToTheEnd(Game& game, int seconds, int misses) {
    // The ticks come first, because the clock stops with the last pair and later ones would not
    // count.
    for (int i = 0; i < seconds; ++i) {
        game.Timer1Timer();
    }
    for (int i = 0; i < misses; ++i) {
        miss(game);
    }
    // Leaves one pair, whose second card ends the game by itself; no right release follows it.
    findPairsUntil(game, 1);
    findPair(game);
}

TEST_F(TurnRules, FinalScoreIsTruncatedQuotient) {
    struct Case {
        int seconds, misses, shots, score;
        const char* scoreLabel;
        const char* shotsLabel;
    };
    // 25 shots at the least: 24 right releases and the last pair's own shot.
    // A game finished before the first tick: the product of 0 seconds counts as 1.
    const Case cases[] = {{100, 0, 25, 4000, "Очки: 4000", "Выстрелов: 25"},
                          {40, 7, 32, 7812, "Очки: 7812", "Выстрелов: 32"},
                          {0, 0, 25, 10000000, "Очки: 10000000", "Выстрелов: 25"}};
    for (const auto& c : cases) {
        game.New1Click();
        playToTheEnd(game, c.seconds, c.misses);
        // For 40 seconds and 7 misses the shots are 25 + 7 = 32, and 25 * 400000 / (40 * 32) =
        // 7812.5, which is cut to 7812.
        EXPECT_EQ(state().Shots, c.shots);
        EXPECT_EQ(state().Score, c.score) << c.seconds << " s";
        EXPECT_EQ(game.status().ScoreLabel, c.scoreLabel);
        // At the end of a game the label has its colon again, unlike after a turn in mid-game.
        EXPECT_EQ(game.status().ShotsLabel, c.shotsLabel);
    }
}

TEST_F(TurnRules, LastPairEndsTheSinglePlayerGameInOrder) {
    for (int i = 0; i < 100; ++i) {
        game.Timer1Timer();
    }
    findPairsUntil(game, 1);
    const auto [a, b] = pairsOnBoard(state()).at(0);
    // Opened before the callback is installed, so what is recorded belongs to the final pick
    // alone.
    left(game, a);

    std::vector<std::string> seen;
    host.calls.clear();
    host.onCall = [&](const std::string& call) {
        // What the game shows at the moment of each request.
        seen.push_back(call + " | pause " + (game.status().PauseEnabled ? "on" : "off") +
                       ", clock " + (game.status().ClockRunning ? "runs" : "stopped") + ", score " +
                       std::to_string(state().Score) + ", pair " +
                       (state().CardPresent[a] ? "on board" : "off"));
    };
    left(game, b);

    // The order is visible to the player and the host: pause goes off before the cue, the clock
    // stops after it, the score is worked out before the message, and the pair leaves the board
    // between the statistics and the record test. The score is 0 until then because all 100 ticks
    // came before the first shot.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "cue End | pause off, clock runs, score 0, pair on board",
                        "stop clock | pause off, clock stopped, score 0, pair on board",
                        "message Конец игры!\rОчки: 4000 | pause off, clock stopped, score "
                        "4000, pair on board",
                        "statistics | pause off, clock stopped, score 4000, pair on board",
                        "record test | pause off, clock stopped, score 4000, pair off",
                        "repaint | pause off, clock stopped, score 4000, pair off",
                    }));
    EXPECT_EQ(host.finishedGames, (std::vector{FinishedGame{100, 25, 4000}}));
    EXPECT_EQ(phaseOf(state()), Phase::Ended);
    EXPECT_EQ(game.status().ImaginesLabel, "Найдено: 25/25");
    EXPECT_EQ(game.progress(), 100);

    // Detaches the callback, so the releases below add nothing to the list.
    host.onCall = nullptr;
    const GameState ended = state();
    right(game);
    left(game, a);
    game.Pause1Click();
    // An ended game ignores right and left releases and the pause command alike.
    EXPECT_EQ(state(), ended);
}

// The test parameter is the number of players. SetUp first deals a single-player game and then
// switches; the host answers yes by default, so the switch goes through.
class MultiPlayer : public ::testing::TestWithParam<int> {
protected:
    SeededRandom random{21};
    RecordingHost host;
    Game game{host, random};

    void SetUp() override {
        // Installed before the switch, since the multi-player deal asks for the names.
        host.onAskNames = [this] { game.setPlayerNames({"P1", "P2", "P3", "P4"}); };
        game.New1Click();
        game.One1Click(GetParam());
    }
    // Returns the player number of the yellow label, counted from 1, or 0 if there is none, and
    // fails the test if two are yellow.
    int yellowLabel() const {
        const auto& colours = game.status().PlayerLabelColour;
        int yellow = 0;
        for (int k = 0; k < MaxPlayers; ++k) {
            if (colours[k] == LabelColour::Yellow) {
                EXPECT_EQ(yellow, 0) << "two yellow labels";
                yellow = k + 1;
            }
        }
        return yellow;
    }
};

TEST_P(MultiPlayer, MissPassesTheTurnInOrderAndPairKeepsIt) {
    const int players = GetParam();
    // Two full rounds, so the step from the last player back to player 1 is checked as well.
    for (int turn = 0; turn < 2 * players; ++turn) {
        // With 3 players, turn 4 gives 4 % 3 + 1 = 2.
        const int expected = turn % players + 1;
        EXPECT_EQ(game.state().CurrentPlayer, expected);
        EXPECT_EQ(yellowLabel(), expected);

        findPair(game); // the finder plays again
        // The number is lowered in advance because the right release raises it by one; for player
        // 1 it stands at 0 in between.
        EXPECT_EQ(game.state().CurrentPlayer, expected - 1);
        EXPECT_EQ(yellowLabel(), expected); // until the right release the label stays
        right(game);
        EXPECT_EQ(game.state().CurrentPlayer, expected);
        EXPECT_EQ(yellowLabel(), expected);
        // The miss below needs two different pictures on the board, and its helper takes them from
        // the first two pairs.
        if (pairsOnBoard(game.state()).size() < 3) {
            break;
        }
        miss(game);
    }
    EXPECT_EQ(game.state().Shots, 0); // shots belong to the single-player game
}

TEST_P(MultiPlayer, LastPairShowsResultsForThePlayersInOrder) {
    const int players = GetParam();
    findPair(game);
    right(game);
    miss(game); // player 2 now
    findPair(game);
    right(game);
    // Player 2 keeps the turn with every pair: 1 above, 22 in this loop and the last one make 24.
    findPairsUntil(game, 1);
    const auto [a, b] = pairsOnBoard(game.state()).at(0);
    left(game, a);
    // The first card of the last pair has already asked for its repaint, which is dropped here.
    host.calls.clear();
    std::vector<std::string> seen;
    host.onCall = [&](const std::string& call) {
        seen.push_back(call + (game.state().CardPresent[a] ? " on board" : " off"));
    };
    left(game, b);
    // The results are requested while the pair is still on the board, and the statistics, record
    // test and clock are not involved.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"cue End on board", "results on board", "repaint off"}));
    // Absent players are left out, and the list keeps player order although P2 has more pairs than
    // P1.
    ASSERT_EQ(static_cast<int>(host.results.size()), players);
    EXPECT_EQ(host.results[0], (PlayerResult{"P1", 1}));
    EXPECT_EQ(host.results[1], (PlayerResult{"P2", 24}));
    for (int k = 2; k < players; ++k) {
        EXPECT_EQ(host.results[k], (PlayerResult{"P" + std::to_string(k + 1), 0}));
    }
    EXPECT_EQ(game.state().CurrentPlayer, 1); // the finder's number minus one
    EXPECT_EQ(phaseOf(game.state()), Phase::Ended);
    EXPECT_EQ(game.status().PlayerLabel[1], "P2: 24");
    // Progress is 4 per pair, 24 * 4 = 96; this call counts players from 1, while the label array
    // above counts from 0.
    EXPECT_EQ(game.playerProgress(2), 96);
}

// Runs both tests for each multi-player size; with one player the single-player rules apply.
INSTANTIATE_TEST_SUITE_P(TwoToFour, MultiPlayer, ::testing::Values(2, 3, 4));

} // namespace
} // namespace zorvik::test
