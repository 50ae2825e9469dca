// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unit BPInsert: the record entry TBPInsForm for a result at ranks 2 to 5; the dialog itself is
// the shared one of record_entry.
#include "ui/BPInsert.h"

#include "records/best_players.h"

namespace zorvik {

TBPInsForm::TBPInsForm(BestPlayers& table, TBPForm& bestForm, DialogServices& services,
                       QWidget* parent)
    : RecordEntryForm(table, bestForm, services, parent) {
    setObjectName("BPInsForm");
}

std::optional<int> TBPInsForm::enter(BestPlayers& table, const std::string& name,
                                     const GameResult& result) {
    return enterRanks2To5(table, name, result,
                          [this](const std::string& message) { reportError(message); });
}

} // namespace zorvik
