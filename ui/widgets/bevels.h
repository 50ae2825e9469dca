// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

class QColor;
class QPainter;
class QRect;

namespace zorvik {

// The bevels that a plain QFrame does not draw in their place.

// One pixel-wide bevel on the edges of `r` (its right() and bottom() are the last column and
// row drawn): raised with a light top-left, lowered with a dark one.
void drawBevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight);

// A lowered bevel line along the left edge: a dark column at x 0 and a light one at x 1.
// A QFrame::VLine is centred in its width instead, which put the divider 2 pixels too far right.
class LeftLineBevel final : public QFrame {
public:
    explicit LeftLineBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A lowered bevel line along the top edge, across the whole width: a dark row at y 0 and a
// light one at y 1. A QFrame::HLine leaves the light row's last pixel out.
class TopLineBevel final : public QFrame {
public:
    explicit TopLineBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A panel with a raised outer and a lowered inner bevel, a pixel each: the multi-player panel.
class RaisedLoweredPanel final : public QFrame {
public:
    explicit RaisedLoweredPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorvik
