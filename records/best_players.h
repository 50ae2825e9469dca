// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/errors.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zorvik {

inline constexpr int BestRanks = 5;
inline constexpr const char* DefaultWowText = "I like Zorvik!";

// One row of the table. Every field is text, the numbers included, exactly as stored.
struct BestEntry {
    std::string TopName = "Noname";
    std::string TopScore = "0";
    std::string TopSeconds = "0";
    std::string TopShots = "0";
    bool operator==(const BestEntry&) const = default;
};

// The finished single-player game that may enter the table.
struct GameResult {
    std::int32_t score = 0;
    std::int32_t seconds = 0;
    std::int32_t shots = 0;
};

// The five best results; rank 1 is rows[0]. The rows stay in descending order of score only
// because every entry goes through the functions below; nothing sorts them.
struct BestPlayers {
    std::array<BestEntry, BestRanks> rows{};
    bool operator==(const BestPlayers&) const = default;
};

enum class RecordDialog { None, NewChampion, Ranks2To5 };

// Which record-entry dialog a finished game's score opens. A stored score that is no 32-bit
// integer is reported ("'%s' is not a valid integer value") and gives None.
RecordDialog recordTest(const BestPlayers& table, std::int32_t score, const ErrorReport& report);

// Enters a new champion at rank 1, moving every row down one; returns the rank entered (1).
// name is Windows-1251 bytes, stored as given.
int enterNewChampion(BestPlayers& table, const std::string& name, const GameResult& game);

// Finds the rank from 2 to 5 and enters the row there; returns the rank, or std::nullopt
// (nothing stored) after reporting a score that cannot be converted.
std::optional<int> enterRanks2To5(BestPlayers& table, const std::string& name,
                                  const GameResult& game, const ErrorReport& report);

// Puts row at rank (1..5), moving the rows from there down by one, from the bottom up; the old
// rank 5 is gone.
void insertRow(BestPlayers& table, int rank, BestEntry row);

// Every row back to its defaults, and wowText back to DefaultWowText.
void resetBestPlayers(BestPlayers& table, std::string& wowText);

} // namespace zorvik
