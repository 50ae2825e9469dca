// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/game.h"

#include <algorithm>
#include <numeric>

namespace zorvik {

namespace {

constexpr std::int32_t FinalScoreNumerator = 10000000; // 25 pairs x 400000
constexpr std::int32_t ScorePerPair = 400000;

std::string number(std::int32_t value) {
    return std::to_string(value);
}

} // namespace

std::optional<CellPos> cellAt(int x, int y) {
    if (x < 0 || y < 0 || x >= Columns * CellPixels || y >= Rows * CellPixels) {
        return std::nullopt;
    }
    return CellPos{x / CellPixels, y / CellPixels};
}

Game::Game(Host& host, RandomSource& random) : host_(host), random_(random) {
    state_.PlayerCount = 1;
}

void Game::setPlayerNames(const std::array<std::string, MaxPlayers>& names) {
    state_.PlayerNames = names;
}

void Game::setDeckResource(const std::string& resource) {
    state_.DeckResource = resource;
}

// ---- The deal ------------------------------------------------------------------------------

void Game::New1Click() {
    if (state_.PlayerCount == 1) {
        dealSinglePlayer();
    } else {
        dealMultiPlayer();
    }

    state_.AwaitingFirst = true;
    state_.AllShown = false;
    state_.MayReveal = true;
    state_.Paused = false; // also takes the pause command's mark and the notice away

    state_.CardPresent.fill(true);
    state_.CardFaceUp.fill(false);
    // Every card is face down now, so the board can be painted before the pictures are laid.
    host_.repaintBoard();
    layOutNewBoard();
}

void Game::dealSinglePlayer() {
    state_.ElapsedSeconds = 0;
    state_.Shots = 0;
    state_.Score = 0;
    state_.PairsFound = 0;
    status_.TimeLabel = "Время: 0";
    status_.ShotsLabel = "Выстрелов: 0";
    status_.ScoreLabel = "Очки: 0";
    status_.ImaginesLabel = "Найдено: 0/25";
    status_.PauseEnabled = true;
    startClock();
}

void Game::dealMultiPlayer() {
    status_.PauseEnabled = false;
    state_.CurrentPlayer = 1;
    state_.PlayerPairs.fill(0);
    markCurrentPlayer();

    // However the dialog is closed, the deal goes on with the names it leaves.
    host_.askPlayerNames();

    for (int player = 1; player <= MaxPlayers; ++player) {
        if (player <= state_.PlayerCount) {
            setPlayerLabel(player);
        } else {
            status_.PlayerLabel[player - 1] = "НЕТ";
        }
    }
    // The clock and the single-player counters are left as they are.
}

void Game::layOutNewBoard() {
    // 25 distinct pictures out of 47; a rejected candidate still uses up its random number.
    std::array<std::int32_t, PairCount> drawn{};
    for (int j = 0; j < PairCount; ++j) {
        std::int32_t candidate = 0;
        do {
            candidate = random_.next(PictureCount) + 1;
        } while (std::find(drawn.begin(), drawn.begin() + j, candidate) != drawn.begin() + j);
        drawn[j] = candidate;
    }

    // Each picture twice in the pool, then drawn without replacement: ranges 50, 49, ..., 1.
    std::array<std::int32_t, CellCount> pool{};
    std::copy(drawn.begin(), drawn.end(), pool.begin());
    std::copy(drawn.begin(), drawn.end(), pool.begin() + PairCount);
    int left = CellCount;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int k = random_.next(left);
        state_.CardFace[cell] = pool[k]; // column by column, as the cells are numbered
        std::copy(pool.begin() + k + 1, pool.begin() + left, pool.begin() + k);
        --left;
    }
}

// ---- A release on the board ----------------------------------------------------------------

void Game::DrawGrid1MouseUp(MouseButton button, std::optional<CellPos> cell) {
    if (state_.Paused) {
        return; // not even a repaint
    }
    if (button == MouseButton::Left && cell && state_.MayReveal &&
        state_.CardPresent[cellIndex(cell->column, cell->row)]) {
        revealCard(*cell);
    } else if (button == MouseButton::Right && state_.AwaitingFirst && !state_.MayReveal &&
               !state_.AllShown) {
        // Any right release counts, on a card, an empty cell or outside every cell.
        endTurn();
    }
    host_.repaintBoard();
}

void Game::revealCard(CellPos cell) {
    const int index = cellIndex(cell.column, cell.row);
    state_.CardFaceUp[index] = true;

    const bool onFirstPick =
        cell.column == state_.FirstPick.column && cell.row == state_.FirstPick.row;
    if (state_.AwaitingFirst || onFirstPick) {
        state_.FirstPick = {state_.CardFace[index], cell.column, cell.row};
        state_.AwaitingFirst = false;
        return;
    }

    state_.MayReveal = false;
    state_.SecondPick = cell;
    state_.AwaitingFirst = true;
    if (state_.CardFace[index] == state_.FirstPick.face) {
        if (state_.PlayerCount == 1) {
            pairFoundSinglePlayer();
        } else {
            pairFoundMultiPlayer();
        }
    }
    // Two different pictures stay face up until the right release.
}

