// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/cube.h"

#include <QPainter>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace zorvik::picgen {
namespace {

struct Vec {
    double x, y, z;
};

// The order matters: yaw, then pitch, then roll. x points right, y up and z towards the viewer. A
// yaw of 90 turns the front normal (0, 0, 1) to (1, 0, 0), the right side; a positive pitch brings
// the top face into view. Roll leaves z alone, so it never changes which faces are visible.
Vec rotate(const Cube& cube, Vec v) {
    const double a = cube.yaw * M_PI / 180;
    const double b = cube.pitch * M_PI / 180;
    const Vec yawed{v.x * std::cos(a) + v.z * std::sin(a), v.y,
                    -v.x * std::sin(a) + v.z * std::cos(a)};
    const Vec pitched{yawed.x, yawed.y * std::cos(b) - yawed.z * std::sin(b),
                      yawed.y * std::sin(b) + yawed.z * std::cos(b)};
    const double c = cube.roll * M_PI / 180;
    return {pitched.x * std::cos(c) - pitched.y * std::sin(c),
            pitched.x * std::sin(c) + pitched.y * std::cos(c), pitched.z};
}

// A parallel projection: depth is dropped, so size does not shrink with distance. y is subtracted
// because the painter's y axis points down.
QPointF project(const Cube& cube, Vec v) {
    const Vec r = rotate(cube, v);
    return {cube.centre.x() + r.x * cube.halfSize, cube.centre.y() - r.y * cube.halfSize};
}

struct Face {
    Vec normal;
    std::array<Vec, 4> corners;
};

// Corners run around each face's edge, so the polygon does not cross itself. Visibility is taken
// from the normal and not from the winding, so the two must agree when a face is changed.
constexpr std::array<Face, 6> kFaces{{
    {{0, 0, 1}, {{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}}},
    {{0, 0, -1}, {{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}}},
    {{1, 0, 0}, {{{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}}},
    {{-1, 0, 0}, {{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}}},
    {{0, 1, 0}, {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}}},
    {{0, -1, 0}, {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}}},
}};

QPolygonF outline(const Cube& cube, const Face& f) {
    QPolygonF poly;
    for (Vec v : f.corners) {
        poly << project(cube, v);
    }
    return poly;
}

// Runs from 0.5 for faces turned away from the light to about 1 for one facing it. The front of an
// unturned cube has d = 0.62 and gets 0.81.
double light(const Cube& cube, const Face& f) {
    const Vec n = rotate(cube, f.normal);
    const Vec l{-0.45, 0.65, 0.62}; // from the upper left, in front
    const double d = n.x * l.x + n.y * l.y + n.z * l.z;
    return 0.5 + 0.5 * std::max(0.0, d);
}

QColor shaded(const QColor& c, double k) {
    return QColor(int(c.red() * k), int(c.green() * k), int(c.blue() * k), c.alpha());
}

} // namespace

void drawSolidCube(QPainter& p, const Cube& cube) {
    p.save();
    p.setPen(QPen(shaded(cube.colour, 0.3), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Face& f : kFaces) {
        // The visible faces of a convex solid do not overlap on screen, so they need no depth
        // sorting. A face seen edge-on has z = 0 and is skipped.
        if (rotate(cube, f.normal).z > 0) {
            p.setBrush(shaded(cube.colour, light(cube, f)));
            p.drawPolygon(outline(cube, f));
        }
    }
    p.restore();
}

void drawGlassCube(QPainter& p, const Cube& cube, bool front) {
    p.save();
    for (const Face& f : kFaces) {
        // The two passes split the six faces between them, each drawn once; an edge-on face falls
        // to the back pass.
        const bool facing = rotate(cube, f.normal).z > 0;
        if (facing != front) {
            continue;
        }
        if (front) {
            p.setBrush(QColor(255, 255, 255, int(20 + 40 * light(cube, f))));
            p.setPen(QPen(QColor(40, 20, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            p.setBrush(QColor(120, 50, 0, 40));
            p.setPen(QPen(QColor(120, 60, 0, 150), 1.2, Qt::DashLine));
        }
        p.drawPolygon(outline(cube, f));
    }
    p.restore();
}

} // namespace zorvik::picgen
