// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/game_state.h"

#include <QString>

namespace zorvik {

// What a cell shows, in the words a screen reader says: "закрыта" for a card lying face down
// (and every card while the game is paused), "пусто" where a pair left the board, and the
// picture's Russian name for a face-up card.
QString cellName(const GameState& state, int cell);

// Where a cell lies, counted from 1 as a player counts: "столбец 3, строка 2".
QString cellPlace(int column, int row);

// The Russian name of face picture 1..47; an empty text for any other number.
QString pictureTitle(int face);

} // namespace zorvik
