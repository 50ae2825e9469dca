// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/other_pictures.h"

#include "tools/picgen/cube.h"
#include "tools/picgen/icon_set.h"
#include "tools/picgen/motif_kit.h"
#include "tools/picgen/palette.h"

#include <QPainter>

#include <algorithm>

namespace zorvik::picgen {
using namespace kit;

namespace {

// Paints the application icon, the menu and pause pictures, and the splash and logo images, each
// into a new QImage. Every public function creates the image, scales its painter from units to
// pixels and then draws in units, so the same coordinates serve all sizes. Icon and menu pictures
// start out clear, while the splash and logo images are opaque and share the orange below. Only
// the 32 pixel icon goes through a further step that snaps it to the palette.
const QColor kOrange(255, 153, 0);

// A new QImage holds undefined pixels, so the fill is needed before anything is drawn on it.
QImage transparent(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Snaps a smooth picture to the 16 Windows colours, each pixel either opaque or clear.
QImage toSixteenColours(const QImage& smooth) {
    // The cast below relies on this format: each pixel is one QRgb whose colour is not multiplied
    // by its alpha. The source stays unchanged, because scanLine() detaches the copy before it is
    // written.
    QImage out = smooth.convertToFormat(QImage::Format_ARGB32);
    const auto& palette = windowsColours();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // Alpha 127 becomes fully clear and 128 fully opaque, since the palette entries carry
            // alpha 255.
            if (qAlpha(c) < 128) {
                line[x] = 0;
                continue;
            }
            QRgb best = palette[0];
            // The largest possible distance is 9 * 255 * 255 = 585225, so the start value is
            // always beaten by the first entry and the int sums cannot overflow.
            int bestDistance = 1 << 30;
            for (QRgb p : palette) {
                const int dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c),
                          db = qBlue(p) - qBlue(c);
                // These are the weights used by distance() in palette.cpp; keep the two alike so
                // that both pick the same colour. For (200, 200, 200), silver at 192 scores 9 * 64
                // = 576 and white 9 * 3025 = 27225, so silver wins. On a tie the earlier entry
                // stays.
                const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < bestDistance) {
                    best = p;
                    bestDistance = d;
                }
            }
            line[x] = best;
        }
    }
    return out;
}

void questionMark(QPainter& p) {
    style(p, rgb(40, 110, 220), rgb(10, 50, 140), 1.0);
    // The radius of 7.3 plus half of the one-unit outline gives 7.8, which just fits the 16 unit
    // square around (8, 8).
    disc(p, QPointF(8, 8), 7.3);
    stroke(p, Qt::white, 2.0);
    QPainterPath q(QPointF(5.3, 6));
    q.cubicTo(5.3, 2.5, 10.8, 2.5, 10.8, 5.8);
    q.cubicTo(10.8, 8, 8, 8, 8, 10);
    p.drawPath(q);
    style(p, Qt::white, QColor(Qt::transparent));
    disc(p, QPointF(8, 12.8), 1.2);
}

void informationSign(QPainter& p) {
    style(p, rgb(30, 120, 210), rgb(10, 50, 130), 1.0);
    disc(p, QPointF(8, 8), 7.3);
    style(p, Qt::white, QColor(Qt::transparent));
    disc(p, QPointF(8, 4.2), 1.4);
    p.drawRect(QRectF(6.9, 6.6, 2.2, 6.4));
    p.drawRect(QRectF(5.8, 6.6, 2, 1.2));
    p.drawRect(QRectF(5.8, 11.8, 4.4, 1.2));
}

void page(QPainter& p) {
    style(p, Qt::white, rgb(90, 90, 100), 1.0);
    p.drawPolygon(poly({{2.5, 0.5}, {10.5, 0.5}, {13.5, 3.5}, {13.5, 15.5}, {2.5, 15.5}}));
    style(p, rgb(215, 215, 225), rgb(90, 90, 100), 1.0);
    p.drawPolygon(poly({{10.5, 0.5}, {10.5, 3.5}, {13.5, 3.5}}));
}

