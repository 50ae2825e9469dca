// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/tone_files.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvik::sound {

// Lists the test tones and writes each through libsndfile. A table entry carries all that writing
// needs, so the writer builds the same float sine for each format and leaves the conversion of
// samples to the library. The target folder must already exist.
std::vector<ToneFile> toneFileKinds() {
    return {
        {"tone-pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 440, 0.2},
        {"tone-u8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 22050, 1, 700, 0.2},
        {"tone-float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 1000, 0.2},
        {"tone-pcm24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 32000, 2, 1500, 0.2},
        {"tone-pcm32.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 16000, 1, 2200, 0.2},
    };
}

bool writeToneFile(const QString& folder, const ToneFile& tone) {
    SF_INFO info{};
    info.samplerate = tone.rate;
    info.channels = tone.channels;
    info.format = tone.format;
    const QByteArray path = QFile::encodeName(folder + "/" + tone.name);
    SNDFILE* file = sf_open(path.constData(), SFM_WRITE, &info);
    if (!file) {
        return false;
    }
    const auto frames = sf_count_t(tone.seconds * tone.rate);
    const double fade = 0.005 * tone.rate;
    std::vector<float> samples(std::size_t(frames * tone.channels));
    for (sf_count_t i = 0; i < frames; ++i) {
        // The smallest of full level, rise and fall, so the first and last frames are exactly 0
        // and the tone starts and stops without a click. At 44100 Hz a fade lasts 220.5 frames.
        const double envelope = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
        const auto value =
            float(0.5 * envelope * std::sin(2 * std::numbers::pi * tone.hz * double(i) / tone.rate));
        for (int c = 0; c < tone.channels; ++c) {
            samples[std::size_t(i * tone.channels + c)] = value;
        }
    }
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    // sf_close comes first in the condition so that the handle is released even after a short
    // write.
    return sf_close(file) == 0 && written;
}

} // namespace zorvik::sound
