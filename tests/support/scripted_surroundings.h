// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A deal and a clock that a window test controls: the same board every time, seconds on call.

#include "engine/game_state.h"
#include "engine/random_source.h"
#include "ui/second_clock.h"

#include <functional>

namespace zorvik::test {

// Every deal lays the same board: picture k + 1 on cells k and k + 25, so pair k lies in
// columns k / 5 and k / 5 + 5. The deal asks for 25 pictures out of 47, then for 50 picks out
// of the shrinking pool; taking the pool's first card each time keeps the pool's order.
class FixedDeal final : public RandomSource {
public:
    int next(int) override {
        const int call = calls_++ % (PairCount + CellCount);
        return call < PairCount ? call : 0;
    }

private:
    int calls_ = 0;
};

// Ticks only when told, and only while started, as the window's QTimer would.
class ManualClock final : public SecondClock {
public:
    void setTickHandler(std::function<void()> handler) override { handler_ = std::move(handler); }
    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }

    void tick(int seconds = 1) {
        for (int s = 0; s < seconds && running_; ++s) {
            handler_();
        }
    }

private:
    std::function<void()> handler_;
    bool running_ = false;
};

} // namespace zorvik::test
