// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plants, things and symbols.

#include "tools/picgen/motif_kit.h"
#include "tools/picgen/motifs.h"

#include <array>
#include <cmath>

namespace zorvik::picgen::motif {
using namespace kit;

// Paints small pictures of plants, objects and symbols through a QPainter, in fixed coordinates
// laid out around (19, 19), so a caller places and sizes them with the painter's transform. The
// functions do not call one another and share only the painter. Each sets a pen and brush before
// its first shape and leaves the last ones set on return, while transform and clip changes are
// undone by save and restore. Later shapes cover earlier ones, so the order of the calls is part
// of each picture.
void heart(QPainter& p) {
    QPainterPath path(QPointF(19, 35));
    path.cubicTo(4, 25, 0, 15, 5, 9);
    path.cubicTo(10, 3, 17, 5, 19, 11);
    path.cubicTo(21, 5, 28, 3, 33, 9);
    path.cubicTo(38, 15, 34, 25, 19, 35);
    style(p, rgb(255, 90, 165), rgb(170, 20, 95), 1.4);
    p.drawPath(path);
    gleam(p, QRectF(8, 10, 6, 5));
}

void house(QPainter& p) {
    // The chimney comes first so that the roof hides its foot. The right roof edge runs from (19,
    // 4) to (35, 20), so it passes y 10 at x 25 and y 15 at x 30, just where the chimney ends.
    style(p, rgb(170, 60, 40), rgb(100, 30, 10), 1.0);
    p.drawRect(QRectF(25, 6, 5, 9));
    style(p, rgb(245, 215, 150), rgb(120, 90, 40), 1.2);
    p.drawRect(QRectF(8, 18, 22, 18));
    style(p, rgb(195, 50, 40), rgb(110, 20, 10), 1.3);
    p.drawPolygon(poly({{3, 20}, {19, 4}, {35, 20}}));
    style(p, rgb(125, 75, 30), rgb(70, 40, 10), 1.0);
    p.drawRect(QRectF(16, 25, 7, 11));
    style(p, rgb(150, 210, 250), rgb(40, 90, 150), 1.0);
    p.drawRect(QRectF(10, 22, 5, 5));
    p.drawRect(QRectF(24.5, 22, 4.5, 5));
}

void pineTree(QPainter& p) {
    style(p, rgb(115, 65, 25), rgb(70, 35, 10), 1.0);
    p.drawRect(QRectF(16, 30, 6, 7));
    style(p, rgb(25, 125, 55), rgb(0, 70, 25), 1.2);
    // The tiers go from the lowest to the highest, so each base lies over the point of the tier
    // below: the middle one ends at y 22 and covers the lower tip at y 14. The lowest tier also
    // hides the top of the trunk.
    p.drawPolygon(poly({{19, 14}, {3, 31}, {35, 31}}));
    p.drawPolygon(poly({{19, 7}, {6, 22}, {32, 22}}));
    p.drawPolygon(poly({{19, 1}, {9, 13}, {29, 13}}));
    style(p, rgb(250, 215, 40), QColor(Qt::transparent));
    disc(p, QPointF(14, 27), 1.6);
    disc(p, QPointF(24, 19), 1.6);
    style(p, rgb(230, 40, 40), QColor(Qt::transparent));
    disc(p, QPointF(25, 28), 1.6);
    disc(p, QPointF(15, 18), 1.6);
}

void sunflower(QPainter& p) {
    stroke(p, rgb(50, 140, 40), 2.6);
    p.drawLine(QPointF(19, 22), QPointF(19, 38));
    style(p, rgb(70, 170, 50), rgb(30, 100, 20), 1.0);
    QPainterPath leafPath(QPointF(19, 32));
    leafPath.quadTo(24, 25, 31, 27);
    leafPath.quadTo(26, 33, 19, 32);
    p.drawPath(leafPath);
    const QPointF c(19, 15);
    style(p, rgb(255, 200, 0), rgb(200, 125, 0), 1.0);
    // Twelve petals at 30 degree steps fill the circle. Each is drawn pointing up from the origin,
    // and save and restore keep the turns from adding up. A petal starts 5 units from the centre,
    // so the disc of radius 6.5 drawn afterwards hides the inner ends.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 30);
        p.drawEllipse(QRectF(-2.6, -14.5, 5.2, 9.5));
        p.restore();
    }
    style(p, rgb(110, 60, 20), rgb(60, 30, 5), 1.0);
    disc(p, c, 6.5);
    style(p, rgb(70, 35, 10), QColor(Qt::transparent));
    for (QPointF d :
         {QPointF(-2, -2), QPointF(2, -2), QPointF(0, 1.5), QPointF(-3, 2), QPointF(3, 2)}) {
        disc(p, c + d, 0.8);
    }
}

