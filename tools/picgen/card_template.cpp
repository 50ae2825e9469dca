// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/card_template.h"

#include "tools/picgen/palette.h"

#include <QPainter>

#include <array>
#include <vector>

namespace zorvik::picgen {
namespace {

constexpr int kCard = kCellSize - 2 * kMargin; // 50
constexpr int kCornerRadius = 6;               // each straight side stops this far from a corner
constexpr int kBand = 2;                       // a back's white band
constexpr int kInnerRadius = 4;

// One quarter of a circle of the given radius, as offsets from its centre (midpoint circle).
std::vector<std::pair<int, int>> quarterCircle(int radius) {
    std::vector<std::pair<int, int>> points;
    int x = 0;
    int y = radius;
    int d = 1 - radius;
    while (x <= y) {
        points.emplace_back(x, y);
        points.emplace_back(y, x);
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
    return points;
}

using Mask = std::array<std::array<bool, kCellSize>, kCellSize>; // [y][x]

// The outline of a square with rounded corners, left/top at `origin`, `size` pixels wide.
Mask roundedOutline(int origin, int size, int radius) {
    Mask mask{};
    const int last = origin + size - 1;
    for (int i = origin + radius; i <= last - radius; ++i) {
        mask[origin][i] = mask[last][i] = true;
        mask[i][origin] = mask[i][last] = true;
    }
    for (auto [dx, dy] : quarterCircle(radius)) {
        const int left = origin + radius - dx;
        const int right = last - radius + dx;
        const int top = origin + radius - dy;
        const int bottom = last - radius + dy;
        mask[top][left] = mask[top][right] = mask[bottom][left] = mask[bottom][right] = true;
    }
    return mask;
}

// Paints the outline black and everything strictly inside it with `inside(x, y)`.
template <typename Inside> void paintShape(QImage& image, const Mask& outline, Inside inside) {
    for (int y = 0; y < kCellSize; ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < kCellSize; ++x) {
            if (outline[y][x]) {
                image.setPixel(x, y, colour::black);
                if (first < 0) {
                    first = x;
                }
                last = x;
            }
        }
        for (int x = first + 1; first >= 0 && x < last; ++x) {
            if (!outline[y][x]) {
                image.setPixel(x, y, inside(x, y));
            }
        }
    }
}

QImage silverCell(int scale) {
    QImage image(kCellSize * scale, kCellSize * scale, QImage::Format_RGB32);
    image.fill(colour::silver);
    return image;
}

// What lies inside an outline, one colour per unit square, at `scale` pixels per unit.
template <typename Inside> QImage insidePattern(int scale, Inside inside) {
    QImage pattern(kCellSize * scale, kCellSize * scale, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pattern.scanLine(y));
        for (int x = 0; x < pattern.width(); ++x) {
            line[x] = inside(x / scale, y / scale);
        }
    }
    return pattern;
}

// A rounded square outline one unit wide, left/top at unit `origin`, `size` units wide,
// painted black with `inside` within it. One pixel per unit: the exact pixel mask of a
// one-pixel line. More: the same rounded square (its line through the centres of the
// mask's pixels) drawn smoothly.
void paintRounded(QImage& image, int origin, int size, int radius, int scale,
                  const QImage& inside) {
    if (scale == 1) {
        paintShape(image, roundedOutline(origin, size, radius),
                   [&](int x, int y) { return inside.pixel(x, y); });
        return;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(colour::black), scale));
    painter.setBrush(QBrush(inside));
    const qreal edge = (origin + 0.5) * scale;
    painter.drawRoundedRect(QRectF(edge, edge, (size - 1) * scale, (size - 1) * scale),
                            radius * scale, radius * scale);
}

QImage plain(int scale, QRgb colour) {
    return insidePattern(scale, [colour](int, int) { return colour; });
}

} // namespace

QImage cardFace(const MotifPainter& motif, bool antialiased, int scale) {
    QImage image = silverCell(scale);
    paintRounded(image, kMargin, kCard, kCornerRadius, scale, plain(scale, colour::white));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.scale(scale, scale);
    painter.translate(kMotifOrigin, kMotifOrigin);
    painter.setClipRect(0, 0, kMotifSize, kMotifSize);
    motif(painter);
    return image;
}

QImage cardBack(QRgb ground, QRgb dot, int scale) {
    QImage image = silverCell(scale);
    paintRounded(image, kMargin, kCard, kCornerRadius, scale, plain(scale, colour::white));
    const int inset = kMargin + 1 + kBand;
    // Dots on every other row, shifted by one on alternate dotted rows: a fine diagonal
    // lattice, one unit square per dot.
    const QImage lattice = insidePattern(scale, [&](int x, int y) {
        const bool isDot = y % 2 == 0 && (x + y / 2) % 2 == 0;
        return isDot ? dot : ground;
    });
    paintRounded(image, inset, kCellSize - 2 * inset, kInnerRadius, scale, lattice);
    return image;
}

QImage emptyCell(int scale) {
    QImage image = silverCell(scale);
    paintRounded(image, kMargin, kCard, kCornerRadius, scale, plain(scale, colour::silver));
    return image;
}

} // namespace zorvik::picgen
