// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unit BPUnit: the best-players table TBPForm ("Лучшие игроки"), the five best single-player
// games.

#include <QDialog>

#include <array>
#include <string>

class QLabel;

namespace zorvik {

struct BestPlayers;
class BevelPanel;
class TSPCButton;

// "Лучшие игроки": the five best single-player games. A caller may mark one rank number red
// before showing it; the mark stays until cleared.
class TBPForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int RankCount = 5;

    TBPForm(BestPlayers& table, std::string& wowText, QWidget* parent);

    void clearMarks();
    void markRank(int rank); // 1..5

    BevelPanel* Panel1;
    std::array<QLabel*, RankCount> Ranks{}; // o1..o5
    std::array<QLabel*, RankCount> Names{};
    std::array<QLabel*, RankCount> Shots{};
    std::array<QLabel*, RankCount> Seconds{};
    std::array<QLabel*, RankCount> Scores{};
    TSPCButton* SPCButton1; // "Сбросить"
    TSPCButton* SPCButton2; // "ОК"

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
