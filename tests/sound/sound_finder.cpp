// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/sound_finder.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace zorvik::sound {
namespace {

// Power of one frequency in a window (Goertzel), on the same scale as the window's energy.
double powerAt(const std::int16_t* samples, std::size_t count, double hz, int rate) {
    // The angle the tone turns through from one sample to the next. The loop needs only its
    // cosine, so the window is read once without a sine table.
    const double w = 2 * std::numbers::pi * hz / rate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0;
    double s2 = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double s0 = samples[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The bracket is the squared magnitude at this frequency, about A²N²/4 for a sine of amplitude
    // A over N samples. Times 2 / N it becomes A²N/2, the sine's own energy: with A = 1000 and N =
    // 480 both are 240,000,000.
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) * 2 / double(count);
}

int dominantTone(const std::int16_t* samples, std::size_t count, const std::vector<double>& tones,
                 int rate) {
    double energy = 0;
    for (std::size_t i = 0; i < count; ++i) {
        energy += double(samples[i]) * samples[i];
    }
    // Stays -1 for an empty list of tones or an all-zero window, as only a power above 0 replaces
    // it.
    int best = -1;
    double bestPower = 0;
    for (std::size_t t = 0; t < tones.size(); ++t) {
        const double power = powerAt(samples, count, tones[t], rate);
        if (power > bestPower) {
            bestPower = power;
            best = int(t);
        }
    }
    // A pure tone puts most of the window's energy at its frequency.
    return energy > 0 && bestPower > 0.5 * energy ? best : -1;
}

void splitIntoTones(const Recording& recording, HeardSound& sound,
                    const std::vector<double>& tones) {
    const int rate = recording.rate;
    const std::size_t window = std::size_t(rate) / 100; // 10 ms
    const auto first = std::size_t(sound.start * rate);
    const auto last = std::size_t(sound.end * rate);
    // Only whole windows are judged: at 48000 Hz a sound of 1200 samples gets two windows of 480,
    // and the last 240 samples add no part.
    for (std::size_t at = first; at + window <= last + 1; at += window) {
        const int tone = dominantTone(&recording.samples[at], window, tones, rate);
        const double start = double(at) / rate;
        const double end = double(at + window) / rate;
        // Neighbouring windows with the same answer grow one part, so 0, 0, -1, 1 gives three
        // parts, the first 20 ms long.
        if (!sound.parts.empty() && sound.parts.back().tone == tone) {
            sound.parts.back().end = end;
        } else {
            sound.parts.push_back({tone, start, end});
        }
    }
}

} // namespace

std::vector<HeardSound> findSounds(const Recording& recording, const std::vector<double>& tonesHz,
                                   int threshold, double minSilence) {
    std::vector<HeardSound> sounds;
    const auto gap = std::size_t(minSilence * recording.rate);
    std::size_t lastLoud = 0;
    bool inSound = false;
    for (std::size_t i = 0; i < recording.samples.size(); ++i) {
        if (std::abs(int(recording.samples[i])) <= threshold) {
            continue;
        }
        // The first loud sample must open a sound, or back() below would meet an empty vector. At
        // 48000 Hz and 0.04 s the gap is 1920: a loud sample 1920 after the last one still extends
        // the sound, one 1921 after it starts another.
        if (!inSound || i - lastLoud > gap) {
            sounds.push_back({double(i) / recording.rate, double(i) / recording.rate, {}});
            inSound = true;
        }
        lastLoud = i;
        sounds.back().end = double(i) / recording.rate;
    }
    // Splitting waits until the scan is over, because a sound's end moves with each loud sample.
    if (!tonesHz.empty()) {
        for (HeardSound& sound : sounds) {
            splitIntoTones(recording, sound, tonesHz);
        }
    }
    return sounds;
}

} // namespace zorvik::sound
