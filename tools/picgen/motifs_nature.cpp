// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fruit, vegetables and animals.

#include "tools/picgen/motif_kit.h"
#include "tools/picgen/motifs.h"

#include <cmath>

namespace zorvik::picgen::motif {
using namespace kit;

namespace {

// Builds a closed leaf from two quadratic curves, one out and one back. The normal is not scaled
// to unit length: it is as long as the leaf, so bulge is a fraction of that length. From (0, 0) to
// (10, 0) with bulge 0.35 the control points are (5, 3.5) and (5, -3.5), and the edges reach half
// that far, 1.75 to each side.
QPainterPath leafPath(QPointF from, QPointF to, qreal bulge) {
    const QPointF mid = (from + to) / 2;
    const QPointF normal(-(to.y() - from.y()), to.x() - from.x());
    QPainterPath leaf(from);
    leaf.quadTo(mid + normal * bulge, to);
    leaf.quadTo(mid - normal * bulge, from);
    return leaf;
}

// Replaces the painter's pen and brush and does not put them back, so a caller has to set its own
// style before drawing its next shape.
void leaf(QPainter& p, QPointF from, QPointF to, qreal bulge = 0.35) {
    style(p, rgb(70, 170, 50), rgb(30, 100, 20), 1.0);
    p.drawPath(leafPath(from, to, bulge));
}

} // namespace

// The stem goes first because it starts at y = 12, just below the notch at (19, 11); the body
// painted over it hides that end. The body's four curves mirror each other about x = 19 and return
// to the notch, so the outline closes without closeSubpath().
void apple(QPainter& p) {
    stroke(p, rgb(110, 60, 20), 2.4);
    QPainterPath stem(QPointF(19, 12));
    stem.quadTo(19, 6, 22, 2);
    p.drawPath(stem);
    QPainterPath body(QPointF(19, 11));
    body.cubicTo(13, 6, 3, 9, 4, 20);
    body.cubicTo(5, 30, 12, 37, 19, 34);
    body.cubicTo(26, 37, 33, 30, 34, 20);
    body.cubicTo(35, 9, 25, 6, 19, 11);
    style(p, rgb(220, 25, 30), rgb(130, 0, 0), 1.3);
    p.drawPath(body);
    leaf(p, QPointF(21, 7), QPointF(33, 3));
    gleam(p, QRectF(8, 14, 5, 9));
}

// Both stems start inside the fruit and end at (22, 4). The left one starts at y = 25 while its
// cherry reaches up to 29 - 7.5 = 21.5, so drawing the discs afterwards hides the stem's end.
void cherries(QPainter& p) {
    stroke(p, rgb(60, 130, 30), 1.8);
    QPainterPath stems(QPointF(11, 25));
    stems.quadTo(13, 12, 22, 4);
    // Starts a second subpath; a lineTo here would join the two stems with a visible stroke.
    stems.moveTo(27, 27);
    stems.quadTo(26, 14, 22, 4);
    p.drawPath(stems);
    leaf(p, QPointF(22, 4), QPointF(33, 8), 0.3);
    style(p, rgb(175, 0, 40), rgb(90, 0, 20), 1.2);
    disc(p, QPointF(11, 29), 7.5);
    disc(p, QPointF(27, 30), 7.5);
    gleam(p, QRectF(7, 25, 3.5, 4.5));
    gleam(p, QRectF(23, 26, 3.5, 4.5));
}

// The two curves form the outer and the inner edge, and closeSubpath() joins them across the top
// at y = 6. The brown ellipse and the small disc come last, to cover that straight cut and the
// sharp point at (35, 27).
void banana(QPainter& p) {
    QPainterPath body(QPointF(7, 6));
    body.cubicTo(1, 26, 18, 38, 35, 27);
    body.cubicTo(21, 29, 11, 21, 12, 6);
    body.closeSubpath();
    style(p, rgb(250, 215, 40), rgb(150, 110, 0), 1.3);
    p.drawPath(body);
    stroke(p, rgb(215, 170, 20), 1.2);
    QPainterPath ridge(QPointF(9, 9));
    ridge.cubicTo(7, 23, 18, 31, 31, 28);
    p.drawPath(ridge);
    style(p, rgb(90, 60, 20), QColor(Qt::transparent));
    p.drawEllipse(QRectF(7, 3, 5, 4));
    disc(p, QPointF(35, 27), 1.8);
}

void grapes(QPainter& p) {
    stroke(p, rgb(110, 70, 30), 2.0);
    p.drawLine(QPointF(18, 10), QPointF(20, 3));
    leaf(p, QPointF(20, 4), QPointF(32, 3), 0.4);
    // Rows of four, three, two and one berries, each row shifted by about half a berry. Neighbours
    // stand 7 to 7.5 units apart but are 8.6 wide, so they overlap and the later entry lies in
    // front: the order of this list decides which berry covers which.
    const QPointF berries[] = {{8, 14},    {15.5, 14},   {23, 14}, {30, 14},   {11.5, 20.5},
                               {19, 20.5}, {26.5, 20.5}, {15, 27}, {22.5, 27}, {19, 33}};
    for (QPointF c : berries) {
        style(p, rgb(125, 50, 160), rgb(60, 15, 85), 1.1);
        disc(p, c, 4.3);
        gleam(p, QRectF(c.x() - 2.5, c.y() - 2.5, 2, 2));
    }
}

// The skin's dots, the gleam, the stalk and the leaf all lie on top of the disc, so the disc has
// to be painted first.
void orange(QPainter& p) {
    style(p, rgb(250, 140, 10), rgb(190, 85, 0), 1.3);
    disc(p, QPointF(19, 21), 15);
    // drawPoint() uses only the pen, so the pen's width of 1.0 is the size of each dot.
    p.setPen(QPen(rgb(215, 105, 0), 1.0));
    for (QPointF d : {QPointF(25, 25), QPointF(14, 28), QPointF(27, 16), QPointF(20, 31),
                      QPointF(10, 20), QPointF(29, 29)}) {
        p.drawPoint(d);
    }
    gleam(p, QRectF(9, 12, 6, 6));
    style(p, rgb(110, 70, 30), QColor(Qt::transparent));
    disc(p, QPointF(19, 6.5), 1.8);
    leaf(p, QPointF(19, 6), QPointF(30, 2), 0.4);
}

// The stem's lower end at y = 8 lies under the body, whose top is at y = 6. The body's curves are
// mirrored about x = 19, so a change to a control point on one side needs its twin changed: x = 34
// on the right pairs with x = 4 on the left.
void pear(QPainter& p) {
    stroke(p, rgb(110, 60, 20), 2.2);
    p.drawLine(QPointF(19, 8), QPointF(17, 1));
    QPainterPath body(QPointF(19, 6));
    body.cubicTo(25, 6, 24, 14, 27, 18);
    body.cubicTo(34, 24, 32, 36, 19, 36);
    body.cubicTo(6, 36, 4, 24, 11, 18);
    body.cubicTo(14, 14, 13, 6, 19, 6);
    style(p, rgb(180, 210, 60), rgb(100, 125, 20), 1.3);
    p.drawPath(body);
    leaf(p, QPointF(19, 4), QPointF(29, 5), 0.35);
    gleam(p, QRectF(10, 22, 4, 7));
}

void strawberry(QPainter& p) {
    QPainterPath body(QPointF(19, 37));
    body.cubicTo(8, 31, 2, 18, 7, 12);
    body.cubicTo(11, 8, 27, 8, 31, 12);
    body.cubicTo(36, 18, 30, 31, 19, 37);
    style(p, rgb(230, 30, 50), rgb(140, 0, 20), 1.3);
    p.drawPath(body);
    style(p, rgb(255, 230, 100), QColor(Qt::transparent));
    // Seeds in rows of four, three, two and one, narrowing with the fruit.
    for (int row = 0; row < 4; ++row) {
        const int n = 4 - row;
        for (int i = 0; i < n; ++i) {
            // Centres the row on x = 19. Row 0 has n = 4, which gives x = 10, 16, 22 and 28. The
            // divisor must stay 2.0: a whole-number division would turn 1.5 into 1 and push the
            // even-sized rows sideways.
            const qreal x = 19 + (i - (n - 1) / 2.0) * 6;
            // Seeds with an odd i + row sit 1.2 lower, which breaks up the straight rows. The
            // single seed of row 3 lands at 16 + 15.6 + 1.2 = 32.8.
            const qreal y = 16 + row * 5.2 + ((i + row) % 2) * 1.2;
            p.drawEllipse(QRectF(x - 0.9, y - 1.3, 1.8, 2.6));
        }
    }
    for (int i = 0; i < 5; ++i) {
        // The angles run 200, 235, 270, 305 and 340 degrees, evenly to both sides of straight
        // down. Their sines are negative and y grows downwards, so subtracting the sine lowers the
        // tip: the middle leaf, at 270 degrees, ends at (19, 19).
        const qreal a = (200 + i * 35) * M_PI / 180;
        leaf(p, QPointF(19, 10), QPointF(19 + 10 * std::cos(a), 10 - 6 * std::sin(a) + 3), 0.25);
    }
    stroke(p, rgb(40, 110, 20), 2.0);
    p.drawLine(QPointF(19, 9), QPointF(20, 3));
}

// The slice is drawn level and tilted as a whole. Moving the origin to (19, 19), rotating and
// moving back turns it about that point instead of the corner of the box; save() and restore()
// keep the tilt from reaching later drawing.
void watermelon(QPainter& p) {
    p.save();
    p.translate(19, 19);
    p.rotate(-15);
    p.translate(-19, -19);
    const QPointF c(19, 12);
    // Draws the lower half of a disc with whatever pen and brush are set, so each call needs its
    // style set first. The path starts at the centre and the arc runs counter-clockwise from 180
    // degrees through the bottom; closing it leaves a flat top at y = 12.
    auto half = [&](qreal r) {
        QPainterPath path(c);
        path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, 180);
        path.closeSubpath();
        p.drawPath(path);
    };
    // Rind, pale layer and flesh are half discs on one centre and must go from large to small, as
    // each covers the middle of the one before. Radii 19, 16 and 14.5 leave bands 3 and 1.5 units
    // wide.
    style(p, rgb(30, 130, 40), rgb(10, 80, 20), 1.2);
    half(19);
    style(p, rgb(210, 240, 170), QColor(Qt::transparent));
    half(16);
    style(p, rgb(240, 55, 75), QColor(Qt::transparent));
    half(14.5);
    style(p, rgb(30, 20, 20), QColor(Qt::transparent));
    for (QPointF s : {QPointF(9, 17), QPointF(15, 22), QPointF(23, 22), QPointF(29, 17),
                      QPointF(19, 16), QPointF(12.5, 14), QPointF(25.5, 14)}) {
        p.drawEllipse(QRectF(s.x() - 1, s.y() - 1.7, 2, 3.4));
    }
    p.restore();
}

