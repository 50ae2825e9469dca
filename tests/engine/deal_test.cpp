// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/game.h"
#include "fake_host.h"
#include "play.h"

#include <gtest/gtest.h>

#include <map>

namespace zorvik::test {
namespace {

// Checks how cells and points are addressed and what a new deal does to the board, the counters,
// the labels and the host. Cells are numbered down each column first, five to a column, so column
// 3, row 2 is 3 * 5 + 2 = 17. The deal is pinned once with scripted numbers, which fix the order
// and range of its draws, and then with seeded generators for the rules that hold on other boards
// too. The remaining tests deal over a game in progress, because leftovers from the previous game
// show up only there.
TEST(CellAddressing, IsColumnMajor) {
    EXPECT_EQ(cellIndex(3, 2), 17);
    EXPECT_EQ(cellIndex(0, 4), 4);
    EXPECT_EQ(cellIndex(9, 4), 49);
}

TEST(CellAddressing, PointsMapToCellsInsideTheGridOnly) {
    struct Case {
        int x, y;
        std::optional<CellPos> cell;
    };
    // Cells are 54 units wide and high, so x = 53 is still column 0 and 54 is column 1; (200, 120)
    // gives 200 / 54 = 3 and 120 / 54 = 2. The grid ends before 540 and 270. The negative points
    // matter because -1 / 54 truncates to 0 and would pass for the first column or row.
    const Case cases[] = {
        {0, 0, CellPos{0, 0}},      {53, 53, CellPos{0, 0}},   {54, 0, CellPos{1, 0}},
        {539, 269, CellPos{9, 4}},  {200, 120, CellPos{3, 2}}, {540, 10, std::nullopt},
        {10, 270, std::nullopt},    {-1, 10, std::nullopt},    {10, -1, std::nullopt},
        {1000, 1000, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
    }
}

// Candidates 2, 1, 4, 6, ..., 18, then 4, 6 and 1 rejected, 20, ..., 46, then 1 rejected, 3.
const std::vector<int> PictureDraws = {1,  0,  3,  5,  7,  9,  11, 13, 15, 17, 3,  5,  0, 19, 21,
                                       23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 0, 2};
// k * 7 mod n for the pool sizes 50, 49, ..., 1; the last is always 0.
const std::vector<int> ShuffleDraws = {
    7, 14, 21, 28, 35, 42, 5,  13, 21, 29, 37, 6, 15, 24, 33, 7, 17, 27, 5, 16, 27, 9, 21, 6, 19,
    7, 21, 12, 5,  0,  17, 15, 15, 0,  5,  12, 7, 6,  9,  5,  7, 6,  5,  0, 3,  2,  1, 0,  1, 0};
// The pool holds the 25 accepted pictures in drawing order and then the same 25 again. Draw 7
// takes entry 7, picture 14, for cell 0; the gap closes, so draw 14 takes what was entry 15,
// picture 30, for cell 1.
const std::array<int, CellCount> ExpectedBoard = {
    14, 30, 46, 12, 28, 44, 10, 32, 1,  22, 42, 16, 40, 16, 40, 20, 2,
    32, 12, 4,  38, 28, 24, 22, 20, 26, 36, 3,  18, 2,  34, 26, 30, 1,
    36, 18, 44, 42, 14, 38, 10, 8,  6,  4,  34, 24, 8,  6,  3,  46};

TEST(Deal, ScriptedNumbersGiveTheKnownBoard) {
    std::vector<int> script = PictureDraws;
    // The deal chooses all its pictures before it shuffles, so the 29 picture draws must come
    // first in the script.
    script.insert(script.end(), ShuffleDraws.begin(), ShuffleDraws.end());
    ScriptedRandom random(script);
    RecordingHost host;
    Game game(host, random);
    game.New1Click();

    // A leftover number would mean the deal drew fewer than the 79 it is expected to use.
    EXPECT_TRUE(random.exhausted());
    std::vector<int> expectedRanges(PictureDraws.size(), PictureCount);
    // The pool shrinks by one entry per cell, so the ranges run from 50 down to 1; the final draw
    // has no choice left but is still made.
    for (int n = CellCount; n >= 1; --n) {
        expectedRanges.push_back(n);
    }
    EXPECT_EQ(random.ranges, expectedRanges);
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(game.state().CardFace[cell], ExpectedBoard[cell]) << "cell " << cell;
    }
}

TEST(Deal, EveryDealLaysTwentyFiveDistinctPicturesTwiceFaceDown) {
    SeededRandom random(7);
    RecordingHost host;
    Game game(host, random);
    // The same game is dealt again and again, so a flag or picture surviving from an earlier round
    // would be caught.
    for (int round = 0; round < 200; ++round) {
        game.New1Click();
        std::map<int, int> count;
        for (int cell = 0; cell < CellCount; ++cell) {
            const int face = game.state().CardFace[cell];
            ASSERT_GE(face, 1);
            ASSERT_LE(face, PictureCount);
            ++count[face];
            ASSERT_TRUE(game.state().CardPresent[cell]);
            ASSERT_FALSE(game.state().CardFaceUp[cell]);
        }
        // With 50 cells, 25 different pictures at two cells apiece leave no room for a third copy
        // or a single card.
        ASSERT_EQ(count.size(), 25u);
        for (const auto& [face, n] : count) {
            ASSERT_EQ(n, 2) << "picture " << face;
        }
    }
}

TEST(Deal, SinglePlayerDealResetsCountersTextsAndStartsTheClock) {
    SeededRandom random(1);
    RecordingHost host;
    Game game(host, random);
    game.New1Click();
    // A second, a shot and a pause are left behind for the next deal to clear.
    game.Timer1Timer();
    miss(game);
    game.Pause1Click();
    host.calls.clear();

    game.New1Click();
    const auto& s = game.state();
    EXPECT_EQ(s.ElapsedSeconds, 0);
    EXPECT_EQ(s.Shots, 0);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.PairsFound, 0);
    EXPECT_FALSE(s.Paused);
    EXPECT_FALSE(game.pausePanelVisible());
    EXPECT_FALSE(game.pauseChecked());
    EXPECT_EQ(phaseOf(s), Phase::Ready);
    const auto& st = game.status();
    EXPECT_EQ(st.TimeLabel, "Время: 0");
    // A deal writes this label with a colon, while a finished turn during play writes it without
    // one.
    EXPECT_EQ(st.ShotsLabel, "Выстрелов: 0");
    EXPECT_EQ(st.ScoreLabel, "Очки: 0");
    EXPECT_EQ(st.ImaginesLabel, "Найдено: 0/25");
    EXPECT_EQ(game.progress(), 0);
    EXPECT_TRUE(st.PauseEnabled);
    EXPECT_TRUE(st.ClockRunning);
    // One repaint, before the pictures are laid out.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"start clock", "repaint"}));
}

TEST(Deal, MultiPlayerDealAsksNamesEveryTimeAndLabelsAbsentPlayers) {
    struct Case {
        int players;
        std::array<std::string, 4> labels;
    };
    const Case cases[] = {
        {2, {"Аня: 0", "Боря: 0", "НЕТ", "НЕТ"}},
        {3, {"Аня: 0", "Боря: 0", "Вера: 0", "НЕТ"}},
        {4, {"Аня: 0", "Боря: 0", "Вера: 0", "Гоша: 0"}},
    };
    for (const auto& c : cases) {
        SeededRandom random(2);
        RecordingHost host;
        Game game(host, random);
        // Must be set before the player count changes, because that deal asks for the names and
        // labels the players at once.
        host.onAskNames = [&] { game.setPlayerNames({"Аня", "Боря", "Вера", "Гоша"}); };
        game.New1Click();
        game.One1Click(c.players);
        EXPECT_EQ(game.status().PlayerLabel, c.labels) << c.players;
        EXPECT_EQ(game.status().PlayerLabelColour,
                  (std::array{LabelColour::Yellow, LabelColour::ButtonFace, LabelColour::ButtonFace,
                              LabelColour::ButtonFace}));
        EXPECT_EQ(game.state().CurrentPlayer, 1);
        EXPECT_FALSE(game.status().PauseEnabled);
        EXPECT_TRUE(game.multiPanelVisible());

        host.calls.clear();
        // The player count is unchanged, so no question is asked, but the names are requested
        // again.
        game.New1Click();
        EXPECT_EQ(host.calls, (std::vector<std::string>{"names", "repaint"}));
    }
}

TEST(Deal, EachModeLeavesTheOtherModesCountersAlone) {
    SeededRandom random(3);
    RecordingHost host;
    Game game(host, random);
    game.New1Click();
    for (int i = 0; i < 5; ++i) {
        game.Timer1Timer();
    }
    findPair(game);
    right(game);
    miss(game);
    // A copy, since the game's own state moves on with the next deal.
    const GameState single = game.state();

    game.One1Click(3);
    EXPECT_EQ(game.state().ElapsedSeconds, single.ElapsedSeconds);
    EXPECT_EQ(game.state().Shots, single.Shots);
    EXPECT_EQ(game.state().Score, single.Score);
    EXPECT_EQ(game.state().PairsFound, single.PairsFound);
    EXPECT_EQ(game.status().TimeLabel, "Время: 5");
    EXPECT_TRUE(game.status().ClockRunning); // the multi-player deal leaves the clock running

    // Player 1 scores a pair and then misses, so the multi-player fields hold more than their
    // starting values when the single-player deal comes.
    findPair(game);
    right(game);
    miss(game);
    const GameState multi = game.state();
    game.One1Click(1);
    EXPECT_EQ(game.state().CurrentPlayer, multi.CurrentPlayer);
    EXPECT_EQ(game.state().PlayerPairs, multi.PlayerPairs);
    EXPECT_FALSE(game.multiPanelVisible());
}

TEST(Deal, NewGameInPairUpTurnsTheCardsDownWithoutAShot) {
    SeededRandom random(4);
    RecordingHost host;
    Game game(host, random);
    game.New1Click();
    const auto [a, b] = missOnBoard(game.state());
    left(game, a);
    left(game, b);
    game.New1Click();
    // The miss was waiting for its right release; the deal discards it, and no shot from the old
    // game leaks into the new one.
    EXPECT_EQ(game.state().Shots, 0);
    EXPECT_EQ(phaseOf(game.state()), Phase::Ready);
    for (bool up : game.state().CardFaceUp) {
        EXPECT_FALSE(up);
    }
}

} // namespace
} // namespace zorvik::test
