// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's one-second clock, behind an interface so that a test can fire its ticks.

#include <QTimer>

#include <functional>

namespace zorvik {

class SecondClock {
public:
    virtual ~SecondClock() = default;
    // What every tick runs; the window sets it once.
    virtual void setTickHandler(std::function<void()> handler) = 0;
    virtual void start() = 0; // the next tick comes a whole period later
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

// The program's clock: a QTimer of 1000 ms named "Timer1", made as a child of owner if given.
class TimerClock final : public SecondClock {
public:
    explicit TimerClock(QObject* owner = nullptr) : timer_(owner) {
        timer_.setObjectName("Timer1");
        timer_.setInterval(1000);
    }
    void setTickHandler(std::function<void()> handler) override {
        QObject::disconnect(&timer_, &QTimer::timeout, nullptr, nullptr);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(handler));
    }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isRunning() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace zorvik