// Drawn upright and turned 35 degrees about (19, 19), so the coordinates below are those of the
// standing carrot.
void carrot(QPainter& p) {
    p.save();
    p.translate(19, 19);
    p.rotate(35);
    p.translate(-19, -19);
    style(p, rgb(60, 160, 40), rgb(30, 100, 20), 1.0);
    // Three blades from the same foot at (19, 8), with tips at x = 13, 19 and 25. The root is
    // painted afterwards and covers the foot, because its curved top rises to y = 7.5 there.
    for (qreal dx : {-5.0, 0.0, 5.0}) {
        QPainterPath top(QPointF(19, 8));
        top.quadTo(19 + dx * 1.4 - 3, 2, 19 + dx * 1.2, -1);
        top.quadTo(19 + dx * 1.4 + 3, 2, 19, 8);
        p.drawPath(top);
    }
    QPainterPath body(QPointF(12, 10));
    body.quadTo(19, 5, 26, 10);
    body.lineTo(20, 38);
    body.quadTo(19, 39, 18, 38);
    body.closeSubpath();
    style(p, rgb(245, 125, 25), rgb(175, 70, 0), 1.3);
    p.drawPath(body);
    stroke(p, rgb(195, 85, 0), 1.0);
    p.drawLine(QPointF(14, 16), QPointF(18, 16));
    p.drawLine(QPointF(20, 21), QPointF(23, 21));
    p.drawLine(QPointF(16, 27), QPointF(19, 27));
    p.restore();
}