void umbrella(QPainter& p) {
    stroke(p, rgb(70, 60, 60), 2.2);
    QPainterPath handle(QPointF(19, 17));
    handle.lineTo(19, 32);
    handle.quadTo(19, 36, 15.5, 36);
    handle.quadTo(12, 36, 12, 32);
    p.drawPath(handle);
    const std::array<QColor, 5> colours{rgb(230, 40, 40), rgb(250, 150, 20), rgb(250, 220, 30),
                                        rgb(60, 180, 60), rgb(40, 110, 230)};
    // The five pies share this box, so they meet at its centre (19, 19). Qt counts angles in
    // sixteenths of a degree, counter-clockwise from three o'clock, hence the factor 16 and the
    // negative span. Segment 0 runs from 180 to 144 degrees and segment 4 from 36 to 0, which
    // together make the upper half of the ellipse.
    const QRectF r(1, 3, 36, 32);
    for (int i = 0; i < 5; ++i) {
        style(p, colours[size_t(i)], rgb(60, 40, 40), 1.0);
        p.drawPie(r, (180 - i * 36) * 16, -36 * 16);
    }
    style(p, Qt::white, QColor(Qt::transparent));
    // White ellipses over the straight lower edge at y 19 give the canopy its scallops, so they
    // must follow the pies. They are 7.4 wide but only 7.2 apart, and the small overlap leaves no
    // coloured slivers between them.
    for (int i = 0; i < 5; ++i) {
        p.drawEllipse(QPointF(4.6 + i * 7.2, 19.5), 3.7, 2.6);
    }
    stroke(p, rgb(60, 40, 40), 1.0);
    // These boxes match the white ellipses above: the first has its centre at 0.9 + 3.7 = 4.6.
    // Only the upper half is traced, which outlines the scallops. Change both loops together.
    for (int i = 0; i < 5; ++i) {
        p.drawArc(QRectF(0.9 + i * 7.2, 16.9, 7.4, 5.2), 0, 180 * 16);
    }
    style(p, rgb(70, 60, 60), QColor(Qt::transparent));
    p.drawRect(QRectF(18, 0.5, 2, 3));
}

void key(QPainter& p) {
    p.save();
    // Turns the key by 40 degrees counter-clockwise about (19, 19), so the shapes below can be
    // laid out as a level key.
    p.translate(19, 19);
    p.rotate(-40);
    p.translate(-19, -19);
    const QColor steel = rgb(160, 170, 185);
    const QColor rim = rgb(70, 75, 95);
    style(p, steel, rim, 1.2);
    QPainterPath shape;
    shape.addEllipse(QPointF(7, 19), 7.5, 7.5);
    shape.addRect(QRectF(13, 17, 24, 4.5));
    shape.addRect(QRectF(28, 21, 3.5, 6));
    shape.addRect(QRectF(33, 21, 3.5, 4.5));
    // The bow, shaft and teeth overlap, for example between x 13 and 14.5. Winding fill must be
    // set before simplified() merges them, since the default odd-even rule would turn the overlaps
    // into holes. Merging leaves one outer outline with no lines across the joints.
    shape.setFillRule(Qt::WindingFill);
    p.drawPath(shape.simplified());
    style(p, Qt::white, rim, 1.2);
    disc(p, QPointF(6, 19), 3.2);
    p.restore();
    // The highlight is placed after the restore, in unturned coordinates, so it does not follow a
    // change of the angle above. The bow's centre (7, 19) ends up near (9.8, 26.7), and this box
    // lies on its upper left.
    gleam(p, QRectF(7, 22, 3, 3));
}

