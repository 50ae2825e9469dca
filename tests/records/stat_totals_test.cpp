// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/stat_totals.h"

#include "records_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorvik {
namespace {

// Pins down the arithmetic of the running totals: sums stop at the 32-bit limits, and averages
// drop their fraction. Each test builds its own value, so their order does not matter.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

TEST(StatTotals, AddingGamesSumsEveryTotalAndAveragesTruncate) {
    StatTotals totals;
    // The arguments are seconds, shots and score, while the fields run games, shots, seconds,
    // score.
    totals.addGame(100, 25, 4000);
    totals.addGame(125, 26, 3000);
    totals.addGame(50, 31, 2002);
    EXPECT_EQ(totals, (StatTotals{3, 82, 275, 9002}));
    EXPECT_EQ(totals.averageShots(), 27); // 82 / 3
    EXPECT_EQ(totals.averageSeconds(), 91);
    EXPECT_EQ(totals.averageScore(), 3000);

    StatTotals two;
    two.addGame(100, 1, 1);
    two.addGame(125, 1, 1);
    EXPECT_EQ(two.averageSeconds(), 112); // 112.5
}

TEST(StatTotals, NoGamesOrANegativeCountGiveZeroAverages) {
    EXPECT_EQ(StatTotals{}.averageSeconds(), 0);
    // Plain division would give 90 / -3 = -30 shots; a count below one must give 0.
    const StatTotals edited{-3, 90, 300, 1000};
    EXPECT_EQ(edited.averageSeconds(), 0);
    EXPECT_EQ(edited.averageShots(), 0);
    EXPECT_EQ(edited.averageScore(), 0);
}

TEST(StatTotals, NegativeTotalsTruncateTowardZero) {
    // Rounding down would give -2, -3 and -4 instead.
    const StatTotals edited{2, -3, -5, -7};
    EXPECT_EQ(edited.averageShots(), -1);
    EXPECT_EQ(edited.averageSeconds(), -2);
    EXPECT_EQ(edited.averageScore(), -3);
}

TEST(StatTotals, TotalsStopAtTheLimitsInsteadOfWrapping) {
    StatTotals totals{Max, Max - 1, 10, Min + 1};
    // Each field hits a limit: games at Max + 1, shots at Max + 4, seconds at Max + 10, and score
    // at Min - 9.
    totals.addGame(Max, 5, -10);
    EXPECT_EQ(totals, (StatTotals{Max, Max, Max, Min}));
}

TEST(StatTotals, ResetClearsAllFour) {
    StatTotals totals{4, 100, 400, 6500};
    totals.reset();
    EXPECT_EQ(totals, StatTotals{});
}

} // namespace
} // namespace zorvik
