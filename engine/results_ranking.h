// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The order of the results of a multi-player game: by pairs found, ties in player order.

#include "engine/host.h"

#include <vector>

namespace zorvik {

// Puts one player above the first entry with strictly fewer pairs, else at the bottom. Adding
// the players in the order 1, 2, 3, 4 therefore keeps that order among equal counts.
void insertResult(std::vector<PlayerResult>& ranking, PlayerResult player);

// The players of a game, given in player order, as the results list shows them.
std::vector<PlayerResult> rankResults(const std::vector<PlayerResult>& players);

} // namespace zorvik
