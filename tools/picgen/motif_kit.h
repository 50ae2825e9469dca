// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small drawing helpers shared by the face motifs.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <initializer_list>

namespace zorvik::picgen::kit {

inline QColor rgb(int r, int g, int b, int a = 255) {
    return QColor(r, g, b, a);
}

// Filled shapes: `fill` inside, a rim of `edge` (none when `edge` is fully transparent).
inline void style(QPainter& p, const QColor& fill, const QColor& edge, qreal width = 1.2) {
    p.setBrush(fill);
    if (edge.alpha() == 0) {
        p.setPen(Qt::NoPen);
    } else {
        p.setPen(QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

// Strokes only.
inline void stroke(QPainter& p, const QColor& c, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

inline QPolygonF poly(std::initializer_list<QPointF> points) {
    return QPolygonF(points);
}

inline void disc(QPainter& p, QPointF centre, qreal radius) {
    p.drawEllipse(centre, radius, radius);
}

// A soft white gleam that makes round things look round.
inline void gleam(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(r);
    p.restore();
}

} // namespace zorvik::picgen::kit
