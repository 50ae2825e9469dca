// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/game.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zorvik::test {

inline CellPos posOf(int cell) {
    return {cell / Rows, cell % Rows};
}

// The pairs still on the board, as cell indices, in the order of their first cells.
inline std::vector<std::pair<int, int>> pairsOnBoard(const GameState& state) {
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < CellCount; ++a) {
        if (!state.CardPresent[a]) {
            continue;
        }
        for (int b = a + 1; b < CellCount; ++b) {
            if (state.CardPresent[b] && state.CardFace[b] == state.CardFace[a]) {
                pairs.emplace_back(a, b);
            }
        }
    }
    return pairs;
}

inline void left(Game& game, int cell) {
    game.DrawGrid1MouseUp(MouseButton::Left, posOf(cell));
}
inline void right(Game& game) {
    game.DrawGrid1MouseUp(MouseButton::Right, std::nullopt);
}

// Two present cards with different pictures.
inline std::pair<int, int> missOnBoard(const GameState& state) {
    const auto pairs = pairsOnBoard(state);
    return {pairs.at(0).first, pairs.at(1).first};
}

inline void findPair(Game& game) {
    const auto [a, b] = pairsOnBoard(game.state()).at(0);
    left(game, a);
    left(game, b);
}

inline void miss(Game& game) {
    const auto [a, b] = missOnBoard(game.state());
    left(game, a);
    left(game, b);
    right(game);
}

// Finds pairs until `left` pairs remain, each followed by its right release.
inline void findPairsUntil(Game& game, int pairsLeft) {
    while (static_cast<int>(pairsOnBoard(game.state()).size()) > pairsLeft) {
        findPair(game);
        right(game);
    }
}

} // namespace zorvik::test
