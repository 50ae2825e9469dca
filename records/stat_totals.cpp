// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/stat_totals.h"

#include <algorithm>
#include <limits>

namespace zorvik {

namespace {

// Keeps the game totals within 32 bits and derives the averages from them on request, so no
// average is stored that could go stale. Sums are formed in 64 bits and clamped before narrowing:
// 2147483647 plus 1 stays 2147483647.
std::int32_t saturatedSum(std::int32_t total, std::int32_t added) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::int64_t{total} + added, low, high));
}

// The test comes before the division, so fresh totals never divide by zero; 82 shots in 3 games
// give 27.
std::int32_t average(std::int32_t total, std::int32_t games) {
    // Integer division truncates toward zero, as the shown averages do.
    return games > 0 ? total / games : 0;
}

} // namespace

// All three parameters have one type, and their order differs from the fields', so swapped
// arguments would still compile.
void StatTotals::addGame(std::int32_t seconds, std::int32_t shots, std::int32_t score) {
    StGames = saturatedSum(StGames, 1);
    StSeconds = saturatedSum(StSeconds, seconds);
    StScore = saturatedSum(StScore, score);
    StShots = saturatedSum(StShots, shots);
}

void StatTotals::reset() {
    *this = StatTotals{};
}

std::int32_t StatTotals::averageSeconds() const {
    return average(StSeconds, StGames);
}

std::int32_t StatTotals::averageShots() const {
    return average(StShots, StGames);
}

std::int32_t StatTotals::averageScore() const {
    return average(StScore, StGames);
}

} // namespace zorvik
