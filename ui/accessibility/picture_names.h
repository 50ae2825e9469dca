#pragma once

#include "engine/game_state.h"

#include <QString>

namespace zorvik {

// What a cell shows, in the words a screen reader says: "закрыта" for a card lying face down
// (and every card while the game is paused), "пусто" where a pair left the board, and the
// picture's Russian name for a face-up card.
QString cellName(const GameState& state, int cell);

// The Russian name of face picture 1..47; an empty text for any other number.
QString pictureTitle(int face);

} // namespace zorvik
