// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace zorvik::picgen {

// A cube seen from the front, turned by yaw (about the vertical), pitch (about the
// horizontal) and roll, in degrees; drawn with flat shading and dark edges.
struct Cube {
    QPointF centre;
    double halfSize = 1; // screen pixels from the centre to a face
    double yaw = 0;
    double pitch = 0;
    double roll = 0; // about the line of sight, last
    QColor colour;
};

void drawSolidCube(QPainter& p, const Cube& cube);
// A cube of glass: its hidden edges faint, its front faces a light veil. Call with
// `front` false before anything inside it is drawn and with `front` true after.
void drawGlassCube(QPainter& p, const Cube& cube, bool front);

} // namespace zorvik::picgen