// The stem's path is left open at the top: the fill closes it, but no rim is drawn there. The cap,
// painted next, covers that edge, since its underside hangs to y = 23 in the middle while the stem
// starts at y = 20.
void mushroom(QPainter& p) {
    QPainterPath stem(QPointF(13, 20));
    stem.quadTo(10, 32, 12, 36);
    stem.lineTo(26, 36);
    stem.quadTo(28, 32, 25, 20);
    style(p, rgb(245, 230, 195), rgb(150, 125, 85), 1.2);
    p.drawPath(stem);
    QPainterPath cap(QPointF(2, 21));
    cap.cubicTo(2, 3, 36, 3, 36, 21);
    cap.quadTo(19, 25, 2, 21);
    style(p, rgb(150, 85, 35), rgb(80, 40, 10), 1.3);
    p.drawPath(cap);
    gleam(p, QRectF(9, 9, 8, 4));
    stroke(p, rgb(60, 150, 40), 1.6);
    p.drawLine(QPointF(4, 36), QPointF(34, 36));
    p.drawLine(QPointF(7, 36), QPointF(6, 32));
    p.drawLine(QPointF(31, 36), QPointF(33, 32));
}

// Tail and top fin come before the body so that the body's ellipse hides where they are attached:
// the tail starts at x = 27 and the body reaches x = 30.
void fish(QPainter& p) {
    style(p, rgb(255, 150, 40), rgb(180, 80, 0), 1.1);
    p.drawPolygon(poly({{27, 19}, {37, 9}, {36, 19}, {37, 29}}));
    p.drawPolygon(poly({{12, 11}, {17, 4}, {23, 11}}));
    style(p, rgb(40, 120, 220), rgb(10, 50, 120), 1.3);
    p.drawEllipse(QRectF(2, 9, 28, 20));
    stroke(p, rgb(10, 50, 120), 1.1);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. From -60 over
    // 120 degrees this is the right-hand side of the ellipse, a gill line curving towards the
    // tail.
    p.drawArc(QRectF(6, 12, 8, 14), -60 * 16, 120 * 16);
    style(p, rgb(120, 190, 255), QColor(Qt::transparent));
    p.drawEllipse(QRectF(13, 20, 10, 5));
    style(p, Qt::white, rgb(10, 50, 120), 1.0);
    disc(p, QPointF(9, 16), 2.8);
    style(p, Qt::black, QColor(Qt::transparent));
    disc(p, QPointF(8.5, 16), 1.4);
    // A transparent fill with a visible edge leaves only the bubbles' rims, so the background
    // shows through them.
    style(p, QColor(Qt::transparent), rgb(90, 160, 230), 1.0);
    disc(p, QPointF(5, 5), 2);
    disc(p, QPointF(2.5, 1.5), 1.3);
}

