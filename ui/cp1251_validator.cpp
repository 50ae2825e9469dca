// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/cp1251_validator.h"

#include "records/cp1251.h"

namespace zorvik {

QValidator::State Cp1251Validator::validate(QString& input, int&) const {
    for (const char32_t character : input.toUcs4()) {
        if (!cp1251CanHold(character)) {
            return Invalid;
        }
    }
    return Acceptable;
}

} // namespace zorvik
