// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/settings_ini.h"

#include "records/int_text.h"

#include <array>
#include <string>

namespace zorvik {

namespace {

// Moves settings between a Settings object and an INI file in memory, one key at a time. Reading
// turns the four statistics totals and the sound switch into typed values, while the best players'
// scores, seconds and shots stay text, so writing puts them back exactly as they were held.
// Reading and writing share the section names and the rank key builder but spell the other key
// names separately, so a renamed key has to change in both functions.
constexpr const char* StatisticsSection = "Statistics";
constexpr const char* DeckSection = "Deck";
constexpr const char* BestSection = "Best players";
constexpr const char* SoundSection = "Sound";

// Ranks are appended as they are counted, from 1: "TopName" and 3 give "TopName3".
std::string rankKey(const char* stem, int rank) {
    return stem + std::to_string(rank);
}

// On a failed parse `total` is not touched, so the value the caller put there beforehand survives;
// readForMerge relies on this to keep the held totals. An empty `report` is allowed and makes the
// failure silent.
void readTotal(const IniFile& ini, const char* key, std::int32_t& total,
               const ErrorReport& report) {
    std::string text = ini.read(StatisticsSection, key, "0");
    if (std::optional<std::int32_t> value = parseInt32(text))
        total = *value;
    else if (report)
        report(notAnIntegerMessage(text));
}

} // namespace

bool soundSwitchFromText(std::string_view text) {
    // A bare "0x" has size 2 and goes on to parseInt32 below.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Only a valid hexadecimal zero turns the sound off; whatever its size, any other
        // valid number is not 0, and an invalid one counts as 1.
        for (char c : text.substr(2)) {
            // Scanning digits instead of converting them means no length can overflow: "0x000" is
            // off, "0x1F" is on at its first digit.
            if (c != '0')
                return true;
        }
        return false;
    }
    // "0" turns the sound off; "-5" and "abc" both leave it on.
    std::optional<std::int32_t> value = parseInt32(text);
    return !value || *value != 0;
}

void readSettings(const IniFile& ini, Settings& settings, const ErrorReport& report) {
    StatTotals& stats = settings.stats;
    // This order decides the order in which bad totals are reported: games, score, shots, seconds.
    // Writing uses another order.
    readTotal(ini, "StGames", stats.StGames, report);
    readTotal(ini, "StScore", stats.StScore, report);
    readTotal(ini, "StShots", stats.StShots, report);
    readTotal(ini, "StSeconds", stats.StSeconds, report);

    settings.DeckColour = ini.read(DeckSection, "Current", "Blue");

    for (int rank = 1; rank <= BestRanks; ++rank) {
        // Keys count ranks from 1, rows from 0: "TopScore5" belongs to rows[4].
        BestEntry& row = settings.best.rows[rank - 1];
        row.TopName = ini.read(BestSection, rankKey("TopName", rank), "Noname");
        // No check is made here, so a score such as "abc" gets into the table and whoever compares
        // scores must parse it.
        row.TopScore = ini.read(BestSection, rankKey("TopScore", rank), "0");
        row.TopSeconds = ini.read(BestSection, rankKey("TopSeconds", rank), "0");
        row.TopShots = ini.read(BestSection, rankKey("TopShots", rank), "0");
    }
    settings.WowText = ini.read(BestSection, "Wow", DefaultWowText);

    settings.SoundOn = soundSwitchFromText(ini.read(SoundSection, "Active", "1"));
}

void writeSettings(IniFile& ini, const Settings& settings) {
    const StatTotals& stats = settings.stats;
    ini.write(StatisticsSection, "StGames", std::to_string(stats.StGames));
    ini.write(StatisticsSection, "StShots", std::to_string(stats.StShots));
    ini.write(StatisticsSection, "StSeconds", std::to_string(stats.StSeconds));
    ini.write(StatisticsSection, "StScore", std::to_string(stats.StScore));

    ini.write(DeckSection, "Current", settings.DeckColour);

    for (int rank = 1; rank <= BestRanks; ++rank) {
        const BestEntry& row = settings.best.rows[rank - 1];
        ini.write(BestSection, rankKey("TopName", rank), row.TopName);
        ini.write(BestSection, rankKey("TopScore", rank), row.TopScore);
        ini.write(BestSection, rankKey("TopSeconds", rank), row.TopSeconds);
        ini.write(BestSection, rankKey("TopShots", rank), row.TopShots);
    }
    ini.write(BestSection, "Wow", settings.WowText);

    ini.write(SoundSection, "Active", settings.SoundOn ? "1" : "0");
}

} // namespace zorvik