// Outer and inner ears are painted before the head, whose ellipse then cuts off their lower
// corners in a smooth curve. Everything on the face has to follow the head.
void cat(QPainter& p) {
    const QColor fur = rgb(150, 150, 158);
    const QColor rim = rgb(70, 70, 78);
    style(p, fur, rim, 1.3);
    p.drawPolygon(poly({{4, 19}, {6, 2}, {17, 11}}));
    p.drawPolygon(poly({{34, 19}, {32, 2}, {21, 11}}));
    style(p, rgb(255, 170, 190), QColor(Qt::transparent));
    p.drawPolygon(poly({{7, 14}, {8, 6}, {13, 11}}));
    p.drawPolygon(poly({{31, 14}, {30, 6}, {25, 11}}));
    style(p, fur, rim, 1.3);
    p.drawEllipse(QRectF(3, 9, 32, 27));
    style(p, rgb(130, 205, 60), rgb(40, 90, 20), 1.0);
    p.drawEllipse(QRectF(9, 17, 7, 7));
    p.drawEllipse(QRectF(22, 17, 7, 7));
    style(p, Qt::black, QColor(Qt::transparent));
    p.drawEllipse(QRectF(11.6, 17.5, 1.8, 6));
    p.drawEllipse(QRectF(24.6, 17.5, 1.8, 6));
    style(p, rgb(240, 110, 140), QColor(Qt::transparent));
    p.drawPolygon(poly({{16.5, 26}, {21.5, 26}, {19, 29}}));
    stroke(p, rgb(60, 60, 60), 1.0);
    p.drawLine(QPointF(19, 29), QPointF(19, 31));
    // Two lower half circles, from 180 degrees over another 180. Their boxes touch at x = 19, so
    // they meet at (19, 31), exactly where the line down from the nose ends.
    p.drawArc(QRectF(15, 29, 4, 4), 180 * 16, 180 * 16);
    p.drawArc(QRectF(19, 29, 4, 4), 180 * 16, 180 * 16);
    stroke(p, rgb(235, 235, 235), 1.0);
    p.drawLine(QPointF(13, 28), QPointF(0, 26));
    p.drawLine(QPointF(13, 30), QPointF(1, 31));
    p.drawLine(QPointF(25, 28), QPointF(38, 26));
    p.drawLine(QPointF(25, 30), QPointF(37, 31));
}