void bell(QPainter& p) {
    const QColor gold = rgb(235, 175, 40);
    const QColor rim = rgb(140, 90, 10);
    // The clapper is drawn first and reaches from y 30.3 to 36.7. The lip, which ends at y 33,
    // then covers its upper part.
    style(p, rgb(150, 100, 20), rim, 1.0);
    disc(p, QPointF(19, 33.5), 3.2);
    QPainterPath body(QPointF(19, 6));
    body.cubicTo(27, 6, 29, 13, 29, 20);
    body.quadTo(29, 27, 35, 30);
    body.lineTo(3, 30);
    body.quadTo(9, 27, 9, 20);
    body.cubicTo(9, 13, 11, 6, 19, 6);
    style(p, gold, rim, 1.3);
    p.drawPath(body);
    p.drawRoundedRect(QRectF(2, 29, 34, 4), 2, 2);
    gleam(p, QRectF(12, 11, 3, 10));
    style(p, rgb(220, 30, 40), rgb(120, 0, 10), 1.0);
    p.drawPolygon(poly({{19, 5}, {10, 0.5}, {11, 8.5}}));
    p.drawPolygon(poly({{19, 5}, {28, 0.5}, {27, 8.5}}));
    disc(p, QPointF(19, 5), 2.2);
}

void mug(QPainter& p) {
    stroke(p, rgb(170, 170, 175), 1.4);
    for (qreal x : {11.0, 16.5, 22.0}) {
        QPainterPath steam(QPointF(x, 9));
        steam.cubicTo(x - 3, 6, x + 3, 4, x, 0.5);
        p.drawPath(steam);
    }
    const QColor body = rgb(30, 150, 130);
    const QColor rim = rgb(10, 80, 70);
    // The handle is one arc stroked twice: the wide dark line stays visible by (5.5 - 3.2) / 2 =
    // 1.15 units on each side of the lighter one. Starting at -90 degrees and spanning 180 gives
    // the right half of the ellipse. Both calls must use the same box and angles.
    stroke(p, rim, 5.5);
    p.drawArc(QRectF(22, 16, 12, 13), -90 * 16, 180 * 16);
    stroke(p, body, 3.2);
    p.drawArc(QRectF(22, 16, 12, 13), -90 * 16, 180 * 16);
    style(p, body, rim, 1.3);
    p.drawRoundedRect(QRectF(5, 11, 22, 25), 3, 3);
    style(p, rgb(110, 60, 25), rim, 1.0);
    p.drawEllipse(QRectF(6, 10, 20, 4));
    style(p, Qt::white, QColor(Qt::transparent));
    QPainterPath h(QPointF(16, 30));
    h.cubicTo(9, 25, 11, 19, 16, 22);
    h.cubicTo(21, 19, 23, 25, 16, 30);
    p.drawPath(h);
}

void anchor(QPainter& p) {
    const QColor navy = rgb(25, 45, 115);
    stroke(p, navy, 2.6);
    disc(p, QPointF(19, 5.5), 3.5);
    p.drawLine(QPointF(19, 9), QPointF(19, 34));
    p.drawLine(QPointF(11, 14), QPointF(27, 14));
    // The arm runs through the foot of the shank at (19, 34). Its ends at (5, 23) and (33, 23) lie
    // inside the two flukes, which are filled later and hide them.
    QPainterPath arm(QPointF(5, 23));
    arm.quadTo(7, 34, 19, 34);
    arm.quadTo(31, 34, 33, 23);
    p.drawPath(arm);
    style(p, navy, navy, 1.0);
    p.drawPolygon(poly({{1, 25}, {5, 19}, {9, 25}}));
    p.drawPolygon(poly({{29, 25}, {33, 19}, {37, 25}}));
    style(p, rgb(200, 150, 80), rgb(120, 80, 30), 0.8);
    p.drawRoundedRect(QRectF(9, 12.5, 4, 3), 1, 1);
    p.drawRoundedRect(QRectF(25, 12.5, 4, 3), 1, 1);
}

void car(QPainter& p) {
    style(p, rgb(215, 30, 40), rgb(120, 0, 10), 1.3);
    // The cabin reaches down to y 19 and the body starts at y 18, so drawing the body second hides
    // the seam. The wheels are centred on the body's lower edge, 18 + 11 = 29.
    QPainterPath cabin(QPointF(8, 19));
    cabin.lineTo(12, 9);
    cabin.lineTo(25, 9);
    cabin.lineTo(31, 19);
    cabin.closeSubpath();
    p.drawPath(cabin);
    p.drawRoundedRect(QRectF(1, 18, 36, 11), 3, 3);
    style(p, rgb(175, 225, 250), rgb(40, 90, 150), 1.0);
    p.drawPolygon(poly({{10.5, 18}, {13.5, 11}, {18, 11}, {18, 18}}));
    p.drawPolygon(poly({{20, 18}, {20, 11}, {24, 11}, {28.5, 18}}));
    style(p, rgb(255, 230, 80), rgb(150, 110, 0), 0.8);
    p.drawRect(QRectF(33, 20, 3, 3));
    style(p, rgb(30, 30, 30), Qt::black, 1.0);
    disc(p, QPointF(9.5, 29), 5);
    disc(p, QPointF(28.5, 29), 5);
    style(p, rgb(190, 190, 200), QColor(Qt::transparent));
    disc(p, QPointF(9.5, 29), 2);
    disc(p, QPointF(28.5, 29), 2);
}

