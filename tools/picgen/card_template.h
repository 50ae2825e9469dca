// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRgb>

#include <functional>

class QPainter;

namespace zorvik::picgen {

inline constexpr int kCellSize = 54;  // a board cell, margin included
inline constexpr int kMargin = 2;     // silver on every side
inline constexpr int kMotifSize = 38; // the box a face's picture is drawn in
inline constexpr int kMotifOrigin = (kCellSize - kMotifSize) / 2;

// Draws a face's picture into a kMotifSize square box at the painter's origin.
using MotifPainter = std::function<void(QPainter&)>;

// The three kinds of board picture, as opaque RGB images of 54 x 54 units at `scale` pixels
// per unit (1, 2 or 3). At scale 1 the outlines are one-pixel lines without smoothing, as the
// 16-colour bitmaps hold them; at larger scales the same shapes are drawn smoothly.
QImage cardFace(const MotifPainter& motif, bool antialiased, int scale = 1);
QImage cardBack(QRgb ground, QRgb dot, int scale = 1);
QImage emptyCell(int scale = 1);

} // namespace zorvik::picgen
