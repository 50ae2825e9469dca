// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/sound_file.h"

#include <pulse/sample.h>

namespace zorvik {

std::optional<SoundFile> SoundFile::open(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        return std::nullopt;
    }
    // Takes ownership before the checks, so a refused file is closed on return.
    SoundFile sound(file, info.samplerate, info.channels);
    if (info.channels < 1 || unsigned(info.channels) > PA_CHANNELS_MAX || info.samplerate < 1 ||
        unsigned(info.samplerate) > PA_RATE_MAX) {
        return std::nullopt;
    }
    // Integer samples are scaled to [-1, 1]; a float file is taken as it is.
    sf_command(file, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    return sound;
}

std::size_t SoundFile::read(std::span<float> samples) {
    // Rounds down to whole frames: 1001 floats in stereo ask for 500 frames, and 300 frames read
    // return 600.
    const auto frames = sf_count_t(samples.size() / std::size_t(channels_));
    const sf_count_t got = sf_readf_float(file_.get(), samples.data(), frames);
    return got > 0 ? std::size_t(got) * std::size_t(channels_) : 0;
}

} // namespace zorvik