void sailboat(QPainter& p) {
    stroke(p, rgb(90, 60, 30), 1.6);
    p.drawLine(QPointF(19, 2), QPointF(19, 28));
    style(p, rgb(230, 40, 40), QColor(Qt::transparent));
    p.drawPolygon(poly({{19, 1.5}, {25, 3.5}, {19, 5.5}}));
    style(p, Qt::white, rgb(120, 120, 140), 1.1);
    p.drawPolygon(poly({{20.5, 6}, {20.5, 25}, {34, 25}}));
    style(p, rgb(255, 145, 20), rgb(170, 80, 0), 1.1);
    p.drawPolygon(poly({{17.5, 9}, {17.5, 25}, {6, 25}}));
    style(p, rgb(140, 85, 35), rgb(80, 45, 10), 1.2);
    p.drawPolygon(poly({{3, 27}, {35, 27}, {30, 33}, {8, 33}}));
    stroke(p, rgb(50, 130, 220), 2.0);
    // Each pass adds one crest and one trough, 8 units long, so five passes reach x 40. A
    // quadratic curve goes only halfway to its control point: 32.5 gives a crest at y 33.75 and
    // 37.5 a trough at y 36.25.
    QPainterPath waves(QPointF(0, 35));
    for (int i = 0; i < 5; ++i) {
        waves.quadTo(i * 8 + 2, 32.5, i * 8 + 4, 35);
        waves.quadTo(i * 8 + 6, 37.5, i * 8 + 8, 35);
    }
    p.drawPath(waves);
}

void rocket(QPainter& p) {
    p.save();
    // Tilts the upright rocket 40 degrees clockwise about (19, 19). Flame and fins come before the
    // body, which covers their inner edges.
    p.translate(19, 19);
    p.rotate(40);
    p.translate(-19, -19);
    style(p, rgb(255, 200, 30), rgb(240, 100, 0), 1.0);
    p.drawPolygon(poly({{15, 29}, {23, 29}, {19, 39}}));
    const QColor fin = rgb(220, 35, 35);
    const QColor finRim = rgb(120, 0, 0);
    style(p, fin, finRim, 1.1);
    p.drawPolygon(poly({{14, 19}, {7, 30}, {14, 28}}));
    p.drawPolygon(poly({{24, 19}, {31, 30}, {24, 28}}));
    QPainterPath body(QPointF(19, 1));
    body.cubicTo(27, 7, 26, 22, 24, 29);
    body.lineTo(14, 29);
    body.cubicTo(12, 22, 11, 7, 19, 1);
    style(p, rgb(230, 232, 240), rgb(80, 85, 105), 1.2);
    p.drawPath(body);
    // The inner save limits the clip to the nose. Its restore drops the clip but keeps the tilt,
    // which the window still needs. Clipping to the body gives the plain red rectangle the curved
    // sides of the nose.
    p.save();
    p.setClipPath(body);
    style(p, fin, QColor(Qt::transparent));
    p.drawRect(QRectF(10, 0, 18, 7));
    p.restore();
    style(p, rgb(70, 160, 235), rgb(30, 50, 100), 1.3);
    disc(p, QPointF(19, 14), 3.6);
    p.restore();
}

void lightBulb(QPainter& p) {
    QPainterPath glass;
    glass.addEllipse(QPointF(19, 13.5), 12, 12);
    QPainterPath neck(QPointF(12, 22));
    neck.lineTo(14, 28);
    neck.lineTo(24, 28);
    neck.lineTo(26, 22);
    neck.closeSubpath();
    // Uniting glass and neck gives a single outline; drawn apart, their edges would cross the
    // bulb. At y 22 the circle spans about x 10.5 to 27.5, so the neck's upper corners at 12 and
    // 26 lie within it and leave no gap.
    glass = glass.united(neck);
    style(p, rgb(255, 245, 150), rgb(185, 150, 30), 1.3);
    p.drawPath(glass);
    stroke(p, rgb(240, 120, 20), 1.2);
    p.drawPolyline(poly({{15, 27},
                         {15, 18},
                         {16.5, 15},
                         {18, 18},
                         {19.5, 15},
                         {21, 18},
                         {22.5, 15},
                         {23, 18},
                         {23, 27}}));
    gleam(p, QRectF(11, 7, 4, 7));
    style(p, rgb(150, 150, 160), rgb(70, 70, 80), 1.0);
    p.drawRoundedRect(QRectF(13.5, 28, 11, 3), 1, 1);
    p.drawRoundedRect(QRectF(13.5, 31, 11, 3), 1, 1);
    style(p, rgb(60, 60, 70), QColor(Qt::transparent));
    p.drawRoundedRect(QRectF(16, 34, 6, 2.5), 1, 1);
}

