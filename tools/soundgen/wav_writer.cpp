// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/soundgen/wav_writer.h"

#include <fstream>

namespace zorvik::soundgen {
namespace {

// The array bound of 5 admits only four-character literals; the loop leaves out their terminating
// NUL.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// WAVE is little-endian whatever the host is, so the bytes are placed one by one.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
    }
}

} // namespace

std::vector<std::uint8_t> wavBytes(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bitsPerSample = 16;
    constexpr std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    // Two bytes per sample, so 1000 samples give 2000; the size is always even and the chunk needs
    // no pad byte.
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * blockAlign);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    putTag(out, "RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the whole "fmt " chunk and 8 for the
    // "data" header, then the samples.
    putLe(out, 36 + dataSize, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, channels, 2);
    putLe(out, rate, 4);
    putLe(out, rate * blockAlign, 4);
    putLe(out, blockAlign, 2);
    putLe(out, bitsPerSample, 2);
    putTag(out, "data");
    putLe(out, dataSize, 4);
    for (const std::int16_t sample : samples) {
        // Sample -2 becomes 0xFFFE and is stored as FE FF.
        putLe(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode keeps Windows from expanding sample bytes equal to 0x0A into CR LF.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write failure still shows in the state tested next; a
    // failed open shows there too.
    file.close();
    return static_cast<bool>(file);
}

} // namespace zorvik::soundgen
