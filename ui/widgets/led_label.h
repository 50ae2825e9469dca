// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

namespace zorvik {

// A label in the look of an LED dot-matrix display: each character is 5 x 7 dots, lit dots
// glow, unlit ones show dimly, on a dark ground inside a sunken bevel. Letters are shown in
// capitals; characters the matrix has no pattern for show as blanks.
class LedLabel : public QWidget {
    Q_OBJECT
public:
    explicit LedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }

    QSize sizeHint() const override { return {185, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace zorvik