// Draws one slot in a 16 x 16 unit square and relies on the caller for the scale and a clear
// background. A new case past 13 also needs a higher kMenuSlots, because that constant bounds the
// loop in scaledPictures().
void drawMenu(QPainter& p, int slot) {
    switch (slot) {
    case 0: // line chart
        style(p, Qt::white, rgb(120, 120, 130), 1.0);
        // Half-unit coordinates put a one-unit line exactly on a pixel row at scale 1: centred on
        // 0.5, it covers 0 to 1. On whole numbers, smoothing would spread it over two rows.
        p.drawRect(QRectF(0.5, 0.5, 15, 15));
        stroke(p, rgb(60, 60, 70), 1.0);
        p.drawPolyline(poly({{2.5, 1.5}, {2.5, 13.5}, {14.5, 13.5}}));
        stroke(p, rgb(220, 40, 40), 1.6);
        p.drawPolyline(poly({{3.5, 11}, {6.5, 7}, {9, 9.5}, {13.5, 3}}));
        stroke(p, rgb(40, 110, 220), 1.2);
        p.drawPolyline(poly({{3.5, 12.5}, {7, 10.5}, {10, 11.5}, {13.5, 8}}));
        break;
    case 2: { // coloured pencils
        const QColor colours[] = {rgb(220, 40, 40), rgb(40, 160, 60), rgb(40, 100, 220)};
        for (int i = 0; i < 3; ++i) {
            p.save();
            // The pencils stand at x 4, 8 and 12. Each is drawn upright around the origin with its
            // tip at (0, 7); the clockwise turn swings the tip to the left, to about (1.6, 14.6)
            // for the first.
            p.translate(4 + i * 4, 8);
            p.rotate(20);
            style(p, colours[i], colours[i].darker(160), 0.8);
            p.drawRect(QRectF(-1.5, -7, 3, 10));
            style(p, rgb(240, 200, 150), rgb(150, 110, 60), 0.6);
            p.drawPolygon(poly({{-1.5, 3}, {1.5, 3}, {0, 7}}));
            style(p, colours[i].darker(150), QColor(Qt::transparent));
            p.drawPolygon(poly({{-0.6, 5.5}, {0.6, 5.5}, {0, 7}}));
            p.restore();
        }
        break;
    }
    case 3: { // two people
        auto person = [&](QPointF at, const QColor& c) {
            style(p, c, c.darker(170), 0.9);
            QPainterPath body(QPointF(at.x() - 4.5, 15.5));
            body.cubicTo(at.x() - 4.5, at.y() + 3, at.x() + 4.5, at.y() + 3, at.x() + 4.5, 15.5);
            body.closeSubpath();
            p.drawPath(body);
            style(p, rgb(250, 205, 160), rgb(160, 110, 70), 0.9);
            disc(p, at, 2.7);
        };
        person(QPointF(10.5, 4), rgb(40, 150, 70));
        // The two bodies overlap between x 6 and 10, so the person drawn second stands in front.
        person(QPointF(5.5, 6.5), rgb(40, 100, 210));
        break;
    }
    case 4: // a door
        style(p, rgb(120, 120, 130), rgb(60, 60, 70), 1.0);
        p.drawRect(QRectF(2.5, 0.5, 11, 15));
        style(p, rgb(160, 95, 40), rgb(90, 50, 15), 1.0);
        p.drawRect(QRectF(4, 2, 8, 13.5));
        stroke(p, rgb(110, 65, 25), 0.8);
        p.drawRect(QRectF(5.5, 3.5, 5, 4));
        p.drawRect(QRectF(5.5, 9, 5, 4.5));
        style(p, rgb(250, 210, 40), rgb(150, 110, 0), 0.6);
        disc(p, QPointF(10.5, 8.5), 0.9);
        break;
    case 5:
        questionMark(p);
        break;
    case 6: // a house
        style(p, rgb(245, 215, 150), rgb(120, 90, 40), 1.0);
        p.drawRect(QRectF(3, 7.5, 10, 8));
        style(p, rgb(200, 50, 40), rgb(110, 20, 10), 1.0);
        p.drawPolygon(poly({{0.5, 8.5}, {8, 1}, {15.5, 8.5}}));
        style(p, rgb(125, 75, 30), QColor(Qt::transparent));
        p.drawRect(QRectF(6.5, 10.5, 3, 5));
        break;
    case 7:
        informationSign(p);
        break;
    case 8: // an envelope
        style(p, rgb(250, 245, 225), rgb(110, 100, 80), 1.0);
        p.drawRect(QRectF(0.5, 3.5, 15, 10));
        stroke(p, rgb(110, 100, 80), 1.0);
        p.drawPolyline(poly({{0.5, 3.5}, {8, 9.5}, {15.5, 3.5}}));
        break;
    case 9:
        page(p);
        break;
    case 10: // a newspaper
        style(p, rgb(245, 245, 240), rgb(90, 90, 100), 1.0);
        p.drawRect(QRectF(0.5, 1.5, 15, 13));
        style(p, rgb(40, 40, 50), QColor(Qt::transparent));
        p.drawRect(QRectF(2, 3, 12, 2.5));
        style(p, rgb(120, 150, 200), QColor(Qt::transparent));
        p.drawRect(QRectF(2, 7, 5, 5));
        stroke(p, rgb(130, 130, 140), 1.0);
        for (double y : {7.5, 9.5, 11.5}) {
            p.drawLine(QPointF(8.5, y), QPointF(14, y));
        }
        p.drawLine(QPointF(2, 13.2), QPointF(14, 13.2));
        break;
    case 11: // a green tick
        // The same line is drawn twice, and the wider dark one leaves a border of (4.2 - 2.4) / 2
        // = 0.9 units on each side.
        stroke(p, rgb(20, 110, 30), 4.2);
        p.drawPolyline(poly({{2, 8.5}, {6, 12.5}, {14, 3}}));
        stroke(p, rgb(60, 190, 60), 2.4);
        p.drawPolyline(poly({{2, 8.5}, {6, 12.5}, {14, 3}}));
        break;
    case 12: { // two circling arrows
        // The first arc runs counter-clockwise from 20 to 160 degrees and ends at the upper left,
        // where its tip points down. The second is the first turned by half a circle about (8, 8),
        // so each tip corner (x, y) becomes (16 - x, 16 - y): (2.7, 11) gives (13.3, 5).
        auto arrow = [&](int startDegrees, const QColor& c, const QPolygonF& tip) {
            stroke(p, c, 2.0);
            p.drawArc(QRectF(2.5, 2.5, 11, 11), startDegrees * 16, 140 * 16);
            style(p, c, QColor(Qt::transparent));
            p.drawPolygon(tip);
        };
        arrow(20, rgb(40, 150, 60), poly({{0.5, 8}, {5, 8}, {2.7, 11}}));
        arrow(200, rgb(40, 100, 210), poly({{15.5, 8}, {11, 8}, {13.3, 5}}));
        break;
    }
    case 13: // a red cross
        // Both dark strokes come before both bright ones; finishing one diagonal at a time would
        // lay a dark border across the middle of the other.
        stroke(p, rgb(140, 0, 0), 4.2);
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        stroke(p, rgb(235, 40, 40), 2.4);
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        break;
    default: // slot 1 and anything else: nothing
        break;
    }
}

} // namespace

