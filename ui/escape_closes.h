// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zorvik {

// Escape closes (hides) a window of the game that is no dialog, as it closes a dialog, and
// gives the keyboard back to the window it belongs to.
void closeOnEscape(QWidget* window);

} // namespace zorvik