// Painted from back to front: feet, wings, body, then the white parts and the face. The body
// covers the inner side of the wings and the tops of the feet.
void penguin(QPainter& p) {
    const QColor beak = rgb(250, 150, 20);
    style(p, beak, rgb(170, 80, 0), 1.0);
    p.drawEllipse(QRectF(10, 32, 8, 5));
    p.drawEllipse(QRectF(20, 32, 8, 5));
    style(p, rgb(35, 35, 50), rgb(10, 10, 20), 1.0);
    p.save();
    // Moving to the wing's centre before rotating lets the ellipse, centred on the origin, spin in
    // place. The left wing's 20 degrees and the right wing's -20 swing their lower ends outwards.
    p.translate(8, 21);
    p.rotate(20);
    p.drawEllipse(QRectF(-3, -8, 6, 16));
    p.restore();
    p.save();
    p.translate(30, 21);
    p.rotate(-20);
    p.drawEllipse(QRectF(-3, -8, 6, 16));
    p.restore();
    p.drawEllipse(QRectF(8, 2, 22, 33));
    style(p, Qt::white, QColor(Qt::transparent));
    p.drawEllipse(QRectF(12, 13, 14, 21));
    p.drawEllipse(QRectF(12, 6, 6, 7));
    p.drawEllipse(QRectF(20, 6, 6, 7));
    style(p, Qt::black, QColor(Qt::transparent));
    disc(p, QPointF(15.6, 9.6), 1.5);
    disc(p, QPointF(22.4, 9.6), 1.5);
    style(p, beak, rgb(170, 80, 0), 0.8);
    p.drawPolygon(poly({{16, 13}, {22, 13}, {19, 17.5}}));
}

void butterfly(QPainter& p) {
    const QColor rim = rgb(60, 20, 120);
    // Draws an ellipse of size w by h about c, tilted by angle. The style is set between save()
    // and restore(), so a call leaves the pen and brush as they were, and the wing spots below
    // need a style of their own.
    auto wing = [&](QPointF c, qreal w, qreal h, qreal angle, const QColor& fill) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        style(p, fill, rim, 1.2);
        p.drawEllipse(QRectF(-w / 2, -h / 2, w, h));
        p.restore();
    };
    // Left and right wings mirror each other about x = 19, with opposite angles. The lower pair is
    // painted over the upper one, and the body over the inner edges of all four.
    wing({10, 12}, 16, 19, -35, rgb(125, 85, 235));
    wing({28, 12}, 16, 19, 35, rgb(125, 85, 235));
    wing({12, 27}, 11, 13, 30, rgb(240, 120, 200));
    wing({26, 27}, 11, 13, -30, rgb(240, 120, 200));
    style(p, rgb(215, 205, 255), QColor(Qt::transparent));
    disc(p, QPointF(8, 11), 2.8);
    disc(p, QPointF(30, 11), 2.8);
    style(p, rgb(255, 220, 240), QColor(Qt::transparent));
    disc(p, QPointF(12, 28), 1.8);
    disc(p, QPointF(26, 28), 1.8);
    style(p, rgb(30, 20, 30), QColor(Qt::transparent));
    p.drawEllipse(QRectF(17.3, 7, 3.4, 25));
    stroke(p, rgb(30, 20, 30), 1.1);
    QPainterPath feelers(QPointF(18.5, 8));
    feelers.quadTo(16, 3, 12, 1.5);
    feelers.moveTo(19.5, 8);
    feelers.quadTo(22, 3, 26, 1.5);
    p.drawPath(feelers);
}

