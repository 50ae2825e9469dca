// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unit BPUnit: the best-players table TBPForm ("Лучшие игроки"), the five best single-player
// games.

#include "records/best_players.h"

#include <QDialog>

#include <array>
#include <string>

class QLabel;

namespace zorvik {

class BevelPanel;
class TSPCButton;

// "Лучшие игроки": the five best single-player games. A caller may mark one rank number red
// before showing it; the mark stays until cleared.
class TBPForm : public QDialog {
    Q_OBJECT
public:
    TBPForm(BestPlayers& table, std::string& wowText, QWidget* parent);

    void clearMarks();
    void markRank(int rank); // 1..BestRanks

    BevelPanel* Panel1;
    std::array<QLabel*, BestRanks> Ranks{}; // o1..o5, one row per rank of the table
    std::array<QLabel*, BestRanks> Names{};
    std::array<QLabel*, BestRanks> Shots{};
    std::array<QLabel*, BestRanks> Seconds{};
    std::array<QLabel*, BestRanks> Scores{};
    TSPCButton* SPCButton1; // "Сбросить"
    TSPCButton* SPCButton2; // "ОК"

signals:
    // "Сбросить" has cleared the table.
    void tableReset();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void SPCButton1Click();
    void SPCButton2Click();
    void setRankColour(int rank, const QColor& colour);

    BestPlayers& table_;
    std::string& wowText_;
};

} // namespace zorvik
