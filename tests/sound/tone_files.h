// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test cues: short sine tones written as WAV files in the formats a player may drop in.
#pragma once

#include <QString>

#include <vector>

namespace zorvik::sound {

struct ToneFile {
    QString name;   // bare file name, "tone-pcm16.wav"
    int format;     // libsndfile's SF_FORMAT_WAV | subtype
    int rate;
    int channels;
    double hz;
    double seconds;
};

// One file of each kind: 16-bit, unsigned 8-bit, float, 24-bit and 32-bit samples, mono and
// stereo, at 16 to 48 kHz; each at a frequency of its own, so a recording tells them apart.
std::vector<ToneFile> toneFileKinds();
// Writes `tone` into `folder`: a sine at half of full scale with 5 ms fades at both ends.
bool writeToneFile(const QString& folder, const ToneFile& tone);

} // namespace zorvik::sound
