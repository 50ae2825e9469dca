// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unit Stats: the statistics window TStatForm ("Статистика"), the averages of the finished
// single-player games.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

namespace zorvik {

struct StatTotals;
class TSPCButton;

// "Статистика": the number of finished single-player games and their averages.
// The dialog keeps nothing of its own; it is filled anew each time it is shown.
class TStatForm : public QDialog {
    Q_OBJECT
public:
    TStatForm(StatTotals& totals, QWidget* parent);

    std::array<QLabel*, 4> Labels{};
    std::array<QLineEdit*, 4> Edits{}; // games, seconds, shots, score
    TSPCButton* SPCButton1;            // "Сброс"
    TSPCButton* SPCButton2;            // "ОК"

signals:
    // "Сброс" has set the totals to 0.
    void totalsReset();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void SPCButton1Click();
    void SPCButton2Click();

    StatTotals& totals_;
};

} // namespace zorvik
