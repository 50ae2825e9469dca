// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unit WWInsert: the record entry TWWInsForm for a new champion, rank 1; the dialog itself is
// the shared one of record_entry.
#include "ui/WWInsert.h"

#include "records/best_players.h"

namespace zorvik {

TWWInsForm::TWWInsForm(BestPlayers& table, TBPForm& bestForm, DialogServices& services,
                       QWidget* parent)
    : RecordEntryForm(table, bestForm, services, parent) {
    setObjectName("WWInsForm");
}

std::optional<int> TWWInsForm::enter(BestPlayers& table, const std::string& name,
                                     const GameResult& result) {
    return enterNewChampion(table, name, result);
}

} // namespace zorvik
