// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace zorvik::soundgen {

inline constexpr int sampleRate = 22050;

// Each cue is built from fixed numbers and a fixed-seed generator, so every run gives the
// same samples and the committed files can be checked against a fresh run.
std::vector<std::int16_t> pairCue();  // SoundCue::Pair: a short soft pluck
std::vector<std::int16_t> endCue();   // SoundCue::End: a bright rising arpeggio
std::vector<std::int16_t> crowdCue(); // SoundCue::Record: applause

} // namespace zorvik::soundgen
