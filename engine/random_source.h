// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>

namespace zorvik {

// Uniform integers 0 <= r < n. The deal draws every random number through this.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int next(int n) = 0;
};

// The program's generator: seeded once from the clock when it is made.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    int next(int n) override;

private:
    std::mt19937 generator_;
};

} // namespace zorvik