void ladybug(QPainter& p) {
    stroke(p, Qt::black, 1.4);
    // Each step draws two slanting lines right across the bug. The shell painted later hides their
    // middle and leaves the ends showing as legs on both sides.
    for (qreal y : {15.0, 22.0, 29.0}) {
        p.drawLine(QPointF(4, y + 2), QPointF(33, y - 2));
        p.drawLine(QPointF(34, y + 2), QPointF(5, y - 2));
    }
    style(p, Qt::black, QColor(Qt::transparent));
    // The head reaches down to y = 16 and the shell starts at y = 9, so painting the shell second
    // tucks the head under it.
    p.drawEllipse(QRectF(11, 3, 16, 13));
    style(p, rgb(225, 20, 20), Qt::black, 1.3);
    p.drawEllipse(QRectF(5, 9, 28, 28));
    stroke(p, Qt::black, 1.3);
    p.drawLine(QPointF(19, 9.5), QPointF(19, 36.5));
    style(p, Qt::black, QColor(Qt::transparent));
    for (QPointF s : {QPointF(12, 16), QPointF(26, 16), QPointF(10.5, 25), QPointF(27.5, 25),
                      QPointF(14.5, 31.5), QPointF(23.5, 31.5)}) {
        disc(p, s, 2.6);
    }
    style(p, Qt::white, QColor(Qt::transparent));
    disc(p, QPointF(15.5, 6.5), 1.4);
    disc(p, QPointF(22.5, 6.5), 1.4);
    gleam(p, QRectF(9, 12, 4, 3));
}

// The foot and head are one outline and the shell sits on top of it. The spiral uses the shell's
// centre, (16, 20), and has to move with it.
void snail(QPainter& p) {
    const QColor skin = rgb(195, 205, 120);
    const QColor skinRim = rgb(110, 120, 50);
    style(p, skin, skinRim, 1.1);
    QPainterPath foot(QPointF(1, 35));
    foot.lineTo(28, 35);
    foot.quadTo(35, 35, 35, 27);
    foot.lineTo(35, 18);
    foot.quadTo(31, 16, 29, 20);
    foot.lineTo(27, 29);
    foot.lineTo(6, 31);
    foot.closeSubpath();
    p.drawPath(foot);
    stroke(p, skinRim, 1.1);
    p.drawLine(QPointF(30.5, 18), QPointF(28.5, 9));
    p.drawLine(QPointF(34, 18), QPointF(36, 10));
    style(p, rgb(60, 50, 20), QColor(Qt::transparent));
    disc(p, QPointF(28.5, 9), 1.5);
    disc(p, QPointF(36, 10), 1.5);
    style(p, rgb(220, 135, 50), rgb(120, 60, 10), 1.3);
    disc(p, QPointF(16, 20), 12);
    stroke(p, rgb(120, 60, 10), 1.5);
    QPainterPath spiral;
    // Approximates the spiral with 60 short lines. It makes 2.6 turns while the radius shrinks
    // from 10 to 0.5, so it stays inside the shell's radius of 12. Halfway, at t = 0.5, it has
    // made 1.3 turns and the radius is 5.25.
    for (int i = 0; i <= 60; ++i) {
        const qreal t = i / 60.0;
        const qreal a = t * 2.6 * 2 * M_PI;
        const qreal r = 9.5 * (1 - t) + 0.5;
        const QPointF pt(16 + r * std::cos(a), 20 + r * std::sin(a));
        // The first point has to be a moveTo: a new path starts at (0, 0), and a lineTo would draw
        // a stray line from there to (26, 20).
        if (i == 0) {
            spiral.moveTo(pt);
        } else {
            spiral.lineTo(pt);
        }
    }
    p.drawPath(spiral);
}

