// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ranking of a multi-player game's results: by pairs, ties in player order.
#include "engine/results_ranking.h"

#include <gtest/gtest.h>

namespace zorvik::test {
namespace {

// Checks that results are ranked by falling number of pairs while equal players keep their given
// order. The first test ranks whole lists with rankResults, the second builds one entry by entry
// with insertResult.
TEST(ResultsRanking, ListsPlayersByPairsKeepingPlayerOrderOnTies) {
    struct Case {
        std::vector<std::int32_t> pairs; // players 1, 2, ... in player order
        std::vector<PlayerResult> expected;
    };
    const Case cases[] = {
        {{13, 12}, {{"P1", 13}, {"P2", 12}}},
        {{12, 13}, {{"P2", 13}, {"P1", 12}}},
        {{10, 5, 10}, {{"P1", 10}, {"P3", 10}, {"P2", 5}}},
        {{0, 0, 0, 25}, {{"P4", 25}, {"P1", 0}, {"P2", 0}, {"P3", 0}}},
        {{9, 10}, {{"P2", 10}, {"P1", 9}}},
        {{6, 7, 6, 6}, {{"P2", 7}, {"P1", 6}, {"P3", 6}, {"P4", 6}}},
    };
    for (const Case& c : cases) {
        std::vector<PlayerResult> players;
        for (std::size_t k = 0; k < c.pairs.size(); ++k) {
            // The name records the player's place in the input, so a swap between tied players
            // shows up in the comparison.
            players.push_back({"P" + std::to_string(k + 1), c.pairs[k]});
        }
        EXPECT_EQ(rankResults(players), c.expected) << c.pairs.size() << " players";
    }
}

TEST(ResultsRanking, AnEntryGoesAboveTheFirstStrictlySmallerOneElseAtTheBottom) {
    std::vector<PlayerResult> ranking{{"A", 9}, {"B", 5}, {"C", 5}};
    // Nothing is smaller than 5, so D goes below B and C, which tie with it. E then stops above B,
    // the first entry under 6, and F finds none below 0.
    insertResult(ranking, {"D", 5});
    insertResult(ranking, {"E", 6});
    insertResult(ranking, {"F", 0});
    EXPECT_EQ(ranking, (std::vector<PlayerResult>{
                           {"A", 9}, {"E", 6}, {"B", 5}, {"C", 5}, {"D", 5}, {"F", 0}}));
}

} // namespace
} // namespace zorvik::test
