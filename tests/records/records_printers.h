// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the records' values read in a failing test's message.

#include "records/best_players.h"
#include "records/stat_totals.h"

#include <ostream>

namespace zorvik {

inline void PrintTo(const StatTotals& t, std::ostream* out) {
    *out << "{games " << t.StGames << ", shots " << t.StShots << ", seconds " << t.StSeconds
         << ", score " << t.StScore << "}";
}

inline void PrintTo(const BestEntry& row, std::ostream* out) {
    *out << "{" << row.TopName << " " << row.TopScore << " " << row.TopSeconds << " "
         << row.TopShots << "}";
}

} // namespace zorvik
