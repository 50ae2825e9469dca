// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/spc_button.h"

#include <QEnterEvent>
#include <QPainter>

namespace zorvik {

TSPCButton::TSPCButton(const QString& caption, const QColor& colour, QWidget* parent)
    : QPushButton(caption, parent), colour_(colour) {
    resize(DefaultWidth, DefaultHeight);
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    // A dialog's Enter key should press only the button chosen for it, never "Сбросить".
    setAutoDefault(false);
}

void TSPCButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QPushButton::enterEvent(event);
}

void TSPCButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QPushButton::leaveEvent(event);
}

void TSPCButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect();

    QColor fill = colour_;
    if (isDown()) {
        fill = colour_.darker(118);
    } else if (hovered_ && isEnabled()) {
        fill = colour_.lighter(112);
    }
    painter.fillRect(face, fill);

    // A thin border a good deal darker than the face; a second inner line shows the focus
    // without the dotted rectangle of the platform's styles.
    painter.setPen(colour_.darker(isDown() ? 190 : 160));
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QColor focus = colour_.darker(160);
        focus.setAlpha(110);
        painter.setPen(focus);
        painter.drawRect(face.adjusted(1, 1, -2, -2));
    }

    painter.setFont(font());
    // The face is the button's own colour, so its caption is black on any desktop palette.
    painter.setPen(isEnabled() ? QColor(Qt::black)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const QRect text = isDown() ? face.translated(1, 1) : face;
    painter.drawText(text, Qt::AlignCenter, this->text());
}

} // namespace zorvik
