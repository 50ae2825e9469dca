// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/animated_die.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimer>

#include <array>
#include <span>

namespace zorvik {
namespace {

constexpr int turnPeriodMs = 200;

// Pip places on a 3 x 3 grid, (column, row) from the top left.
struct Pip {
    int column;
    int row;
};

// The arrays are static, so the span stays valid after the return. Any face outside 1 to 5 gets
// six pips.
std::span<const Pip> pipsOf(int face) {
    static constexpr std::array<Pip, 1> one{{{1, 1}}};
    static constexpr std::array<Pip, 2> two{{{0, 0}, {2, 2}}};
    static constexpr std::array<Pip, 3> three{{{0, 0}, {1, 1}, {2, 2}}};
    static constexpr std::array<Pip, 4> four{{{0, 0}, {2, 0}, {0, 2}, {2, 2}}};
    static constexpr std::array<Pip, 5> five{{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}};
    static constexpr std::array<Pip, 6> six{{{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}};
    switch (face) {
    case 1:
        return one;
    case 2:
        return two;
    case 3:
        return three;
    case 4:
        return four;
    case 5:
        return five;
    default:
        return six;
    }
}

} // namespace

AnimatedDie::AnimatedDie(QWidget* parent)
    : QWidget(parent), random_(std::random_device{}()), timer_(new QTimer(this)) {
    setFocusPolicy(Qt::NoFocus);
    timer_->setInterval(turnPeriodMs);
    connect(timer_, &QTimer::timeout, this, &AnimatedDie::turn);
    timer_->start();
}

bool AnimatedDie::isRotating() const {
    return timer_->isActive();
}

void AnimatedDie::setRotating(bool on) {
    if (on) {
        // Starting a timer that already runs begins its 200 ms anew, so calls repeated faster than
        // that hold the face back.
        timer_->start();
    } else {
        timer_->stop();
    }
}

void AnimatedDie::turn() {
    // Draw from the five other faces, so every turn shows a change.
    std::uniform_int_distribution<int> other(1, 5);
    const int drawn = other(random_);
    // Skips the current face by shifting: with face 3 showing, draws 1 and 2 stand while 3, 4 and
    // 5 become 4, 5 and 6. This relies on face_ staying within 1 to 6.
    face_ = drawn >= face_ ? drawn + 1 : drawn;
    update();
}

void AnimatedDie::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal side = std::min(width(), height());
    const qreal margin = side * 0.06;
    const qreal shadowOffset = side * 0.05;
    // The body gives up room for its shadow: at side 66 the margin is 3.96 and the offset 3.3, so
    // the body is 54.78 wide and the shadow ends at 62.04, one margin short of the edge.
    const QRectF body(margin, margin, side - 2 * margin - shadowOffset,
                      side - 2 * margin - shadowOffset);
    const qreal radius = body.width() * 0.18;

    // Drop shadow, lower right: the die stands above the window.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(body.translated(shadowOffset, shadowOffset), radius, radius);

    // Body: lit from the upper left, with a darker rim that reads as rounded edges.
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0.0, QColor(255, 255, 255));
    shade.setColorAt(0.55, QColor(236, 236, 232));
    shade.setColorAt(1.0, QColor(170, 170, 164));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(110, 110, 105), 1.0));
    painter.drawRoundedRect(body, radius, radius);

    // The flat top face, a little inside the rim.
    const qreal rim = body.width() * 0.08;
    const QRectF top = body.adjusted(rim, rim, -rim, -rim);
    QLinearGradient topShade(top.topLeft(), top.bottomRight());
    topShade.setColorAt(0.0, QColor(252, 252, 250));
    topShade.setColorAt(1.0, QColor(222, 222, 216));
    painter.setPen(QPen(QColor(255, 255, 255, 180), 1.0));
    painter.setBrush(topShade);
    painter.drawRoundedRect(top, radius * 0.6, radius * 0.6);

    // Pips: hollows with their light side at the lower right.
    const qreal step = top.width() / 3.0;
    const qreal pipRadius = step * 0.32;
    for (const Pip& pip : pipsOf(face_)) {
        const QPointF centre(top.left() + step * (pip.column + 0.5),
                             top.top() + step * (pip.row + 0.5));
        // The gradient's centre lies up and left of the pip's, which puts the dark there; the far
        // rim, about 1.49 pip radii away, is past the gradient's 1.3 and takes its last colour.
        QRadialGradient hollow(centre + QPointF(-pipRadius * 0.35, -pipRadius * 0.35),
                               pipRadius * 1.3);
        hollow.setColorAt(0.0, QColor(10, 10, 10));
        hollow.setColorAt(0.7, QColor(40, 40, 40));
        hollow.setColorAt(1.0, QColor(110, 110, 110));
        painter.setPen(Qt::NoPen);
        painter.setBrush(hollow);
        painter.drawEllipse(centre, pipRadius, pipRadius);
    }
}

} // namespace zorvik
