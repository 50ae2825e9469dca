// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/game_state.h"
#include "engine/host.h"
#include "engine/random_source.h"

#include <array>
#include <optional>
#include <string>

namespace zorvik {

enum class MouseButton { Left, Right, Middle };
enum class LabelColour { ButtonFace, Yellow };

inline constexpr const char* PauseNotice = "ПАУЗА     НАЖМИТЕ F3";

// The status controls' values, which the rules set and the window shows.
struct StatusArea {
    std::string TimeLabel;
    std::string ShotsLabel;
    std::string ScoreLabel;
    std::string ImaginesLabel;
    std::array<std::string, MaxPlayers> PlayerLabel{"Игрок 1: 0", "Игрок 2: 0", "Игрок 3: 0",
                                                    "Игрок 4: 0"};
    std::array<LabelColour, MaxPlayers> PlayerLabelColour{};
    bool PauseEnabled = true; // the menu's pause command, and with it F3
    bool ClockRunning = true; // the one-second clock runs from the window's creation
    bool operator==(const StatusArea&) const = default;
};

// The cell under a point of the board, if any: column x div 54, row y div 54 inside 540 x 270.
inline constexpr int CellPixels = 54;
std::optional<CellPos> cellAt(int x, int y);

// The game in progress and its rules. Each operation is named after the window's handler that
// runs it, and ends by asking the host to repaint the board.
class Game {
public:
    Game(Host& host, RandomSource& random);

    const GameState& state() const { return state_; }
    const StatusArea& status() const { return status_; }

    void New1Click();
    void DrawGrid1MouseUp(MouseButton button, std::optional<CellPos> cell);
    void Timer1Timer();
    void Pause1Click();
    void ShowAllCards1Click();
    void One1Click(int playerCount);

    // The two fields written from outside the rules.
    void setPlayerNames(const std::array<std::string, MaxPlayers>& names);
    void setDeckResource(const std::string& resource);

    // Shown by the window; each follows from the state.
    bool pauseChecked() const { return state_.Paused; }
    bool pausePanelVisible() const { return state_.Paused; }
    bool multiPanelVisible() const { return state_.PlayerCount > 1; }
    int progress() const { return state_.PairsFound * 4; }
    int playerProgress(int player) const { return state_.PlayerPairs.at(player - 1) * 4; }

private:
    void dealSinglePlayer();
    void dealMultiPlayer();
    void layOutNewBoard();
    void revealCard(CellPos cell);
    void pairFoundSinglePlayer();
    void pairFoundMultiPlayer();
    void endTurn();
    void takeOffPicks();
    void startClock();
    void stopClock();
    void markCurrentPlayer();
    void setPlayerLabel(int player);

    Host& host_;
    RandomSource& random_;
    GameState state_;
    StatusArea status_;
};

} // namespace zorvik
