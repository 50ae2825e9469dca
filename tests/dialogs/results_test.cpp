// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_driver.h"
#include "ui/MultiEnd.h"
#include "ui/widgets/spc_button.h"

#include <QListWidget>
#include <QTest>

#include <utility>
#include <vector>

namespace zorvik::testing {
namespace {

using Ranking = std::vector<std::pair<QString, QString>>;

// Checks TMultiEndForm, first the order of its ranking and then the dialog as shown. The form
// keeps names and scores in two parallel lists; this function joins them row by row into pairs
// that can be compared with an expected ranking. The lists can be read without showing the form,
// so only the last test runs it modally.
Ranking shownRanking(const TMultiEndForm& form) {
    Ranking ranking;
    // Row i of both lists belongs to one player, so the counts have to agree for the pairs to mean
    // anything.
    EXPECT_EQ(form.NameList->count(), form.ScoreList->count());
    for (int i = 0; i < form.NameList->count(); ++i) {
        ranking.emplace_back(form.NameList->item(i)->text(), form.ScoreList->item(i)->text());
    }
    return ranking;
}

struct ResultsCase {
    const char* name;
    std::vector<int> pairs; // players 1, 2, ... in the order the end of the game adds them
    Ranking expected;
};

void PrintTo(const ResultsCase& c, std::ostream* out) {
    *out << c.name;
}

class InsertResultOrders : public ::testing::TestWithParam<ResultsCase> {};

TEST_P(InsertResultOrders, ListsPlayersByPairsKeepingPlayerOrderOnTies) {
    TMultiEndForm form(nullptr);
    form.InsertResult("stale", 7); // the lists of an earlier game
    // If either list were not emptied, the stale row would turn up in the ranking or make the
    // counts differ.
    form.clearResults();
    const ResultsCase& c = GetParam();
    for (std::size_t k = 0; k < c.pairs.size(); ++k) {
        form.InsertResult("Игрок " + QString::number(k + 1), c.pairs[k]);
    }
    EXPECT_EQ(shownRanking(form), c.expected);
}

// Scores 10, 5, 10 give the players in the order 1, 3, 2: an equal score goes below the one added
// earlier, but above a lower one.
INSTANTIATE_TEST_SUITE_P(
    ThePlayersOfAGame, InsertResultOrders,
    ::testing::Values(
        ResultsCase{"Pairs13And12", {13, 12}, {{"Игрок 1", "13"}, {"Игрок 2", "12"}}},
        ResultsCase{"Pairs12And13", {12, 13}, {{"Игрок 2", "13"}, {"Игрок 1", "12"}}},
        ResultsCase{"Pairs10And5And10",
                    {10, 5, 10},
                    {{"Игрок 1", "10"}, {"Игрок 3", "10"}, {"Игрок 2", "5"}}},
        ResultsCase{"Pairs0And0And0And25",
                    {0, 0, 0, 25},
                    {{"Игрок 4", "25"}, {"Игрок 1", "0"}, {"Игрок 2", "0"}, {"Игрок 3", "0"}}},
        // Numbers, not texts, are compared: as text "9" would rank above "10".
        ResultsCase{"Pairs9And10", {9, 10}, {{"Игрок 2", "10"}, {"Игрок 1", "9"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultsDialog, ShowsFourRowsInsideItsListsAndClosesWithOk) {
    TMultiEndForm form(nullptr);
    for (int pairs : {7, 6, 6, 6}) {
        form.InsertResult("Имя", pairs);
    }
    EXPECT_EQ(form.windowTitle(), "Результаты");
    EXPECT_EQ(form.size(), QSize(189, 128));
    EXPECT_EQ(form.NameList->geometry(), QRect(10, 24, 124, 61));
    EXPECT_EQ(form.ScoreList->geometry(), QRect(135, 24, 46, 61));

    // Set by the answer inside exec() and checked after it, so it stays false if the dialog never
    // appears.
    bool shownWhole = false;
    whenModal<TMultiEndForm>([&](TMultiEndForm& shown) {
        // Item 3 is the last of the four rows; at 13 pixels each they take 52 of the list's 61
        // pixels of height.
        const QRect last = shown.NameList->visualItemRect(shown.NameList->item(3));
        shownWhole = shown.NameList->viewport()->rect().contains(last);
        EXPECT_EQ(last.height(), 13);
        QTest::mouseClick(shown.SPCButton1, Qt::LeftButton);
    });
    // Accepted shows that the button ended the dialog; closing the window would give Rejected.
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_TRUE(shownWhole);
}

} // namespace
} // namespace zorvik::testing
