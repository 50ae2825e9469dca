// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPushButton>

namespace zorvik {

// The flat colour push button of every dialog: a face of one colour with a thin darker
// border, a shade lighter under the mouse and darker while pressed, and a hand cursor.
class TSPCButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 75;
    static constexpr int DefaultHeight = 25;

    TSPCButton(const QString& caption, const QColor& colour, QWidget* parent);

    QColor colour() const { return colour_; }

    QSize sizeHint() const override { return {DefaultWidth, DefaultHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor colour_;
    bool hovered_ = false;
};

} // namespace zorvik