// Head, legs and tail are painted first and the shell covers their inner ends. The rounded band
// comes last, from y = 26 to 30, and hides the shell's straight closing edge at y = 27; the legs
// show below it down to y = 35.
void turtle(QPainter& p) {
    const QColor skin = rgb(145, 205, 95);
    const QColor skinRim = rgb(60, 110, 30);
    style(p, skin, skinRim, 1.1);
    p.drawEllipse(QRectF(27, 14, 10, 9));
    p.drawEllipse(QRectF(6, 24, 7, 11));
    p.drawEllipse(QRectF(22, 24, 7, 11));
    p.drawPolygon(poly({{3, 24}, {0, 28}, {5, 27}}));
    style(p, Qt::black, QColor(Qt::transparent));
    disc(p, QPointF(33.5, 17), 1.1);
    QPainterPath shell(QPointF(2, 27));
    shell.cubicTo(3, 5, 32, 5, 33, 27);
    shell.closeSubpath();
    style(p, rgb(40, 135, 60), rgb(15, 70, 30), 1.3);
    p.drawPath(shell);
    style(p, rgb(95, 175, 80), rgb(15, 70, 30), 1.0);
    p.drawPolygon(poly({{13, 13}, {22, 13}, {25, 19}, {22, 25}, {13, 25}, {10, 19}}));
    stroke(p, rgb(15, 70, 30), 1.0);
    p.drawLine(QPointF(10, 19), QPointF(4, 20));
    p.drawLine(QPointF(25, 19), QPointF(31, 20));
    p.drawLine(QPointF(13, 13), QPointF(10, 9));
    p.drawLine(QPointF(22, 13), QPointF(25, 9));
    style(p, rgb(190, 150, 70), rgb(15, 70, 30), 1.0);
    p.drawRoundedRect(QRectF(1, 26, 33, 4), 2, 2);
}

// The wings are slightly see-through, with alpha 230, so the first still shows faintly where the
// second overlaps it. Wings and sting precede the body, which covers their roots.
void bee(QPainter& p) {
    style(p, rgb(215, 235, 255, 230), rgb(110, 150, 200), 1.0);
    p.save();
    p.translate(13, 10);
    p.rotate(-20);
    p.drawEllipse(QRectF(-5, -8, 10, 16));
    p.restore();
    p.save();
    p.translate(21, 10);
    p.rotate(20);
    p.drawEllipse(QRectF(-5, -8, 10, 16));
    p.restore();
    style(p, Qt::black, QColor(Qt::transparent));
    p.drawPolygon(poly({{4, 22}, {-1, 24}, {4, 26}}));
    // Kept as a path because the same outline is both painted and used as the clip for the
    // stripes.
    QPainterPath body;
    body.addEllipse(QRectF(3, 15, 26, 18));
    style(p, rgb(250, 200, 20), Qt::black, 1.3);
    p.drawPath(body);
    p.save();
    // The stripes are plain rectangles, taller than the body, and the clip trims them to its
    // curve. IntersectClip also keeps a clip that is already set. The restore() after them must
    // come before the head, which reaches outside the body.
    p.setClipPath(body, Qt::IntersectClip);
    style(p, rgb(25, 25, 25), QColor(Qt::transparent));
    p.drawRect(QRectF(9, 14, 4, 20));
    p.drawRect(QRectF(17, 14, 4, 20));
    p.restore();
    style(p, rgb(25, 25, 25), Qt::black, 1.0);
    disc(p, QPointF(30, 22), 6);
    style(p, Qt::white, QColor(Qt::transparent));
    disc(p, QPointF(32, 20.5), 1.6);
    stroke(p, Qt::black, 1.1);
    QPainterPath feelers(QPointF(30, 16.5));
    feelers.quadTo(30, 11, 34, 9);
    feelers.moveTo(32, 17);
    feelers.quadTo(35, 13, 38, 13);
    p.drawPath(feelers);
}

} // namespace zorvik::picgen::motif
