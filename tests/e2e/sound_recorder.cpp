// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/sound_recorder.h"

#include "tests/sound/sound_finder.h"

#include <cstdio>
#include <sstream>
#include <thread>

namespace zorvik::e2e {
namespace {

using namespace std::chrono_literals;

// Pop1.wav sounds about 0.16 s above the finder's threshold, Bonus.wav about 1.25 s.
constexpr double PopAtMost = 0.3;
constexpr double BonusAtLeast = 1.0;
// From the click to the cue: X, the game's event loop and the sound server, on a busy machine.
constexpr double LatestCue = 0.6;

} // namespace

GameSound::GameSound() = default;

GameSound::~GameSound() {
    qunsetenv("PULSE_SERVER");
}

testing::AssertionResult GameSound::start() {
    if (!server_.start()) {
        return testing::AssertionFailure() << server_.error().toStdString();
    }
    qputenv("PULSE_SERVER", server_.address().toLocal8Bit());
    recorder_ = std::make_unique<sound::MonitorRecorder>(server_);
    if (!recorder_->start()) {
        return testing::AssertionFailure() << recorder_->error().toStdString();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult GameSound::heardPairByPair() {
    if (!recorder_ || pairClicks_.empty()) {
        return testing::AssertionFailure() << "no recording, or no pair found";
    }
    // The last cue is Bonus.wav, 1.3 s long.
    std::this_thread::sleep_until(pairClicks_.back() + 1600ms);
    const sound::Recording recording = recorder_->stop();
    const auto sounds = sound::findSounds(recording, {});
    std::vector<double> clicks;
    for (const Clock::time_point click : pairClicks_) {
        clicks.push_back(std::chrono::duration<double>(click - recording.startedAt).count());
    }

    std::ostringstream faults;
    std::ostringstream heard;
    for (const auto& sound : sounds) {
        heard << " " << sound.start << "(" << sound.length() << " s)";
    }
    // Each pair's span runs from its click to the next pair's click; the recording's start is
    // known to some milliseconds, hence the small lead.
    constexpr double lead = 0.03;
    if (!sounds.empty() && sounds.front().start < clicks.front() - lead) {
        faults << "\n  a sound before the first pair, at " << sounds.front().start << " s";
    }
    for (std::size_t pair = 0; pair < clicks.size(); ++pair) {
        const bool last = pair + 1 == clicks.size();
        const double from = clicks[pair] - lead;
        const double to = last ? clicks[pair] + 3 : clicks[pair + 1] - lead;
        std::vector<const sound::HeardSound*> inSpan;
        for (const auto& sound : sounds) {
            if (sound.start >= from && sound.start < to) {
                inSpan.push_back(&sound);
            }
        }
        if (inSpan.size() != 1) {
            faults << "\n  pair " << pair + 1 << " (clicked at " << clicks[pair] << " s): "
                   << inSpan.size() << " sounds";
            continue;
        }
        const sound::HeardSound& cue = *inSpan.front();
        if (cue.start - clicks[pair] > LatestCue) {
            faults << "\n  pair " << pair + 1 << " heard " << cue.start - clicks[pair]
                   << " s after its click";
        }
        // A pair cue may be cut off by the next pair's; only one that had room is measured.
        const bool hadRoom = last || clicks[pair + 1] - cue.start > PopAtMost;
        if (last && cue.length() < BonusAtLeast) {
            faults << "\n  the last pair's cue lasts " << cue.length() << " s: not Bonus.wav";
        } else if (!last && hadRoom && cue.length() > PopAtMost) {
            faults << "\n  pair " << pair + 1 << "'s cue lasts " << cue.length()
                   << " s: not Pop1.wav";
        }
    }
    std::fprintf(stderr, "e2e sound: %zu pairs, %zu sounds at:%s\n", clicks.size(), sounds.size(),
                 heard.str().c_str());
    if (const std::string found = faults.str(); !found.empty()) {
        return testing::AssertionFailure()
               << clicks.size() << " pairs, " << sounds.size() << " sounds:" << found
               << "\n  heard at:" << heard.str();
    }
    return testing::AssertionSuccess();
}

} // namespace zorvik::e2e
