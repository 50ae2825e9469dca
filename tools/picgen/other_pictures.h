// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace zorvik::picgen {

inline constexpr int kMenuSlots = 14;

// The application icon; at 32 pixels in the 16 Windows colours, larger sizes smooth.
QImage applicationIcon(int size);
// The pictures below are drawn at `scale` pixels per unit (1, 2 or 3); sizes are in units.
// A menu picture of 16 x 16 with transparency; slot 1 is fully transparent.
QImage menuPicture(int slot, int scale = 1);
// The pause item's own picture: two vertical bars.
QImage pausePicture(int scale = 1);
QImage splashBackground(int scale = 1); // 470 x 191
QImage splashCubes(int scale = 1);      // 180 x 191
QImage infoLogo(int scale = 1);         // 129 x 135

} // namespace zorvik::picgen
