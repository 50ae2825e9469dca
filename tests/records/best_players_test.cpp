// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/best_players.h"

#include "records_printers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zorvik {
namespace {

// Tests the table of the five best scores by finishing made-up games against it. tableOf builds a
// starting table, and finishGame lets the RecordDialog that recordTest returns choose the entry
// function, then hands back the 1-based rank, or nullopt when there is no dialog. Messages
// collects what the code under test reports, so a test can demand silence or one exact text. Most
// checks compare the rows after the game with known rows or with a copy taken before it, so a
// change to the wrong row fails too.
BestPlayers tableOf(std::initializer_list<const char*> scores) {
    BestPlayers table;
    int row = 0;
    for (const char* score : scores) {
        // Every row gets values of its own, so a row that moved wrongly can be told apart: the
        // first score "500" gives {"P1", "500", "10", "20"}. The list may not be longer than the
        // table, as row is not checked.
        table.rows[row] = {"P" + std::to_string(row + 1), score, "1" + std::to_string(row),
                           "2" + std::to_string(row)};
        ++row;
    }
    return table;
}

struct Messages {
    std::vector<std::string> list;
    ErrorReport report() {
        // The callback holds a pointer to this object, so the Messages must stay in place for as
        // long as the callback is used.
        return [this](const std::string& message) { list.push_back(message); };
    }
};

// Runs the record test and, when it opens a dialog, the entry that dialog makes.
std::optional<int> finishGame(BestPlayers& table, std::int32_t score, const ErrorReport& report) {
    const GameResult game{score, 77, 33};
    switch (recordTest(table, score, report)) {
    case RecordDialog::NewChampion:
        return enterNewChampion(table, "New", game);
    case RecordDialog::Ranks2To5:
        return enterRanks2To5(table, "New", game, report);
    case RecordDialog::None:
        break;
    }
    return std::nullopt;
}

TEST(BestPlayers, FreshTableMakesTheFirstScoringGameChampion) {
    BestPlayers table;
    Messages messages;
    // A fresh row holds the score "0", and an equal score does not beat it, so a game of 0 opens
    // no dialog.
    EXPECT_EQ(recordTest(table, 0, messages.report()), RecordDialog::None);
    EXPECT_EQ(finishGame(table, 1234, messages.report()), 1);
    EXPECT_EQ(table.rows[0], (BestEntry{"New", "1234", "77", "33"}));
    for (int row = 1; row < BestRanks; ++row)
        EXPECT_EQ(table.rows[row], BestEntry{});
    EXPECT_TRUE(messages.list.empty());
}

// The rank counts from 1 and is empty when the score enters nowhere; scoresAfter is the whole
// score column, top row first.
struct RankCase {
    std::int32_t score;
    std::optional<int> rank;
    std::vector<std::string> scoresAfter;
};

// Names each case by its score; without it the case's bytes, pointers included, would name the
// test, and the name would change from build to build.
void PrintTo(const RankCase& c, std::ostream* out) {
    *out << "score " << c.score;
}

class RankTable : public testing::TestWithParam<RankCase> {};

TEST_P(RankTable, ScoreEntersBelowEveryEqualOrBetterRow) {
    const RankCase& c = GetParam();
    BestPlayers table = tableOf({"500", "400", "300", "200", "100"});
    const BestPlayers before = table;
    Messages messages;
    EXPECT_EQ(finishGame(table, c.score, messages.report()), c.rank);
    std::vector<std::string> scores;
    for (const BestEntry& row : table.rows)
        scores.push_back(row.TopScore);
    EXPECT_EQ(scores, c.scoresAfter);
    if (c.rank) {
        // Rows above the new one stay, rows below it are the old ones moved down by one.
        const int at = *c.rank - 1;
        for (int row = 0; row < at; ++row)
            EXPECT_EQ(table.rows[row], before.rows[row]);
        EXPECT_EQ(table.rows[at], (BestEntry{"New", std::to_string(c.score), "77", "33"}));
        // For 350, at is 2: rows 3 and 4 must be the old rows 2 and 3, and the old last row, with
        // 100, has dropped out.
        for (int row = at + 1; row < BestRanks; ++row)
            EXPECT_EQ(table.rows[row], before.rows[row - 1]);
    }
    EXPECT_TRUE(messages.list.empty());
}

// The scores sit on both sides of the limits: 501 takes the top while 500 ties with it and goes
// second, and 101 enters last while 100 only ties and stays out.
INSTANTIATE_TEST_SUITE_P(
    FiveScores, RankTable,
    testing::Values(RankCase{501, 1, {"501", "500", "400", "300", "200"}},
                    RankCase{500, 2, {"500", "500", "400", "300", "200"}},
                    RankCase{400, 3, {"500", "400", "400", "300", "200"}},
                    RankCase{350, 3, {"500", "400", "350", "300", "200"}},
                    RankCase{101, 5, {"500", "400", "300", "200", "101"}},
                    RankCase{100, std::nullopt, {"500", "400", "300", "200", "100"}},
                    RankCase{-5, std::nullopt, {"500", "400", "300", "200", "100"}}));

TEST(BestPlayers, StoredScoresAreConvertedAsIntegersNotComparedAsText) {
    // As text "90" > "1000"; as numbers it is not.
    BestPlayers table = tableOf({"1000", "900", "800", "700", "90"});
    Messages messages;
    // As text "95" would beat all five rows; as a number it beats only 90, which puts it at rank
    // 5.
    EXPECT_EQ(finishGame(table, 95, messages.report()), 5);
    EXPECT_EQ(table.rows[4].TopScore, "95");
}

TEST(BestPlayers, AScoreThatIsNoIntegerIsReportedAndNothingIsEntered) {
    struct Case {
        BestPlayers table;
        std::int32_t score;
        std::string message;
    };
    // Each bad score fails in its own way: empty, no digits, digits with a letter after them, and
    // digits only but too large for 32 bits.
    const std::vector<Case> cases = {
        {tableOf({"", "400", "300", "200", "100"}), 600, "'' is not a valid integer value"},
        {tableOf({"500", "400", "300", "200", "abc"}), 150, "'abc' is not a valid integer value"},
        {tableOf({"500", "400", "3x", "200", "100"}), 250, "'3x' is not a valid integer value"},
        {tableOf({"500", "400", "300", "99999999999", "100"}), 150,
         "'99999999999' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        // The game is played on a copy, so that c.table still shows what the rows must be
        // afterwards.
        BestPlayers table = c.table;
        Messages messages;
        EXPECT_EQ(finishGame(table, c.score, messages.report()), std::nullopt) << c.message;
        EXPECT_EQ(table, c.table);
        // Comparing the whole list also proves that the bad score is reported just once, though
        // finishGame hands the same report to both steps.
        EXPECT_EQ(messages.list, std::vector<std::string>{c.message});
    }
}

TEST(BestPlayers, SecondsAndShotsAreNeverConverted) {
    BestPlayers table = tableOf({"500", "400", "300", "200", "100"});
    table.rows[2].TopSeconds = "soon";
    table.rows[2].TopShots = "";
    Messages messages;
    // 250 enters below the row with 300, so that row keeps its place and its odd texts must
    // survive as they were.
    EXPECT_EQ(finishGame(table, 250, messages.report()), 4);
    EXPECT_EQ(table.rows[2].TopSeconds, "soon");
    EXPECT_TRUE(messages.list.empty());
}

TEST(BestPlayers, ResetRestoresEveryRowAndTheWowText) {
    BestPlayers table = tableOf({"500", "400", "300", "200", "100"});
    std::string wow = "edited";
    resetBestPlayers(table, wow);
    EXPECT_EQ(table, BestPlayers{});
    EXPECT_EQ(table.rows[3], (BestEntry{"Noname", "0", "0", "0"}));
    EXPECT_EQ(wow, "I like Zorvik!");
}

} // namespace
} // namespace zorvik
