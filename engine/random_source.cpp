// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/random_source.h"

#include <chrono>

namespace zorvik {

// Seeds one generator from the system clock's tick count, then draws 0..n - 1 from it; n must be
// at least 1.
ClockSeededRandom::ClockSeededRandom()
    : generator_(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

int ClockSeededRandom::next(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

} // namespace zorvik
