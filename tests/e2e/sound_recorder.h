// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game sounded like during an end-to-end run: a private PulseAudio null sink for the
// game's cues, recorded, and the pair cues checked against the clicks that found the pairs.
#pragma once

#include "tests/sound/monitor_recorder.h"
#include "tests/sound/pulse_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace zorvik::e2e {

class GameSound {
public:
    using Clock = std::chrono::steady_clock;

    GameSound();
    ~GameSound();
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    // Starts the server and the recording; a game started afterwards plays on this server.
    testing::AssertionResult start();
    // The click made at `clicked` showed the second card of a pair.
    void pairFound(Clock::time_point clicked) { pairClicks_.push_back(clicked); }
    // Stops the recording once the last cue has had time to end, and checks that each pair
    // was heard once, soon after its click: Pop1.wav for each pair but the last, Bonus.wav
    // for the last.
    testing::AssertionResult heardPairByPair();

private:
    sound::PulseServer server_;
    std::unique_ptr<sound::MonitorRecorder> recorder_;
    std::vector<Clock::time_point> pairClicks_;
};

} // namespace zorvik::e2e
