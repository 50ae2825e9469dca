// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/best_players.h"
#include "records/stat_totals.h"

#include <string>

namespace zorvik {

// Every value kept in Zorvik.ini. Texts are Windows-1251 bytes exactly as read.
struct Settings {
    StatTotals stats;
    std::string DeckColour = "Blue";
    BestPlayers best;
    std::string WowText = DefaultWowText;
    bool SoundOn = true;
    bool operator==(const Settings&) const = default;
};

} // namespace zorvik
