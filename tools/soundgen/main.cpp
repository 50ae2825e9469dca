// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's three sound cues into the folder given on the command line.
#include "tools/soundgen/synth.h"
#include "tools/soundgen/wav_writer.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvik_soundgen <dir>\n");
        return 2;
    }
    const std::string dir = argv[1];
    struct Cue {
        const char* name;
        std::vector<std::int16_t> samples;
    };
    const Cue cues[] = {{"Pop1.wav", zorvik::soundgen::pairCue()},
                        {"Bonus.wav", zorvik::soundgen::endCue()},
                        {"Crowd.wav", zorvik::soundgen::crowdCue()}};
    for (const Cue& cue : cues) {
        const std::string path = dir + "/" + cue.name;
        if (!zorvik::soundgen::writeFile(
                path, zorvik::soundgen::wavBytes(cue.samples, zorvik::soundgen::sampleRate))) {
            std::fprintf(stderr, "zorvik_soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
