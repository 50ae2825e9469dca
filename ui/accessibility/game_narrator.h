// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/game.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace zorvik {

class Announcer;

// What a screen reader is told after each command of the player: the card that turned, the
// turn's outcome, the pairs found, whose turn it is, a new deal and the pause. The clock's
// tick is not a command and is never told.
class GameNarrator {
public:
    GameNarrator(const Game& game, Announcer& announcer);

    // Says, as one message, what changed since the last call, then `more` if given; the first
    // call only takes note.
    void tell(const QString& more = {});
    // The next tell() is of a new deal, which may lay the same pictures again.
    void dealt() { dealt_ = true; }
    // The cell whose turned card the reader reads out by itself, if any (the focused cell, for
    // a reader that reads it again as its name changes): the news then leaves that card out.
    void readsItself(std::function<std::optional<int>()> cell) { readsItself_ = std::move(cell); }

private:
    struct Seen {
        // Per cell: -1 taken off, 0 face down, else the face number shown.
        std::array<int, CellCount> cells{};
        bool paused = false;
        bool allShown = false;
        int pairsFound = 0;
        std::array<int, MaxPlayers> playerPairs{};
        int currentPlayer = 0;
        int playerCount = 0;
    };
    Seen look() const;
    QString news(const Seen& now) const;

    const Game& game_;
    Announcer& announcer_;
    Seen told_;
    bool first_ = true;
    bool dealt_ = false;
    std::function<std::optional<int>()> readsItself_;
};

} // namespace zorvik
