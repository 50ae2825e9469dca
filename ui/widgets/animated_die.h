// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <random>

class QTimer;

namespace zorvik {

// A die with a raised, shaded look. It shows face 3 at first; while rotation is on it turns
// to a new random face every 200 ms, never the face it already shows. It takes no focus.
class AnimatedDie : public QWidget {
    Q_OBJECT
public:
    explicit AnimatedDie(QWidget* parent = nullptr);

    int face() const { return face_; }
    bool isRotating() const;
    void setRotating(bool on);

    // Turns to another face at random; the rotation timer calls this on every tick.
    void turn();

    QSize sizeHint() const override { return {66, 66}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int face_ = 3;
    std::mt19937 random_;
    QTimer* timer_;
};

} // namespace zorvik
