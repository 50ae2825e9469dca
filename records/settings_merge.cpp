// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The merge of a save with what other instances of the game saved meanwhile.
#include "records/settings_merge.h"

#include "records/int_text.h"
#include "records/settings_ini.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace zorvik {

namespace {

// The four totals in 64 bits, so that differences and sums cannot wrap.
using Totals = std::array<std::int64_t, 4>;

Totals widen(const StatTotals& t) {
    return {t.StGames, t.StShots, t.StSeconds, t.StScore};
}

std::int32_t clamped(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

StatTotals mergeTotals(const StatTotals& onDisk, const StatTotals& mine, const SyncPoint& since) {
    const Totals disk = widen(onDisk);
    Totals kept = disk;
    Totals grown = widen(mine);
    if (since.statisticsResetOver) {
        // Only what others added after the press survives it; when the file holds less than
        // then, another instance has reset it since, and its reset covers this one.
        const Totals then = widen(*since.statisticsResetOver);
        bool grewFromThen = true;
        for (std::size_t k = 0; k < disk.size(); ++k)
            grewFromThen = grewFromThen && disk[k] >= then[k];
        if (grewFromThen) {
            for (std::size_t k = 0; k < disk.size(); ++k)
                kept[k] = disk[k] - then[k];
        }
    } else {
        const Totals held = widen(since.held.stats);
        for (std::size_t k = 0; k < grown.size(); ++k)
            grown[k] -= held[k];
    }
    return StatTotals{clamped(kept[0] + grown[0]), clamped(kept[1] + grown[1]),
                      clamped(kept[2] + grown[2]), clamped(kept[3] + grown[3])};
}

bool isEmptyRow(const BestEntry& row) {
    return row == BestEntry{};
}

// The rows of `table` that `taken` does not hold, counting equal rows one by one, in rank order.
std::vector<BestEntry> rowsBeyond(const BestPlayers& table, const BestPlayers& taken) {
    std::vector<BestEntry> pool(taken.rows.begin(), taken.rows.end());
    std::vector<BestEntry> beyond;
    for (const BestEntry& row : table.rows) {
        const auto same = std::find(pool.begin(), pool.end(), row);
        if (same != pool.end())
            pool.erase(same);
        else
            beyond.push_back(row);
    }
    return beyond;
}

// Whether `score` beats the rank's stored score; one that is no number is beaten by any.
bool beats(std::int32_t score, const BestPlayers& table, int rank) {
    const std::optional<std::int32_t> stored = parseInt32(table.rows[rank - 1].TopScore);
    return !stored || score > *stored;
}

// The rank one instance gives a result: the record test, then the search of ranks 2 to 4.
std::optional<int> rankFor(const BestPlayers& table, std::int32_t score) {
    if (beats(score, table, 1))
        return 1;
    if (!beats(score, table, BestRanks))
        return std::nullopt;
    for (int rank = 2; rank < BestRanks; ++rank) {
        if (beats(score, table, rank))
            return rank;
    }
    return BestRanks;
}

BestPlayers mergeTable(const BestPlayers& onDisk, const BestPlayers& mine, const SyncPoint& since) {
    BestPlayers table;
    std::vector<BestEntry> entered;
    if (since.tableResetOver) {
        if (onDisk == *since.tableResetOver)
            return mine;
        // The rows others entered after the press, closed up at the top.
        std::size_t next = 0;
        for (BestEntry& row : rowsBeyond(onDisk, *since.tableResetOver)) {
            if (!isEmptyRow(row))
                table.rows[next++] = std::move(row);
        }
        for (const BestEntry& row : mine.rows) {
            if (!isEmptyRow(row))
                entered.push_back(row);
        }
    } else {
        if (onDisk == since.held.best)
            return mine;
        table = onDisk;
        entered = rowsBeyond(mine, since.held.best);
    }
    for (BestEntry& row : entered) {
        // Every row this run enters has a number for its score; any other is left out, as it
        // could not be ranked.
        const std::optional<std::int32_t> score = parseInt32(row.TopScore);
        if (!score)
            continue;
        if (const std::optional<int> rank = rankFor(table, *score))
            insertRow(table, *rank, std::move(row));
    }
    return table;
}

} // namespace

Settings mergeSettings(const Settings& onDisk, const Settings& mine, const SyncPoint& since) {
    Settings merged = mine;
    merged.stats = mergeTotals(onDisk.stats, mine.stats, since);
    merged.best = mergeTable(onDisk.best, mine.best, since);
    if (!since.tableResetOver && mine.WowText == since.held.WowText)
        merged.WowText = onDisk.WowText;
    return merged;
}

Settings readForMerge(const IniFile& ini, const Settings& held) {
    Settings settings;
    settings.stats = held.stats; // what a total that fails to read keeps
    readSettings(ini, settings, {});
    return settings;
}

} // namespace zorvik
