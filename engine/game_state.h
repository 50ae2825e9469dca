// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zorvik {

inline constexpr int Columns = 10;
inline constexpr int Rows = 5;
inline constexpr int CellCount = Columns * Rows;
inline constexpr int PairCount = CellCount / 2;
inline constexpr int PictureCount = 47;
inline constexpr int MaxPlayers = 4;

// Every per-cell array is column-major: column c, row r is entry c * Rows + r.
constexpr int cellIndex(int column, int row) {
    return column * Rows + row;
}

struct CellPos {
    std::int32_t column = 0;
    std::int32_t row = 0;
    bool operator==(const CellPos&) const = default;
};

struct FirstPickCard {
    std::int32_t face = 0; // copied from CardFace when the card is picked
    std::int32_t column = 0;
    std::int32_t row = 0;
    bool operator==(const FirstPickCard&) const = default;
};

// The whole game in progress. The players' arrays are indexed by player number - 1.
struct GameState {
    std::array<std::int32_t, CellCount> CardFace{};
    std::array<bool, CellCount> CardPresent{};
    std::array<bool, CellCount> CardFaceUp{};

    bool AwaitingFirst = false;
    bool MayReveal = false;
    bool AllShown = false;
    bool Paused = false;

    std::int32_t ElapsedSeconds = 0;
    std::int32_t Shots = 0;
    std::int32_t Score = 0;
    std::int32_t PairsFound = 0;

    FirstPickCard FirstPick;
    CellPos SecondPick;

    std::int32_t PlayerCount = 0;
    std::int32_t CurrentPlayer = 0;
    std::array<std::int32_t, MaxPlayers> PlayerPairs{};
    std::array<std::string, MaxPlayers> PlayerNames;

    std::string DeckResource;

    bool operator==(const GameState&) const = default;
};

// The phases follow from the flags; they mean something only after the first deal.
enum class Phase { Ready, OneUp, PairUp, Ended, Opened };
Phase phaseOf(const GameState& state);

// What a cell shows, decided in this order: paused, taken off, face up, face down.
enum class CellLook { Back, Empty, Face };
CellLook cellLook(const GameState& state, int cell);

// The name of the picture a cell shows: "DECK1".."DECK4", "EMPTY" or "BMP1".."BMP47".
std::string pictureName(const GameState& state, int cell);

} // namespace zorvik
