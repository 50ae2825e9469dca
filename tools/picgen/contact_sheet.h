// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/picgen/board_pictures.h"

#include <QImage>

namespace zorvik::picgen {

// All board pictures on one sheet, labelled, for review. Need a running QGuiApplication for
// the labels' font.
// The bitmaps as the program holds them, enlarged three times.
QImage contactSheet(const std::vector<BoardPicture>& pictures);
// The drawings at another scale, at their own size, as a screen of that ratio shows them.
QImage contactSheet(const std::vector<BoardDrawing>& drawings);

} // namespace zorvik::picgen
