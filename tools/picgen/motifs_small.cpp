// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces drawn in the 16 Windows colours only, without smoothing: every pixel keeps one
// of the palette's colours exactly.

#include "tools/picgen/motif_kit.h"
#include "tools/picgen/motifs.h"
#include "tools/picgen/palette.h"

#include <cmath>
#include <initializer_list>

namespace zorvik::picgen::motif {
using namespace kit;

namespace {

// QColor::fromRgb() ignores the alpha in the value and returns an opaque colour, so nothing
// painted with it blends with what lies below.
QColor c(QRgb rgb) {
    return QColor::fromRgb(rgb);
}

// Sets a fill and a one-unit edge, and always leaves a pen set. Shapes without an edge switch to
// Qt::NoPen themselves, and the next solid() call brings the edge back.
void solid(QPainter& p, QRgb fill, QRgb edge) {
    p.setBrush(c(fill));
    p.setPen(QPen(c(edge), 1));
}

} // namespace

void sun(QPainter& p) {
    solid(p, colour::red, colour::maroon);
    // Twelve rays, 30 degrees apart, with tips at radius 18 and feet at radius 11. Each foot spans
    // about 26 degrees, which leaves a narrow gap between neighbours. Ray 0 points right, with its
    // tip at (37, 19). The yellow disc also has radius 11 and is painted later, so it covers the
    // feet.
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        const qreal s = M_PI / 14;
        const QPointF tip(19 + 18 * std::cos(a), 19 + 18 * std::sin(a));
        const QPointF left(19 + 11 * std::cos(a - s), 19 + 11 * std::sin(a - s));
        const QPointF right(19 + 11 * std::cos(a + s), 19 + 11 * std::sin(a + s));
        p.drawPolygon(poly({left, tip, right}));
    }
    solid(p, colour::yellow, colour::olive);
    p.drawEllipse(QRect(8, 8, 22, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(c(colour::white));
    p.drawEllipse(QRect(12, 12, 4, 4));
}

// The crescent is a yellow ellipse partly painted over by a navy one, so the second must have the
// sky's own colour. The stars follow because some lie inside that navy ellipse and would vanish
// under it.
void nightMoon(QPainter& p) {
    solid(p, colour::navy, colour::black);
    p.drawEllipse(QRect(1, 1, 36, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(c(colour::yellow));
    p.drawEllipse(QRect(6, 7, 22, 24));
    p.setBrush(c(colour::navy));
    p.drawEllipse(QRect(12, 4, 21, 23));
    p.setBrush(c(colour::white));
    for (QPoint s : {QPoint(27, 26), QPoint(29, 11), QPoint(20, 31)}) {
        // Two bars crossing at s make a plus sign three pixels wide: for (27, 26) the row spans x
        // = 26 to 28 and the column y = 25 to 27.
        p.drawRect(QRect(s.x() - 1, s.y(), 3, 1));
        p.drawRect(QRect(s.x(), s.y() - 1, 1, 3));
    }
    p.setBrush(c(colour::yellow));
    p.drawRect(QRect(31, 19, 1, 1));
    p.drawRect(QRect(23, 7, 1, 1));
}

// The outline's four curves mirror each other about x = 19 and end at the tip where they began, so
// the path is closed. The highlights come last, on top of the blue.
void waterDrop(QPainter& p) {
    QPainterPath drop(QPointF(19, 1));
    drop.cubicTo(23, 11, 32, 17, 32, 25);
    drop.cubicTo(32, 32, 26, 37, 19, 37);
    drop.cubicTo(12, 37, 6, 32, 6, 25);
    drop.cubicTo(6, 17, 15, 11, 19, 1);
    solid(p, colour::blue, colour::navy);
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(c(colour::aqua));
    p.drawEllipse(QRect(10, 21, 4, 9));
    p.drawRect(QRect(15, 31, 4, 2));
    p.setBrush(c(colour::white));
    p.drawRect(QRect(11, 23, 2, 3));
}

void target(QPainter& p) {
    const QPoint centre(17, 21);
    int i = 0;
    // The radii must shrink, since each disc covers the middle of the one before. Even rings are
    // red and odd ones white, so five rings end in a red centre; only the outermost gets a black
    // edge.
    for (int r : {16, 13, 10, 7, 4}) {
        solid(p, i % 2 == 0 ? colour::red : colour::white, i == 0 ? colour::black : colour::red);
        p.drawEllipse(centre, r, r);
        ++i;
    }
    p.setPen(QPen(c(colour::black), 2));
    p.drawLine(centre, QPoint(33, 5));
    solid(p, colour::lime, colour::green);
    // Both feathers share the edge from (30, 8) to (33, 5), which lies on the arrow's shaft.
    p.drawPolygon(poly({{30, 8}, {29, 1}, {33, 5}}));
    p.drawPolygon(poly({{30, 8}, {37, 9}, {33, 5}}));
}

void alarmClock(QPainter& p) {
    solid(p, colour::teal, colour::black);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The left bell is
    // the half facing up and left, from 45 to 225 degrees; the right one mirrors it. The case
    // painted later overlaps both.
    p.drawPie(QRect(1, 1, 15, 15), 45 * 16, 180 * 16);
    p.drawPie(QRect(22, 1, 15, 15), -45 * 16, 180 * 16);
    p.setPen(QPen(c(colour::black), 2));
    p.drawLine(QPoint(10, 31), QPoint(6, 36));
    p.drawLine(QPoint(28, 31), QPoint(32, 36));
    solid(p, colour::teal, colour::black);
    p.drawEllipse(QRect(3, 5, 32, 32));
    solid(p, colour::white, colour::black);
    p.drawEllipse(QRect(7, 9, 24, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(c(colour::navy));
    const QPoint centre(19, 21);
    for (int h = 0; h < 12; ++h) {
        const qreal a = h * M_PI / 6;
        // Rounding puts each hour mark on a whole pixel: h = 1 gives (27.66, 26), so the mark is
        // at (28, 26). Every third mark is 2 x 2 pixels, the others a single one.
        const QPoint at(int(std::lround(19 + 10 * std::cos(a))),
                        int(std::lround(21 + 10 * std::sin(a))));
        p.drawRect(QRect(at.x(), at.y(), h % 3 == 0 ? 2 : 1, h % 3 == 0 ? 2 : 1));
    }
    p.setPen(QPen(c(colour::black), 2));
    p.drawLine(centre, QPoint(19, 13));
    p.drawLine(centre, QPoint(25, 25));
    p.setPen(QPen(c(colour::red), 1));
    p.drawLine(centre, QPoint(12, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(c(colour::black));
    p.drawRect(QRect(18, 20, 3, 3));
}

// The three visible faces share corners, and both side faces use the same downward edge, so they
// fit without gaps.
void die(QPainter& p) {
    const QPointF top(19, 2), right(35, 10), front(19, 18), left(3, 10);
    const QPointF down(0, 18);
    solid(p, colour::white, colour::black);
    p.drawPolygon(poly({top, right, front, left}));
    solid(p, colour::silver, colour::black);
    p.drawPolygon(poly({left, front, front + down, left + down}));
    solid(p, colour::gray, colour::black);
    p.drawPolygon(poly({front, right, right + down, front + down}));
    // Pips placed in each face's own plane, drawn as small pixel blocks: at this size a
    // transformed ellipse smears into its neighbour.
    auto pips = [&](QPointF origin, QPointF u, QPointF v, std::initializer_list<QPointF> at,
                    QRgb colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(c(colour));
        for (QPointF uv : at) {
            // u and v are whole edges of the face, so uv runs from 0 to 1 across it. On the left
            // face (0.3, 0.3) gives (3 + 4.8, 10 + 2.4 + 5.4) = (7.8, 17.8), which rounds to (8,
            // 18): a 3 x 3 block starting at (7, 17).
            const QPointF centre = origin + u * uv.x() + v * uv.y();
            p.drawRect(
                QRect(int(std::lround(centre.x())) - 1, int(std::lround(centre.y())) - 1, 3, 3));
        }
    };
    p.setPen(Qt::NoPen);
    p.setBrush(c(colour::red));
    p.drawEllipse(QRect(16, 8, 6, 4));
    pips(left, front - left, down, {{0.3, 0.3}, {0.7, 0.7}}, colour::black);
    pips(front, right - front, down, {{0.22, 0.2}, {0.5, 0.5}, {0.78, 0.8}}, colour::white);
}

void giftBox(QPainter& p) {
    solid(p, colour::yellow, colour::olive);
    p.drawEllipse(QRect(8, 2, 11, 9));
    p.drawEllipse(QRect(19, 2, 11, 9));
    solid(p, colour::fuchsia, colour::purple);
    p.drawRect(QRect(5, 17, 28, 19));
    p.drawRect(QRect(3, 11, 32, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(c(colour::yellow));
    // Without a pen a rectangle fills exactly its own size, while the one-unit edge of the lid
    // lies on rows 11 and 17. The ribbon fills rows 12 to 16 and so leaves that edge whole; the
    // two ribbon bars below keep inside the box's edge in the same way.
    p.drawRect(QRect(17, 12, 5, 5));
    p.drawRect(QRect(17, 18, 5, 18));
    p.drawRect(QRect(6, 25, 27, 3));
    p.setBrush(c(colour::white));
    p.drawRect(QRect(8, 20, 2, 2));
    p.drawRect(QRect(26, 31, 2, 2));
}

void trafficLight(QPainter& p) {
    solid(p, colour::gray, colour::black);
    p.drawRect(QRect(17, 33, 4, 4));
    solid(p, colour::black, colour::black);
    p.drawRoundedRect(QRect(10, 0, 18, 34), 4, 4);
    int y = 3;
    for (QRgb lamp : {colour::red, colour::yellow, colour::lime}) {
        solid(p, lamp, colour::gray);
        p.drawEllipse(QRect(14, y, 10, 9));
        // Lamps are 9 high and 10 apart, at y = 3, 13 and 23, which keeps all three inside the
        // housing.
        y += 10;
    }
    solid(p, colour::gray, colour::gray);
    p.drawRect(QRect(5, 4, 4, 2));
    p.drawRect(QRect(29, 4, 4, 2));
}

// The eye bumps go before the head, which covers their lower parts; the whites follow the head so
// that they stay whole.
void frog(QPainter& p) {
    solid(p, colour::lime, colour::green);
    p.drawEllipse(QRect(4, 3, 13, 13));
    p.drawEllipse(QRect(21, 3, 13, 13));
    p.drawEllipse(QRect(1, 11, 36, 25));
    solid(p, colour::white, colour::green);
    p.drawEllipse(QRect(6, 5, 9, 9));
    p.drawEllipse(QRect(23, 5, 9, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(c(colour::black));
    p.drawEllipse(QRect(9, 7, 4, 5));
    p.drawEllipse(QRect(26, 7, 4, 5));
    p.setBrush(c(colour::green));
    p.drawRect(QRect(16, 19, 2, 2));
    p.drawRect(QRect(21, 19, 2, 2));
    solid(p, colour::red, colour::green);
    // A chord from 190 over 160 degrees runs through the bottom to 350. Both ends are at the same
    // height, so the straight side is a level upper lip.
    p.drawChord(QRect(8, 17, 22, 14), 190 * 16, 160 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(c(colour::fuchsia));
    p.drawEllipse(QRect(4, 22, 4, 3));
    p.drawEllipse(QRect(30, 22, 4, 3));
}

} // namespace zorvik::picgen::motif
