// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Grabs every companion window into PNG files, for looking at them:
//   dialog_shots OUTPUT_DIRECTORY

#include "dialog_driver.h"
#include "records/best_players.h"
#include "records/cp1251.h"
#include "records/stat_totals.h"
#include "ui/BPInsert.h"
#include "ui/BPUnit.h"
#include "ui/MultiEnd.h"
#include "ui/Names.h"
#include "ui/Stats.h"
#include "ui/Unit2.h"
#include "ui/WWInsert.h"

#include <QDir>
#include <QLineEdit>

#include <cstdio>

using namespace zorvik;

namespace {

// Shows the companion windows one after another, without a modal loop, and saves a grab of each as
// a PNG. main fills them with sample data first, and some build on earlier ones: the two entry
// windows take the same table and the TBPForm made before them. Results gather in ok, so a failed
// save does not stop the later windows but turns the exit code to 1.
bool shoot(QWidget& window, const QDir& directory, const QString& name) {
    window.show();
    // Lets the events that show() has queued be handled before the window is grabbed.
    QApplication::processEvents();
    const QString path = directory.filePath(name + ".png");
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    window.hide();
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dialog_shots OUTPUT_DIRECTORY\n");
        return 2;
    }
    QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(".")) {
        return 1;
    }

    zorvik::testing::TestBench bench;
    bool ok = true;

    // Over 3 games this averages to 100 seconds, 27 shots and 40000 points, with the remainders
    // dropped.
    StatTotals totals{3, 82, 300, 120001};
    TStatForm stats(totals, nullptr);
    ok &= shoot(stats, directory, "TStatForm");

    BestPlayers table;
    table.rows[0] = {*cp1251FromUtf8("Пётр Первый"), "50000", "8", "25"};
    table.rows[1] = {"Noname", "4000", "100", "25"};
    table.rows[2] = {*cp1251FromUtf8("Очень длинное имя игрока!"), "400", "1000", "25"};
    std::string wow = DefaultWowText;
    TBPForm best(table, wow, nullptr);
    best.markRank(3);
    ok &= shoot(best, directory, "TBPForm");

    TWWInsForm champion(table, best, bench.services, nullptr);
    ok &= shoot(champion, directory, "TWWInsForm");
    TBPInsForm entry(table, best, bench.services, nullptr);
    entry.Edit1->setText("Ёжик в тумане");
    ok &= shoot(entry, directory, "TBPInsForm");

    bench.game.One1Click(3);
    TNamesForm names(bench.game, nullptr);
    ok &= shoot(names, directory, "TNamesForm");

    TMultiEndForm results(nullptr);
    // Added out of order on purpose of the ranking: the rows come out as 10, 8, 7, 0.
    results.InsertResult("Игрок 1", 7);
    results.InsertResult("Игрок 2", 10);
    results.InsertResult("Игрок 3", 0);
    results.InsertResult("Игрок 4", 8);
    ok &= shoot(results, directory, "TMultiEndForm");

    TForm2 information(bench.services, nullptr);
    ok &= shoot(information, directory, "TForm2");

    return ok ? 0 : 1;
}
