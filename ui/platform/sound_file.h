// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One sound file opened for reading in pieces, its samples converted to 32-bit float.
#pragma once

#include <sndfile.h>

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace zorvik {

// Whatever libsndfile reads (any WAV: 8 to 32-bit integers, float, a-law, ADPCM...), read
// frame by frame as interleaved floats in [-1, 1], so a cue starts before the whole file is
// read and a long file never sits in memory.
class SoundFile {
public:
    // Empty when the file cannot be read as sound, or its channel count or rate is beyond
    // what a sound server takes.
    static std::optional<SoundFile> open(const std::string& path);

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    // Fills `samples` with whole frames; returns how many samples were read (0 at the end or
    // where a damaged file stops making sense).
    std::size_t read(std::span<float> samples);

private:
    struct Closer {
        void operator()(SNDFILE* file) const { sf_close(file); }
    };
    SoundFile(SNDFILE* file, int rate, int channels)
        : file_(file), rate_(rate), channels_(channels) {}

    std::unique_ptr<SNDFILE, Closer> file_;
    int rate_;
    int channels_;
};

} // namespace zorvik
