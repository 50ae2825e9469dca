// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finds the sounds in a recording of the null sink: where each starts and ends against
// silence, and which test tone it is made of, window by window.
#pragma once

#include "tests/sound/monitor_recorder.h"

#include <vector>

namespace zorvik::sound {

// A stretch of one tone inside a sound; `tone` indexes the list of tones asked for, or is -1
// where none of them dominates (a cue that is no pure tone, or a join of two).
struct TonePart {
    int tone = -1;
    double start = 0; // seconds from the recording's first sample
    double end = 0;
};

struct HeardSound {
    double start = 0; // seconds from the recording's first sample: the first loud sample
    double end = 0;   // the last loud sample
    std::vector<TonePart> parts;
    double length() const { return end - start; }
};

// Sounds are runs of samples louder than `threshold`, apart from one another by at least
// `minSilence` seconds of quiet.
std::vector<HeardSound> findSounds(const Recording& recording, const std::vector<double>& tonesHz,
                                   int threshold = 150, double minSilence = 0.04);

} // namespace zorvik::sound
