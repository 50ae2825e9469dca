// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's sound cues (ui/platform/sound_cues.h) into the folder given on the
// command line, one file for each.
#include "tools/soundgen/synth.h"
#include "tools/soundgen/wav_writer.h"
#include "ui/platform/sound_cues.h"

#include <cstdio>
#include <string>

namespace {

// A cue added to the list without a synthesis here does not compile (-Wswitch).
std::vector<std::int16_t> samples(zorvik::SoundCue cue) {
    using zorvik::SoundCue;
    switch (cue) {
    case SoundCue::Pair:
        return zorvik::soundgen::pairCue();
    case SoundCue::End:
        return zorvik::soundgen::endCue();
    case SoundCue::Record:
        return zorvik::soundgen::crowdCue();
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvik_soundgen <dir>\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (const zorvik::SoundCueFile& cue : zorvik::SoundCues) {
        const std::string path = dir + "/" + std::string(cue.file);
        if (!zorvik::soundgen::writeFile(
                path, zorvik::soundgen::wavBytes(samples(cue.cue), zorvik::soundgen::sampleRate))) {
            std::fprintf(stderr, "zorvik_soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
