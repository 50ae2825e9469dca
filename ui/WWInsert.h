// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unit WWInsert: the record entry TWWInsForm for a new champion, rank 1; the dialog itself is
// the shared one of record_entry.

#include "ui/record_entry.h"

namespace zorvik {

// The record-entry dialog for a new champion: the new row becomes rank 1.
class TWWInsForm : public RecordEntryForm {
    Q_OBJECT
public:
    TWWInsForm(BestPlayers& table, TBPForm& bestForm, DialogServices& services, QWidget* parent);

protected:
    std::optional<int> enter(BestPlayers& table, const std::string& name,
                             const GameResult& result) override;
};

} // namespace zorvik
