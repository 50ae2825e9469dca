// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/window_hints.h"

#include <QWidget>

namespace zorvik {

void applyFixedDialogHints(QWidget* dialog) {
    dialog->setWindowFlags(FixedDialogFlags);
}

} // namespace zorvik
