// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unit Names: the player-names dialog TNamesForm ("Игроки") of a game for two to four players.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

namespace zorvik {

class Game;
class TSPCButton;

// "Игроки": asks for the names before every multi-player game. The boxes keep what was
// typed for the whole run; only "ОК" hands the names to the game.
class TNamesForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxNameLength = 10;

    TNamesForm(Game& game, QWidget* parent);

    std::array<QLabel*, 4> Labels{};
    std::array<QLineEdit*, 4> Edits{};
    TSPCButton* SPCButton1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void SPCButton1Click();

    Game& game_;
    bool shownBefore_ = false;
};

} // namespace zorvik
