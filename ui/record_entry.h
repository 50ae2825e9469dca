// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the record entries of WWInsert and BPInsert share: the "Очки" dialog in which the player
// types a name for the best-players table.

#include "engine/host.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace zorvik {

struct BestPlayers;
struct DialogServices;
struct GameResult;
class TBPForm;
class TSPCButton;

// "Очки": what the two record-entry dialogs share. The player types a name; "ОК" enters the
// finished game into the table and shows the table with the new rank marked. Closing the
// dialog any other way enters nothing.
class RecordEntryForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxNameLength = 25;

    // Shows the dialog modally for this finished game; "ОК" enters it.
    int offer(const FinishedGame& game);

    QLabel* Label1;
    QLineEdit* Edit1;
    TSPCButton* SPCButton1;

protected:
    RecordEntryForm(BestPlayers& table, TBPForm& bestForm, DialogServices& services,
                    QWidget* parent);

    // Enters the row and gives its rank, or nothing when the table could not take it.
    virtual std::optional<int> enter(BestPlayers& table, const std::string& name,
                                     const GameResult& result) = 0;

    void showEvent(QShowEvent* event) override;
    void reportError(const std::string& message);

private:
    void FormActivate();
    void SPCButton1Click();

    BestPlayers& table_;
    TBPForm& bestForm_;
    DialogServices& services_;
    FinishedGame game_;
};

} // namespace zorvik
