// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application icon's shapes, painted or written as SVG, and the icon theme's sizes.

#include <QByteArray>
#include <QPainter>

#include <array>

namespace zorvik::picgen {

// The sizes the desktop's icon theme (hicolor) looks for, in pixels.
inline constexpr std::array<int, 8> kIconThemeSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Two playing cards, a back behind and a face in front, on a 32-unit grid.
void paintIcon(QPainter& p);
// The same shapes as an SVG document with a 32 x 32 view box.
QByteArray iconSvg();

} // namespace zorvik::picgen
