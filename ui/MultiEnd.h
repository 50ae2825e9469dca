// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unit MultiEnd: the results dialog TMultiEndForm ("Результаты"), the players ranked by the
// pairs they found.

#include "engine/host.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;

namespace zorvik {

class TSPCButton;

// "Результаты": the players of a finished multi-player game by pairs found.
class TMultiEndForm : public QDialog {
    Q_OBJECT
public:
    explicit TMultiEndForm(QWidget* parent);

    void clearResults();
    // Adds one player to the ranking (insertResult of the engine) and shows it.
    void InsertResult(const QString& name, int pairs);
    // Shows the players of a finished game, given in player order, ranked.
    void showRanking(const std::vector<PlayerResult>& players);

    QLabel* Label1;
    QListWidget* NameList;
    QListWidget* ScoreList;
    TSPCButton* SPCButton1;

private:
    void SPCButton1Click();
    void fillLists();

    std::vector<PlayerResult> ranking_; // what the two lists show, top to bottom
};

} // namespace zorvik
