// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/game_state.h"

namespace zorvik {

// Derives what the board shows from the state's flags, changing nothing. The tests run in priority
// order, so AllShown outranks a blocked reveal and Ended needs every card gone. pictureName maps
// cellLook's answer to a name, the deck's for a back.
Phase phaseOf(const GameState& state) {
    if (state.AllShown) {
        return Phase::Opened;
    }
    if (!state.MayReveal) {
        return Phase::PairUp;
    }
    if (!state.AwaitingFirst) {
        return Phase::OneUp;
    }
    for (bool present : state.CardPresent) {
        if (present) {
            return Phase::Ready;
        }
    }
    return Phase::Ended;
}

CellLook cellLook(const GameState& state, int cell) {
    if (state.Paused) {
        return CellLook::Back;
    }
    // at() throws std::out_of_range for a cell outside 0..49, though a paused board returns before
    // any lookup.
    if (!state.CardPresent.at(cell)) {
        return CellLook::Empty;
    }
    return state.CardFaceUp.at(cell) ? CellLook::Face : CellLook::Back;
}

std::string pictureName(const GameState& state, int cell) {
    switch (cellLook(state, cell)) {
    case CellLook::Empty:
        return "EMPTY";
    case CellLook::Face:
        return "BMP" + std::to_string(state.CardFace.at(cell));
    case CellLook::Back:
        break;
    }
    return state.DeckResource;
}

} // namespace zorvik
