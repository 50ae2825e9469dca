// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules by which a save folds this run's changes into what another instance saved.
#include "records/settings_merge.h"

#include "records_printers.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zorvik {
namespace {

// Checks mergeSettings by giving it three snapshots (the settings at load, this run's at save and
// the file's at save) and comparing the result with one worked out by hand. Small builders turn
// literals into tables and settings, and a list of cases feeds one loop for the totals and the
// best five. Two further tests cover the single-value fields and a damaged total. The file's side
// is built in memory or parsed from a string, so no test needs a file on disk.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// A table from its filled rows, best first; the rest keep the defaults.
BestPlayers table(std::vector<BestEntry> rows) {
    BestPlayers t;
    // Rows are copied by position and not sorted, so a case can hold a table that is out of order.
    // The caller must pass at most BestRanks rows.
    for (std::size_t k = 0; k < rows.size(); ++k)
        t.rows[k] = rows[k];
    return t;
}

BestEntry row(const char* name, const char* score) {
    // The last two fields are the same in every row, so rows with equal name and score are equal
    // throughout; the case with two X rows at 450 relies on that.
    return BestEntry{name, score, "60", "30"};
}

// Fields other than the totals and the table keep their defaults, as the case loop compares just
// these two.
Settings with(StatTotals stats, BestPlayers best = {}) {
    Settings s;
    s.stats = stats;
    s.best = best;
    return s;
}

// The usual table at load. A row of mine that is not in here counts as entered by this run; given
// as tableResetOver, it lists the rows that the reset threw away.
const BestPlayers Five =
    table({row("A", "500"), row("B", "400"), row("C", "300"), row("D", "200"), row("E", "100")});

struct Case {
    const char* name;
    Settings held; // what this run read at its start
    Settings mine; // what it holds at its save
    Settings disk; // what the file holds at its save
    // The totals at the moment this run reset them, empty without a reset here. They are taken off
    // the file's: 14 games less 12, plus 1 played since, gives 3. A file below them, 2 games
    // against 12, was reset again by another instance and counts whole: 2 + 1 = 3.
    std::optional<StatTotals> statisticsResetOver;
    // The table at the moment this run reset it. File rows found in it are dropped: of A, theirs,
    // B, C and D against Five, only theirs at 450 stays, with mine at 300 below it.
    std::optional<BestPlayers> tableResetOver;
    Settings expected;
};

// Without a reset here, each expected total is disk + (mine - held): games 5 + (3 - 2) = 6, score
// 3000 + (5000 - 1000) = 7000. The same sum covers a reset by another instance, 0 + (10 - 9) = 1.
// In the limit case a gain of 10 on Max - 3 would pass the limit by 7, so the score stays at Max.
std::vector<Case> cases() {
    // In the table cases, rows of mine that held lacks go in among the file's rows by score, and
    // the list is cut at five: 900 and 250 joining 600, 500, 400, 300, 200 leave 900, 600, 500,
    // 400, 300. Rows of held that the file has lost are not brought back. When the file still
    // equals held, mine passes through in its own order, even with 5 above 9.
    return {
        {"the file unchanged since the load: this run's values stand as they are",
         with({3, 90, 300, 900}, table({row("odd", "x"), row("low", "5"), row("high", "9")})),
         with({4, 120, 400, 1900},
              table({row("new", "1000"), row("odd", "x"), row("low", "5"), row("high", "9")})),
         with({3, 90, 300, 900}, table({row("odd", "x"), row("low", "5"), row("high", "9")})),
         {},
         {},
         with({4, 120, 400, 1900},
              table({row("new", "1000"), row("odd", "x"), row("low", "5"), row("high", "9")}))},
        {"statistics: this run's games are added to what another instance saved",
         with({2, 50, 200, 1000}),
         with({3, 75, 300, 5000}),
         with({5, 130, 480, 3000}),
         {},
         {},
         with({6, 155, 580, 7000})},
        {"statistics: each total stops at the 32-bit limit",
         with({1, 25, 100, Max - 10}),
         with({2, 50, 200, Max}),
         with({3, 75, 300, Max - 3}),
         {},
         {},
         with({4, 100, 400, Max})},
        {"statistics: another instance's reset since the load keeps only this run's games",
         with({9, 250, 900, 9000}),
         with({10, 275, 1000, 9500}),
         with({0, 0, 0, 0}),
         {},
         {},
         with({1, 25, 100, 500})},
        {"statistics reset here, nothing saved since the press: only the games after it",
         with({9, 250, 900, 9000}),
         with({1, 25, 100, 500}),
         with({12, 330, 1200, 9900}),
         StatTotals{12, 330, 1200, 9900},
         {},
         with({1, 25, 100, 500})},
        {"statistics reset here: what others saved after the press stays",
         with({9, 250, 900, 9000}),
         with({1, 25, 100, 500}),
         with({14, 380, 1400, 10900}),
         StatTotals{12, 330, 1200, 9900},
         {},
         with({3, 75, 300, 1500})},
        {"statistics reset here and reset since by another: its games and this run's",
         with({9, 250, 900, 9000}),
         with({1, 25, 100, 500}),
         with({2, 50, 200, 800}),
         StatTotals{12, 330, 1200, 9900},
         {},
         with({3, 75, 300, 1300})},
        {"best five: rows from both, and an equal score stays below the file's row",
         with({}, Five),
         with({}, table({row("A", "500"), row("B", "400"), row("mine", "400"), row("C", "300"),
                         row("D", "200")})),
         with({}, table({row("A", "500"), row("theirs", "450"), row("B", "400"), row("C", "300"),
                         row("D", "200")})),
         {},
         {},
         with({}, table({row("A", "500"), row("theirs", "450"), row("B", "400"), row("mine", "400"),
                         row("C", "300")}))},
        {"best five: this run's champion and its rank-5 entry, in among another's",
         with({}, Five),
         with({}, table({row("mine1", "900"), row("A", "500"), row("B", "400"), row("C", "300"),
                         row("mine5", "250")})),
         with({}, table({row("theirs", "600"), row("A", "500"), row("B", "400"), row("C", "300"),
                         row("D", "200")})),
         {},
         {},
         with({}, table({row("mine1", "900"), row("theirs", "600"), row("A", "500"),
                         row("B", "400"), row("C", "300")}))},
        {"best five: this run's entry falls off below five better ones saved meanwhile",
         with({}, Five),
         with({}, table({row("A", "500"), row("B", "400"), row("C", "300"), row("D", "200"),
                         row("mine", "150")})),
         with({}, table({row("t1", "900"), row("t2", "800"), row("t3", "700"), row("t4", "600"),
                         row("A", "500")})),
         {},
         {},
         with({}, table({row("t1", "900"), row("t2", "800"), row("t3", "700"), row("t4", "600"),
                         row("A", "500")}))},
        {"best five: this run's entry that equals a row saved meanwhile is kept beside it",
         with({}, Five),
         with({}, table({row("A", "500"), row("X", "450"), row("B", "400"), row("C", "300"),
                         row("D", "200")})),
         with({}, table({row("A", "500"), row("X", "450"), row("B", "400"), row("C", "300"),
                         row("D", "200")})),
         {},
         {},
         with({}, table({row("A", "500"), row("X", "450"), row("X", "450"), row("B", "400"),
                         row("C", "300")}))},
        {"best five: a stored score that is no number is beaten by this run's entry",
         with({}, Five),
         with({}, table({row("A", "500"), row("mine", "450"), row("B", "400"), row("C", "300"),
                         row("D", "200")})),
         with({}, table({row("A", "500"), row("B", "400"), row("bad", "4x0"), row("D", "200"),
                         row("E", "100")})),
         {},
         {},
         with({}, table({row("A", "500"), row("mine", "450"), row("B", "400"), row("bad", "4x0"),
                         row("D", "200")}))},
        {"best five reset here: of the file only the rows entered after the press stay",
         with({}, Five),
         with({}, table({row("mine", "300")})),
         with({}, table({row("A", "500"), row("theirs", "450"), row("B", "400"), row("C", "300"),
                         row("D", "200")})),
         {},
         Five,
         with({}, table({row("theirs", "450"), row("mine", "300")}))},
        {"best five reset here, nothing saved since the press: this run's table",
         with({}, Five),
         with({}, table({row("mine", "300")})),
         with({}, Five),
         {},
         Five,
         with({}, table({row("mine", "300")}))},
        {"best five reset by another since the load: its rows and this run's new ones",
         with({}, Five),
         with({}, table({row("A", "500"), row("B", "400"), row("mine", "350"), row("C", "300"),
                         row("D", "200")})),
         with({}, table({row("theirs", "120")})),
         {},
         {},
         with({}, table({row("mine", "350"), row("theirs", "120")}))},
    };
}

TEST(SettingsMerge, FoldsThisRunsChangesIntoTheFile) {
    for (const Case& c : cases()) {
        const SyncPoint since{c.held, c.statisticsResetOver, c.tableResetOver};
        const Settings merged = mergeSettings(c.disk, c.mine, since);
        EXPECT_EQ(merged.stats, c.expected.stats) << c.name;
        // Comparing rank by rank lets a failure name the case and the row that differs.
        for (int k = 0; k < BestRanks; ++k)
            EXPECT_EQ(merged.best.rows[k], c.expected.best.rows[k]) << c.name << ", rank " << k + 1;
    }
}

// The card back and the sound switch are the last writer's; the free text is the file's
// unless this run reset the table.
TEST(SettingsMerge, TheCardBackAndSoundAreThisRunsAndTheFreeTextTheFilesUnlessReset) {
    Settings held;
    Settings mine = held;
    mine.DeckColour = "Red";
    mine.SoundOn = false;
    Settings disk = held;
    disk.DeckColour = "Green";
    disk.WowText = "edited";
    disk.stats.StGames = 1; // another instance saved

    // Both sides changed the colour since the load and this run's Red wins; the text changed only
    // in the file, so the edit survives.
    Settings merged = mergeSettings(disk, mine, SyncPoint{held, {}, {}});
    EXPECT_EQ(merged.DeckColour, "Red");
    EXPECT_FALSE(merged.SoundOn);
    EXPECT_EQ(merged.WowText, "edited");

    // The presence of a table marks the reset, whatever its rows, so a default one is enough here.
    merged = mergeSettings(disk, mine, SyncPoint{held, {}, BestPlayers{}});
    EXPECT_EQ(merged.WowText, DefaultWowText);
}

// A total that is no number in the file on disk counts as the one this run last knew, so the
// save repairs it without losing the games before it; the other values read as they stand.
TEST(SettingsMerge, ADamagedTotalOnDiskCountsAsTheLastOneKnown) {
    // StGames is present but malformed, StShots is good, and the other two totals are absent.
    const IniFile disk = IniFile::parse("[Statistics]\nStGames=7x\nStShots=300\n"
                                        "[Best players]\nTopScore1=abc\n");
    Settings held;
    held.stats = {4, 100, 400, 2000};
    const Settings read = readForMerge(disk, held);
    // Only the malformed total falls back to held's 4; absent ones read as 0, not as held's 400
    // and 2000. The parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(read.stats, (StatTotals{4, 300, 0, 0}));
    // Scores are held as text, so a bad one is carried along unrepaired.
    EXPECT_EQ(read.best.rows[0].TopScore, "abc");

    Settings mine = held;
    mine.stats.addGame(100, 25, 4000);
    // The game's gain is added to what was read: 4 + 1, 300 + 25, 0 + 100 and 0 + 4000.
    EXPECT_EQ(mergeSettings(read, mine, SyncPoint{held, {}, {}}).stats,
              (StatTotals{5, 325, 100, 4000}));
}

} // namespace
} // namespace zorvik
