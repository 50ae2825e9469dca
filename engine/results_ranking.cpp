// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/results_ranking.h"

#include <algorithm>

namespace zorvik {

// Builds the ranking by insertion: rankResults feeds players one by one into a list that
// insertResult keeps in descending order of pairs. Players 1 to 3 with 5, 8 and 5 pairs come out
// as 2, 1, 3.
void insertResult(std::vector<PlayerResult>& ranking, PlayerResult player) {
    const auto position =
        std::find_if(ranking.begin(), ranking.end(),
                     [&](const PlayerResult& entry) { return entry.pairs < player.pairs; });
    ranking.insert(position, std::move(player));
}

std::vector<PlayerResult> rankResults(const std::vector<PlayerResult>& players) {
    std::vector<PlayerResult> ranking;
    ranking.reserve(players.size());
    for (const PlayerResult& player : players) {
        insertResult(ranking, player);
    }
    return ranking;
}

} // namespace zorvik
