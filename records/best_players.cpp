// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/best_players.h"

#include "records/int_text.h"

#include <string>
#include <utility>

namespace zorvik {

namespace {

// The rank's stored score, converted anew at each comparison.
std::optional<std::int32_t> storedScore(const BestPlayers& table, int rank,
                                        const ErrorReport& report) {
    const std::string& text = table.rows[rank - 1].TopScore;
    std::optional<std::int32_t> score = parseInt32(text);
    // Calling an empty std::function throws, so without a reporter the failure shows only in the
    // returned nullopt.
    if (!score && report)
        report(notAnIntegerMessage(text));
    return score;
}

void enterAt(BestPlayers& table, int rank, const std::string& name, const GameResult& game) {
    insertRow(table, rank,
              BestEntry{name, std::to_string(game.score), std::to_string(game.seconds),
                        std::to_string(game.shots)});
}

} // namespace

RecordDialog recordTest(const BestPlayers& table, std::int32_t score, const ErrorReport& report) {
    // Rank 1 is converted first, and a failure there ends the test, so one call reports at most
    // one bad score.
    std::optional<std::int32_t> champion = storedScore(table, 1, report);
    if (!champion)
        return RecordDialog::None;
    // Strictly greater: against 100, 80, 60, 40, 20 a score of 100 goes on to Ranks2To5, and 20
    // gets None.
    if (score > *champion)
        return RecordDialog::NewChampion;
    std::optional<std::int32_t> last = storedScore(table, BestRanks, report);
    if (!last)
        return RecordDialog::None;
    return score > *last ? RecordDialog::Ranks2To5 : RecordDialog::None;
}

int enterNewChampion(BestPlayers& table, const std::string& name, const GameResult& game) {
    enterAt(table, 1, name, game);
    return 1;
}

std::optional<int> enterRanks2To5(BestPlayers& table, const std::string& name,
                                  const GameResult& game, const ErrorReport& report) {
    // Ranks 1 and 5 were compared by the record test; the first rank beaten takes the row,
    // so it lands below every row whose score is equal or greater.
    int rank = BestRanks;
    // With stored scores 100, 80, 60, 40, 20, a game of 60 passes ranks 2 and 3 and stops at 4. A
    // game of 30 beats none of ranks 2 to 4 and keeps the default 5, which is not compared here.
    for (int candidate = 2; candidate < BestRanks; ++candidate) {
        std::optional<std::int32_t> stored = storedScore(table, candidate, report);
        // Leaves before enterAt, so the table is unchanged; ranks below the first one beaten are
        // never converted.
        if (!stored)
            return std::nullopt;
        if (game.score > *stored) {
            rank = candidate;
            break;
        }
    }
    enterAt(table, rank, name, game);
    return rank;
}

void insertRow(BestPlayers& table, int rank, BestEntry row) {
    // Bottom up, so each row is copied before it is overwritten. For rank 3, rows[3] goes to
    // rows[4], then rows[2] to rows[3], which frees rows[2]; for rank 5 nothing moves.
    for (int below = BestRanks - 1; below > rank - 1; --below)
        table.rows[below] = table.rows[below - 1];
    table.rows[rank - 1] = std::move(row);
}

void resetBestPlayers(BestPlayers& table, std::string& wowText) {
    table = BestPlayers{};
    wowText = DefaultWowText;
}

} // namespace zorvik