void musicNotes(QPainter& p) {
    const QColor ink = rgb(25, 25, 30);
    style(p, ink, QColor(Qt::transparent));
    p.drawPolygon(poly({{12, 7}, {33, 2}, {33, 7.5}, {12, 12.5}}));
    p.drawRect(QRectF(11, 8, 2.2, 23));
    p.drawRect(QRectF(31, 3, 2.2, 24));
    // Each head is an ellipse around the origin, moved into place and then tilted, so it turns
    // about its own centre. After the tilt it reaches about 4.8 units to the right, which brings
    // it to the outer edge of its stem: 8.5 + 4.8 = 13.3 against 13.2.
    for (QPointF head : {QPointF(8.5, 31), QPointF(28.5, 27)}) {
        p.save();
        p.translate(head);
        p.rotate(-22);
        p.drawEllipse(QRectF(-5, -3.5, 10, 7));
        p.restore();
    }
}

void balloons(QPainter& p) {
    // The strings share the end point (19, 37) and are drawn first, so that the knots cover their
    // upper ends.
    stroke(p, rgb(110, 110, 110), 1.0);
    p.drawLine(QPointF(9, 20), QPointF(19, 37));
    p.drawLine(QPointF(28, 18), QPointF(19, 37));
    p.drawLine(QPointF(19, 25), QPointF(19, 37));
    // All parts are placed relative to the centre c. The knot's point at c.y + 8 is covered by the
    // balloon, which reaches down to c.y + 8.5, so the two always join.
    auto balloon = [&](QPointF c, const QColor& fill, const QColor& rim) {
        style(p, fill, rim, 1.1);
        p.drawPolygon(
            poly({{c.x(), c.y() + 8}, {c.x() - 2, c.y() + 10.5}, {c.x() + 2, c.y() + 10.5}}));
        p.drawEllipse(QRectF(c.x() - 7, c.y() - 9, 14, 17.5));
        gleam(p, QRectF(c.x() - 4.5, c.y() - 6, 3, 5));
    };
    balloon({9, 10}, rgb(230, 40, 50), rgb(130, 0, 10));
    balloon({28, 8.5}, rgb(40, 120, 230), rgb(10, 50, 130));
    // The yellow balloon spans x 12 to 26 and overlaps both others, so being drawn last puts it in
    // front.
    balloon({19, 15}, rgb(250, 205, 30), rgb(160, 110, 0));
}

void lightning(QPainter& p) {
    style(p, rgb(255, 215, 0), rgb(205, 95, 0), 1.6);
    p.drawPolygon(poly({{23, 1}, {7, 21}, {17, 21}, {12, 37}, {31, 14}, {21, 14}, {28, 1}}));
    gleam(p, QRectF(18, 4, 3, 6));
}

void snowflake(QPainter& p) {
    const QPointF c(19, 19);
    stroke(p, rgb(70, 160, 230), 2.3);
    // One arm with its four twigs is drawn pointing up and repeated every 60 degrees. The arms
    // reach 17 units from (19, 19), and the disc drawn last hides the point where they meet.
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 60);
        p.drawLine(QPointF(0, 0), QPointF(0, -17));
        p.drawLine(QPointF(0, -10), QPointF(-5, -14.5));
        p.drawLine(QPointF(0, -10), QPointF(5, -14.5));
        p.drawLine(QPointF(0, -5), QPointF(-3.5, -8));
        p.drawLine(QPointF(0, -5), QPointF(3.5, -8));
        p.restore();
    }
    style(p, rgb(200, 235, 255), rgb(70, 160, 230), 1.2);
    disc(p, c, 3);
}

