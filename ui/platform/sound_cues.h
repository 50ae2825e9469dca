// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sound cues and the files that hold them, each once: the program plays a cue by its
// file's bare name, the sound generator (tools/soundgen) writes exactly these files, and the
// build copies and installs the files data/ holds, which it checks are the generator's.

#include <array>
#include <string_view>

namespace zorvik {

enum class SoundCue {
    Pair,   // a pair found, the game not over
    End,    // the last pair found
    Record, // a record-entry dialog opens
};

struct SoundCueFile {
    SoundCue cue;
    std::string_view file; // the bare file name, looked up beside the program
};

inline constexpr auto SoundCues = std::to_array<SoundCueFile>({
    {SoundCue::Pair, "Pop1.wav"},
    {SoundCue::End, "Bonus.wav"},
    {SoundCue::Record, "Crowd.wav"},
});

constexpr std::string_view soundFile(SoundCue cue) {
    for (const SoundCueFile& entry : SoundCues) {
        if (entry.cue == cue) {
            return entry.file;
        }
    }
    return {};
}

} // namespace zorvik
