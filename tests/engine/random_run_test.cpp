// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/game.h"
#include "fake_host.h"
#include "play.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace zorvik::test {
namespace {

// The game's invariants, checked against the state after every event.
// pairWaiting carries, from one event to the next, whether a found pair waits for its right
// release; under show-all it keeps the value it had, since the picks alone cannot tell.
void checkInvariants(const Game& game, bool& pairWaiting, const std::string& where) {
    // Adds the seed, step and event to a failure message; without it a failed check could not be
    // matched to its event.
    SCOPED_TRACE(where);
    const GameState& s = game.state();
    const Phase phase = phaseOf(s);

    std::map<int, std::vector<int>> cellsOf;
    int present = 0, faceUp = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        cellsOf[s.CardFace[cell]].push_back(cell);
        present += s.CardPresent[cell];
        // A flag counts as face up only while the card is present, so stale flags at emptied cells
        // do no harm.
        faceUp += s.CardPresent[cell] && s.CardFaceUp[cell];
    }
    ASSERT_EQ(cellsOf.size(), 25u);
    for (const auto& [face, cells] : cellsOf) {
        ASSERT_EQ(cells.size(), 2u);
        // Both cells of a picture must agree: one present and one gone would leave a card that can
        // no longer be matched.
        ASSERT_EQ(s.CardPresent[cells[0]], s.CardPresent[cells[1]]) << "pairs leave together";
    }
    // Show-all turns up more than two cards, so the limit applies to normal play.
    if (!s.AllShown) {
        ASSERT_LE(faceUp, 2);
    }

    // The picks may be left over from an earlier turn; they are compared below only while the
    // phase says two cards are up.
    const int first = cellIndex(s.FirstPick.column, s.FirstPick.row);
    const int second = cellIndex(s.SecondPick.column, s.SecondPick.row);
    if (!s.AllShown) {
        pairWaiting = phase == Phase::PairUp && s.CardFace[first] == s.CardFace[second];
    }
    // A pair is counted when its second card opens but leaves the board later. With 46 cards
    // present and a found pair still up, that is (50 - 46) / 2 + 1 = 3.
    const int counted = (CellCount - present) / 2 + (pairWaiting ? 1 : 0);

    if (s.PlayerCount == 1) {
        ASSERT_LE(s.PairsFound, PairCount);
        ASSERT_EQ(s.PairsFound, counted);
        ASSERT_EQ(game.progress(), 4 * s.PairsFound);
        // The last pair leaves the board within the pick that finds it, so 25 found pairs and an
        // empty board come together.
        ASSERT_EQ(present == 0, s.PairsFound == PairCount);
        if (present == 0) {
            // Show-all on an empty board takes precedence over the ended phase.
            ASSERT_EQ(phase, s.AllShown ? Phase::Opened : Phase::Ended);
            // Finding a pair costs a shot, so 25 pairs cannot take fewer; misses come on top.
            ASSERT_GE(s.Shots, 25);
            ASSERT_FALSE(game.status().ClockRunning);
        }
    } else {
        const int pairs = std::accumulate(s.PlayerPairs.begin(), s.PlayerPairs.end(), 0);
        ASSERT_LE(pairs, PairCount);
        ASSERT_EQ(pairs, counted);
        ASSERT_EQ(present == 0, pairs == PairCount);
        // Zero is legal for a moment: when player 1 finds a pair the number drops to 0, and the
        // right release raises it back to 1.
        ASSERT_GE(s.CurrentPlayer, 0);
        ASSERT_LE(s.CurrentPlayer, s.PlayerCount);
        // Once no pair waits and cards remain in play, the number must name a real player again.
        if (!pairWaiting && present > 0 && !s.AllShown) {
            ASSERT_GE(s.CurrentPlayer, 1);
        }
        ASSERT_FALSE(game.status().PauseEnabled);
    }
    if (s.Paused) {
        ASSERT_FALSE(game.status().ClockRunning);
        for (int cell = 0; cell < CellCount; ++cell) {
            ASSERT_EQ(cellLook(s, cell), CellLook::Back);
        }
    }
}

