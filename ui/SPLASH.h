// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unit SPLASH: the splash screen TSplashForm, shown while the program starts.

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QTimer;

namespace zorvik {

class AddressOpener;
class AnimatedDie;
class LedLabel;

// The splash screen shown while the windows are made. It stays up at least 3500 ms from its
// creation: its timer switches itself off at its first tick, and only then may it close.
class TSplashForm final : public QWidget {
    Q_OBJECT
public:
    explicit TSplashForm(AddressOpener& opener);

    // Shows the splash and paints it at once, without waiting for the event loop.
    void showAndPaint();
    // Hides the splash once it may close, handling every window's events meanwhile.
    void FormHide();
    bool FormCloseQuery() const;
    // Milliseconds since the splash was created: the clock its minimum time is counted on.
    qint64 elapsedMs() const { return clock_.elapsed(); }

private:
    void Timer1Timer();
    void Label3Click();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    AddressOpener& opener_;
    QElapsedTimer clock_;
    bool pressedOnLink_ = false;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    LedLabel* LMDLEDLabel1 = nullptr;
    AnimatedDie* RxDice1 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace zorvik
