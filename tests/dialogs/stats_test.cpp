// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_driver.h"
#include "records/stat_totals.h"
#include "ui/Stats.h"
#include "ui/widgets/spc_button.h"

#include <QLineEdit>
#include <QTest>

namespace zorvik::testing {
namespace {

// Checks TStatForm, which shows the number of games and the averages per game. The form works on
// the caller's StatTotals and not on a copy: changes made after construction appear at the next
// showing, and a reset in the dialog clears the test's own variable. showStatistics runs the
// dialog modally, reads the boxes through this function while it is open, and closes it with
// SPCButton2.
QStringList shownBoxes(const TStatForm& form) {
    QStringList texts;
    for (const QLineEdit* box : form.Edits) {
        texts.append(box->text());
    }
    return texts;
}

// Shows the statistics as the menu command does and reads the boxes while it is open.
QStringList showStatistics(TStatForm& form) {
    QStringList shown;
    whenModal<TStatForm>([&](TStatForm& dialog) {
        shown = shownBoxes(dialog);
        QTest::mouseClick(dialog.SPCButton2, Qt::LeftButton);
    });
    // Returns only after the answer above has run, so the local captured by reference is filled by
    // then.
    form.exec();
    return shown;
}

struct StatsCase {
    const char* name;
    // Shots come before seconds here, but after them in the boxes.
    StatTotals totals; // StGames, StShots, StSeconds, StScore
    QStringList shown; // games, average seconds, shots and score
};

void PrintTo(const StatsCase& c, std::ostream* out) {
    *out << c.name;
}

class StatisticsAverages : public ::testing::TestWithParam<StatsCase> {};

TEST_P(StatisticsAverages, ShowTheGamesAndTheTruncatedAverages) {
    // A copy, because GetParam() gives a const reference while the form can change the totals it
    // is given.
    StatTotals totals = GetParam().totals;
    TStatForm form(totals, nullptr);
    EXPECT_EQ(showStatistics(form), GetParam().shown);
}

// A count of zero or below gives averages of 0, so nothing is divided by it, while the count
// itself is shown as it is. For TwoGames, 225 / 2 gives 112, 50 / 2 gives 25 and 90001 / 2 gives
// 45000.
INSTANTIATE_TEST_SUITE_P(
    Totals, StatisticsAverages,
    ::testing::Values(StatsCase{"NoGame", {0, 0, 0, 0}, {"0", "0", "0", "0"}},
                      // 225 / 2 seconds, 82 / 3 shots: truncated
                      StatsCase{"TwoGames", {2, 50, 225, 90001}, {"2", "112", "25", "45000"}},
                      StatsCase{"ThreeGames", {3, 82, 300, 3}, {"3", "100", "27", "1"}},
                      // only an edited settings file gives a negative count
                      StatsCase{"NegativeCount", {-2, 40, 40, 40}, {"-2", "0", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatisticsDialog, ResetClearsTheTotalsAndShowsZerosAtOnce) {
    StatTotals totals{4, 100, 400, 80000};
    TStatForm form(totals, nullptr);
    QStringList afterReset;
    whenModal<TStatForm>([&](TStatForm& dialog) {
        EXPECT_EQ(shownBoxes(dialog), QStringList({"4", "100", "25", "20000"}));
        QTest::mouseClick(dialog.SPCButton1, Qt::LeftButton);
        // Read while the dialog is still open, to show that the boxes change with the click and
        // not at the next showing.
        afterReset = shownBoxes(dialog);
        EXPECT_TRUE(dialog.isVisible()); // "Сброс" does not close it
        QTest::mouseClick(dialog.SPCButton2, Qt::LeftButton);
    });
    form.exec();
    EXPECT_EQ(afterReset, QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(totals.StGames, 0);
    EXPECT_EQ(totals.StShots, 0);
    EXPECT_EQ(totals.StSeconds, 0);
    EXPECT_EQ(totals.StScore, 0);
}

TEST(StatisticsDialog, IsFilledAnewEachTimeItIsShown) {
    StatTotals totals{1, 25, 10, 40000};
    TStatForm form(totals, nullptr);
    // The first showing fills the boxes from one game, and its result is not needed. The second
    // has to compute anew: 30 / 2 = 15 seconds, 25 / 2 = 12 shots, 40000 / 2 = 20000 points.
    showStatistics(form);
    totals.StGames = 2;
    totals.StSeconds = 30;
    EXPECT_EQ(showStatistics(form), QStringList({"2", "15", "12", "20000"}));
}

TEST(StatisticsDialog, BoxesCanNeitherBeEditedNorFocused) {
    StatTotals totals{};
    TStatForm form(totals, nullptr);
    EXPECT_EQ(form.windowTitle(), "Статистика");
    EXPECT_EQ(form.size(), QSize(188, 151));
    for (int k = 0; k < 4; ++k) {
        // Found by object name, Edit1 to Edit4, so renaming a box makes the next check end the
        // test.
        const auto* box = form.findChild<QLineEdit*>("Edit" + QString::number(k + 1));
        ASSERT_NE(box, nullptr);
        // A disabled widget takes neither typing nor the focus, so this one check covers both.
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->x(), 112);
        EXPECT_EQ(box->size(), QSize(65, 21));
        EXPECT_TRUE(box->font().bold());
    }
    EXPECT_EQ(form.SPCButton1->text(), "Сброс");
    EXPECT_EQ(form.SPCButton2->text(), "ОК");
    EXPECT_LT(form.SPCButton1->x(), form.SPCButton2->x());
}

} // namespace
} // namespace zorvik::testing
