// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace zorvik {

// The program's font: "MS Sans Serif" where it exists, else a sans family with Cyrillic.
QFont programFont(int pixelSize = 11, bool bold = false);

} // namespace zorvik
