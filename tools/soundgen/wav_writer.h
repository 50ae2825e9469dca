// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorvik::soundgen {

// The bytes of a RIFF/WAVE file holding 16-bit PCM mono samples.
std::vector<std::uint8_t> wavBytes(std::span<const std::int16_t> samples, int sampleRate);

// Writes the file whole; false when it cannot be written.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace zorvik::soundgen
