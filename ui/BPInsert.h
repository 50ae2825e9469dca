// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unit BPInsert: the record entry TBPInsForm for a result at ranks 2 to 5; the dialog itself is
// the shared one of record_entry.

#include "ui/record_entry.h"

namespace zorvik {

// The record-entry dialog for ranks 2 to 5: finds the rank below every equal or better score.
class TBPInsForm : public RecordEntryForm {
    Q_OBJECT
public:
    TBPInsForm(BestPlayers& table, TBPForm& bestForm, DialogServices& services, QWidget* parent);

protected:
    std::optional<int> enter(BestPlayers& table, const std::string& name,
                             const GameResult& result) override;
};

} // namespace zorvik
