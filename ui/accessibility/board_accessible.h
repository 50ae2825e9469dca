// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace zorvik {

// Makes Qt's accessibility ask the program for its own widgets' interfaces: the board as a
// grid of 50 cells, the status bar and its texts, the game's messages and the companion
// windows' descriptions. Safe to call many times.
void installAccessibleInterfaces();

} // namespace zorvik
