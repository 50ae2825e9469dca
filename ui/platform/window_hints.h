// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QWidget;

namespace zorvik {

// The frame of every dialog of the program: a title and a close box, no minimise or maximise
// box, fixed size. A window manager that honours these hints draws the close box alone.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// Gives a dialog those hints. Its parent, if any, stays its owner: the window it is
// transient for.
void applyFixedDialogHints(QWidget* dialog);

} // namespace zorvik