void diamond(QPainter& p) {
    const QColor rim = rgb(20, 90, 150);
    // The facets share these corner points, so neighbours meet without gaps and moving one point
    // reshapes every facet that uses it. m1 and m2 lie on the line from l to r at y 16, which
    // divides the top facets from the lower ones.
    const QPointF tl(10, 8), tr(28, 8), r(36, 16), b(19, 36), l(2, 16);
    const QPointF m1(14, 16), m2(24, 16);
    auto facet = [&](QPolygonF f, const QColor& c) {
        style(p, c, rim, 1.0);
        p.drawPolygon(f);
    };
    facet(poly({tl, tr, m2, m1}), rgb(205, 245, 255));
    facet(poly({tl, m1, l}), rgb(150, 225, 250));
    facet(poly({tr, r, m2}), rgb(110, 205, 245));
    facet(poly({l, m1, b}), rgb(90, 190, 240));
    facet(poly({m1, m2, b}), rgb(60, 165, 230));
    facet(poly({m2, r, b}), rgb(35, 130, 210));
    stroke(p, Qt::white, 1.2);
    p.drawLine(QPointF(31, 1), QPointF(31, 6));
    p.drawLine(QPointF(28.5, 3.5), QPointF(33.5, 3.5));
}

void crown(QPainter& p) {
    const QColor gold = rgb(245, 195, 30);
    const QColor rim = rgb(155, 105, 0);
    style(p, gold, rim, 1.3);
    p.drawPolygon(poly({{4, 31}, {3, 12}, {11, 21}, {19, 7}, {27, 21}, {35, 12}, {34, 31}}));
    // Each ball sits one unit above a point of the outline, as (19, 6) does over (19, 7), so these
    // need to move along with the polygon.
    for (QPointF tip : {QPointF(3, 11), QPointF(19, 6), QPointF(35, 11)}) {
        disc(p, tip, 2.4);
    }
    style(p, rgb(225, 160, 20), rim, 1.1);
    p.drawRect(QRectF(4, 26, 30, 6));
    style(p, rgb(220, 20, 40), rgb(110, 0, 10), 0.8);
    disc(p, QPointF(19, 29), 2.3);
    style(p, rgb(40, 110, 230), rgb(10, 40, 120), 0.8);
    disc(p, QPointF(10.5, 29), 1.8);
    style(p, rgb(30, 170, 70), rgb(0, 80, 20), 0.8);
    disc(p, QPointF(27.5, 29), 1.8);
}

void iceCream(QPainter& p) {
    QPainterPath cone(QPointF(10, 19));
    cone.lineTo(28, 19);
    cone.lineTo(19, 37.5);
    cone.closeSubpath();
    style(p, rgb(230, 175, 100), rgb(150, 100, 40), 1.2);
    p.drawPath(cone);
    p.save();
    // The waffle lines run well past the cone and are cut to its shape here. The restore below
    // must come before the scoop, which is wider than the cone.
    p.setClipPath(cone);
    stroke(p, rgb(175, 120, 55), 1.0);
    // The second line mirrors the first about x 19: for i = 0 they start at 6 and 32, and 38 - 6 =
    // 32. Starting at -2 brings in lines from beyond the sides, so that the lower part of the cone
    // is crossed too.
    for (int i = -2; i < 5; ++i) {
        p.drawLine(QPointF(6 + i * 5, 19), QPointF(20 + i * 5, 38));
        p.drawLine(QPointF(32 - i * 5, 19), QPointF(18 - i * 5, 38));
    }
    p.restore();
    QPainterPath scoop(QPointF(8, 20));
    scoop.cubicTo(3, 4, 35, 4, 30, 20);
    scoop.quadTo(27, 23, 24, 20.5);
    scoop.quadTo(21, 24, 18, 21);
    scoop.quadTo(14, 24, 12, 20.5);
    scoop.quadTo(10, 22.5, 8, 20);
    style(p, rgb(170, 235, 195), rgb(50, 140, 95), 1.3);
    p.drawPath(scoop);
    style(p, rgb(100, 55, 25), QColor(Qt::transparent));
    for (QPointF chip :
         {QPointF(12, 14), QPointF(19, 11), QPointF(25, 15), QPointF(16, 18), QPointF(23, 9.5)}) {
        p.drawRect(QRectF(chip.x() - 1, chip.y() - 0.8, 2.2, 1.8));
    }
    style(p, rgb(215, 20, 40), rgb(120, 0, 10), 1.0);
    disc(p, QPointF(19, 4.5), 3.2);
    stroke(p, rgb(60, 120, 30), 1.1);
    p.drawLine(QPointF(20, 2), QPointF(23, -1));
}

} // namespace zorvik::picgen::motif
