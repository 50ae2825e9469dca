// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik {

enum class Cue { Pair, End }; // the host plays their files and applies the sound switch

// A finished single-player game, as the statistics and the record test take it.
struct FinishedGame {
    std::int32_t seconds = 0;
    std::int32_t shots = 0;
    std::int32_t score = 0;
    bool operator==(const FinishedGame&) const = default;
};

struct PlayerResult {
    std::string name;
    std::int32_t pairs = 0;
    bool operator==(const PlayerResult&) const = default;
};

// Everything the game asks of its surroundings. The main window implements it with real
// widgets; tests implement it with a recording fake. The modal requests return once the
// dialog or message they show has been closed.
class Host {
public:
    virtual ~Host() = default;

    virtual void repaintBoard() = 0;
    virtual void playCue(Cue cue) = 0;
    virtual void showEndMessage(const std::string& text) = 0;
    // Shows the player-names dialog; confirming it hands the names to Game::setPlayerNames.
    virtual void askPlayerNames() = 0;
    virtual void addFinishedGame(const FinishedGame& game) = 0;
    // Offers a record entry when the score beats a stored one.
    virtual void recordTest(const FinishedGame& game) = 0;
    // Players 1..PlayerCount in that order; the results dialog ranks them.
    virtual void showResults(const std::vector<PlayerResult>& players) = 0;
    // "Это сбросит игру. Продолжить?": true only for Yes.
    virtual bool confirmPlayerCountChange() = 0;
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
};

} // namespace zorvik
