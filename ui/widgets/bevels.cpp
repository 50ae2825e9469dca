// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/bevels.h"

#include <QPainter>

namespace zorvik {

// Draws pixel-wide bevels directly, with the light and dark colours read from the widget's palette
// at each paint. drawBevel strokes the bottom and right sides last, so the top-right and
// bottom-left corner pixels take the bottomRight colour, and the painter is left with that pen.
// The paint events don't call QFrame's own, so a frame shape set on these widgets would not show.
void drawBevel(QPainter& painter, const QRect& r, const QColor& topLeft,
               const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

LeftLineBevel::LeftLineBevel(QWidget* parent) : QFrame(parent) {}

void LeftLineBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // Both end points are drawn, hence the - 1: a height of 20 fills rows 0 to 19.
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, 0, 1, height() - 1);
}

TopLineBevel::TopLineBevel(QWidget* parent) : QFrame(parent) {}

void TopLineBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
}

RaisedLoweredPanel::RaisedLoweredPanel(QWidget* parent) : QFrame(parent) {}

void RaisedLoweredPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QRect outer = rect();             // its right() and bottom() are the last column and row
    drawBevel(painter, outer, light, dark); // raised
    // One pixel further in, so the two rings never overlap: in a 100 x 40 panel the outer spans
    // columns 0 to 99, the inner 1 to 98.
    drawBevel(painter, outer.adjusted(1, 1, -1, -1), dark, light); // lowered
}

} // namespace zorvik
