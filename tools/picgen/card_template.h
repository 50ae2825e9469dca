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

// The three kinds of board picture, as opaque 54 x 54 RGB images.
QImage cardFace(const MotifPainter& motif, bool antialiased);
QImage cardBack(QRgb ground, QRgb dot);
QImage emptyCell();

} // namespace zorvik::picgen