TEST(RandomRun, InvariantsHoldAfterEveryEvent) {
    constexpr int Seeds = 200;
    constexpr int EventsPerSeed = 1500;
    int singlePlayerEnds = 0;
    int multiPlayerEnds = 0;
    for (int seed = 0; seed < Seeds; ++seed) {
        SeededRandom random(seed);
        // Events have their own generator, so the number of draws a deal makes does not shift the
        // sequence of events.
        std::mt19937 events(seed + 1000);
        RecordingHost host;
        Game game(host, random);
        host.onAskNames = [&] { game.setPlayerNames({"А", "Б", "В", "Г"}); };
        host.onCall = [&](const std::string& call) {
            if (call == "question") {
                // The host reads its answer after this callback returns, so the choice applies to
                // the question being asked.
                host.answerYes = events() % 2 == 0;
            }
            // The statistics request marks a finished single-player game, the results request a
            // finished multi-player one.
            singlePlayerEnds += call == "statistics";
            multiPlayerEnds += call == "results";
        };
        game.setDeckResource("DECK1");
        game.New1Click();
        bool pairWaiting = false;

        for (int step = 0; step < EventsPerSeed; ++step) {
            // Out of 1000: 600 left releases, 300 right, 20 middle, 60 ticks, 10 pauses, 3
            // show-alls, 3 new games and 4 player-count changes. The commands that break off a
            // game are kept rare so that some games reach their end.
            const unsigned kind = events() % 1000;
            std::string what;
            if (kind < 600) {
                // Mostly sensible picks, so that games get finished, and some random cells.
                const GameState& s = game.state();
                int cell = static_cast<int>(events() % CellCount);
                // With one card up, two times out of three the pick is its partner; purely random
                // cells would seldom clear a board.
                if (phaseOf(s) == Phase::OneUp && events() % 3 != 0) {
                    for (int other = 0; other < CellCount; ++other) {
                        const int firstCell = cellIndex(s.FirstPick.column, s.FirstPick.row);
                        if (other != firstCell && s.CardFace[other] == s.FirstPick.face) {
                            cell = other; // the partner of the card that is up
                        }
                    }
                }
                const bool offBoard = events() % 20 == 0;
                game.DrawGrid1MouseUp(MouseButton::Left,
                                      offBoard ? std::nullopt : std::optional(posOf(cell)));
                what = "left";
            } else if (kind < 900) {
                game.DrawGrid1MouseUp(MouseButton::Right,
                                      events() % 2 ? std::nullopt
                                                   : std::optional(posOf(events() % CellCount)));
                what = "right";
            } else if (kind < 920) {
                game.DrawGrid1MouseUp(MouseButton::Middle, posOf(events() % CellCount));
                what = "middle";
            } else if (kind < 980) {
                game.Timer1Timer();
                what = "tick";
            } else if (kind < 990) {
                game.Pause1Click();
                what = "pause";
            } else if (kind < 993) {
                game.ShowAllCards1Click();
                what = "show all";
            } else if (kind < 996) {
                game.New1Click();
                what = "new game";
            } else {
                // Gives 1 to 4, which includes the current count, a choice that changes nothing.
                game.One1Click(static_cast<int>(events() % 4) + 1);
                what = "player count";
            }
            checkInvariants(game, pairWaiting,
                            "seed " + std::to_string(seed) + " step " + std::to_string(step) + " " +
                                what);
            // A failed ASSERT returns from checkInvariants alone; without this test the run would
            // go on and repeat the failure at later steps.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
    // The run does reach the end of games, of each kind, so the invariants are checked there
    // too. The seeds are fixed: these seeds end 7 single-player and 57 multi-player games.
    EXPECT_GE(singlePlayerEnds, 5);
    // Both floors lie below the counts named above, so the check asks for enough finished games
    // and not for an exact number.
    EXPECT_GE(multiPlayerEnds, 20);
}

} // namespace
} // namespace zorvik::test
