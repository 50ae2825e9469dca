// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zorvik {

// The running totals of every finished single-player game since the last reset.
struct StatTotals {
    std::int32_t StGames = 0;
    std::int32_t StShots = 0;
    std::int32_t StSeconds = 0;
    std::int32_t StScore = 0;

    // Adds one finished game. Each total stops at the 32-bit limits instead of wrapping.
    void addGame(std::int32_t seconds, std::int32_t shots, std::int32_t score);
    void reset();

    // Total / StGames truncated toward zero; 0 when StGames <= 0.
    std::int32_t averageSeconds() const;
    std::int32_t averageShots() const;
    std::int32_t averageScore() const;

    bool operator==(const StatTotals&) const = default;
};

} // namespace zorvik