QImage applicationIcon(int size) {
    QImage image = transparent(size, size);
    QPainter p(&image);
    // The small icon keeps to whole palette colours; smoothing would only blur it.
    p.setRenderHint(QPainter::Antialiasing, size != 32);
    // The icon is laid out on 32 units. Dividing by 32.0 keeps the fraction: size 48 gives 1.5,
    // where whole-number division would give 1.
    p.scale(size / 32.0, size / 32.0);
    paintIcon(p);
    // Painting must end before the image is read by the conversion below.
    p.end();
    return size == 32 ? toSixteenColours(image) : image;
}

QImage menuPicture(int slot, int scale) {
    QImage image = transparent(16 * scale, 16 * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    drawMenu(p, slot);
    return image;
}

QImage pausePicture(int scale) {
    QImage image = transparent(16 * scale, 16 * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    style(p, rgb(40, 80, 180), rgb(15, 35, 100), 1.0);
    // The bars mirror each other about x 8: 3.5 to 7 on the left, 9 to 12.5 on the right.
    p.drawRoundedRect(QRectF(3.5, 2.5, 3.5, 11), 1, 1);
    p.drawRoundedRect(QRectF(9, 2.5, 3.5, 11), 1, 1);
    return image;
}

QImage splashBackground(int scale) {
    constexpr int w = 470, h = 191;
    QImage image(w * scale, h * scale, QImage::Format_RGB32);
    image.fill(kOrange);
    QPainter p(&image);
    // With this scale the frame below is as many pixels thick as the scale, and whole units keep
    // its edges sharp without smoothing.
    p.scale(scale, scale);
    // The frame, one unit wide along the edge.
    for (const QRect edge :
         {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)}) {
        p.fillRect(edge, Qt::black);
    }
    return image;
}

QImage splashCubes(int scale) {
    QImage image(180 * scale, 191 * scale, QImage::Format_RGB32);
    image.fill(kOrange);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const Cube outer{{90, 95}, 50, 35, 25, 18, QColor(255, 255, 255)};
    const Cube inner{{90, 95}, 25, -25, 30, -25, QColor(40, 95, 210)};
    // The outer cube is drawn in two passes with the inner one between them, so the second pass
    // lies over the inner cube and makes it appear enclosed. Both passes need the same Cube for
    // their edges to line up.
    drawGlassCube(p, outer, false);
    drawSolidCube(p, inner);
    drawGlassCube(p, outer, true);
    return image;
}

QImage infoLogo(int scale) {
    QImage image(129 * scale, 135 * scale, QImage::Format_RGB32);
    image.fill(kOrange);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    drawSolidCube(p, Cube{{64, 67}, 34, 35, 25, 10, QColor(40, 95, 210)});
    return image;
}

} // namespace zorvik::picgen