void Game::pairFoundSinglePlayer() {
    ++state_.PairsFound;
    status_.ImaginesLabel = "Найдено: " + number(state_.PairsFound) + "/25";
    if (state_.PairsFound < PairCount) {
        host_.playCue(Cue::Pair);
        return;
    }

    // The last pair ends the game at once; it gets no right release, so its shot counts now.
    status_.PauseEnabled = false;
    host_.playCue(Cue::End);
    state_.MayReveal = true;
    ++state_.Shots;
    status_.ShotsLabel = "Выстрелов: " + number(state_.Shots);
    stopClock();
    // A game finished before the clock's first tick would divide by zero: count it as 1.
    const std::int64_t product =
        std::max<std::int64_t>(1, std::int64_t{state_.ElapsedSeconds} * state_.Shots);
    state_.Score = static_cast<std::int32_t>(FinalScoreNumerator / product);
    status_.ScoreLabel = "Очки: " + number(state_.Score);
    host_.showEndMessage("Конец игры!\rОчки: " + number(state_.Score));

    const FinishedGame finished{state_.ElapsedSeconds, state_.Shots, state_.Score};
    host_.addFinishedGame(finished);
    takeOffPicks();
    host_.recordTest(finished);
}

void Game::pairFoundMultiPlayer() {
    const int finder = state_.CurrentPlayer;
    ++state_.PlayerPairs[finder - 1];
    setPlayerLabel(finder);
    // The right release that follows advances the turn back to the finder.
    state_.CurrentPlayer = finder - 1;

    const int pairs = std::accumulate(state_.PlayerPairs.begin(), state_.PlayerPairs.end(), 0);
    if (pairs < PairCount) {
        host_.playCue(Cue::Pair);
        return;
    }

    status_.PauseEnabled = false;
    host_.playCue(Cue::End);
    state_.MayReveal = true;
    std::vector<PlayerResult> results;
    for (int player = 1; player <= state_.PlayerCount; ++player) {
        results.push_back({state_.PlayerNames[player - 1], state_.PlayerPairs[player - 1]});
    }
    host_.showResults(results);
    takeOffPicks();
    // The clock is not touched.
}

void Game::endTurn() {
    state_.MayReveal = true;
    if (state_.PlayerCount == 1) {
        ++state_.Shots;
        status_.ShotsLabel = "Выстрелов " + number(state_.Shots);
    } else {
        ++state_.CurrentPlayer;
        if (state_.CurrentPlayer > state_.PlayerCount) {
            state_.CurrentPlayer = 1;
        }
        markCurrentPlayer();
    }

    const int first = cellIndex(state_.FirstPick.column, state_.FirstPick.row);
    const int second = cellIndex(state_.SecondPick.column, state_.SecondPick.row);
    state_.CardFaceUp[first] = false;
    state_.CardFaceUp[second] = false;
    if (state_.CardFace[first] == state_.CardFace[second]) {
        takeOffPicks();
    }
}

void Game::takeOffPicks() {
    state_.CardPresent[cellIndex(state_.FirstPick.column, state_.FirstPick.row)] = false;
    state_.CardPresent[cellIndex(state_.SecondPick.column, state_.SecondPick.row)] = false;
}

// ---- Clock, pause, show-all, player count --------------------------------------------------

void Game::Timer1Timer() {
    if (!status_.ClockRunning) {
        return;
    }
    ++state_.ElapsedSeconds;
    if (state_.ElapsedSeconds != 0 && state_.Shots != 0) {
        state_.Score =
            static_cast<std::int32_t>(std::int64_t{state_.PairsFound} * ScorePerPair /
                                      (std::int64_t{state_.ElapsedSeconds} * state_.Shots));
    }
    status_.TimeLabel = "Время: " + number(state_.ElapsedSeconds);
    status_.ScoreLabel = "Очки: " + number(state_.Score);
}

void Game::Pause1Click() {
    if (!status_.PauseEnabled) {
        return; // a disabled command ignores its shortcut too
    }
    if (state_.Paused) {
        state_.Paused = false;
        startClock();
    } else {
        state_.Paused = true;
        stopClock();
    }
    host_.repaintBoard();
}

void Game::ShowAllCards1Click() {
    state_.CardFaceUp.fill(true);
    status_.PauseEnabled = false;
    stopClock();
    state_.MayReveal = false;
    state_.AllShown = true;
    host_.repaintBoard();
}

void Game::One1Click(int playerCount) {
    if (playerCount < 1 || playerCount > MaxPlayers || playerCount == state_.PlayerCount) {
        return;
    }
    if (!host_.confirmPlayerCountChange()) {
        return;
    }
    state_.PlayerCount = playerCount;
    New1Click();
}

// ---- Helpers -------------------------------------------------------------------------------

void Game::startClock() {
    status_.ClockRunning = true;
    host_.startClock();
}

void Game::stopClock() {
    status_.ClockRunning = false;
    host_.stopClock();
}

void Game::markCurrentPlayer() {
    status_.PlayerLabelColour.fill(LabelColour::ButtonFace);
    status_.PlayerLabelColour[state_.CurrentPlayer - 1] = LabelColour::Yellow;
}

void Game::setPlayerLabel(int player) {
    status_.PlayerLabel[player - 1] =
        state_.PlayerNames[player - 1] + ": " + number(state_.PlayerPairs[player - 1]);
}

} // namespace zorvik
