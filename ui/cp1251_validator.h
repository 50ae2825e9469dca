// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QValidator>

namespace zorvik {

// Refuses every character that Windows-1251 cannot hold, so a name box takes only text the
// records can store.
class Cp1251Validator : public QValidator {
public:
    explicit Cp1251Validator(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int& position) const override;
};

} // namespace zorvik
