// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// Text conversion between the records' Windows-1251 bytes and the window layer's UTF-8.
// Lossless both ways for every byte: the one byte Windows-1251 leaves undefined (0x98) maps to
// U+0098 and back.
std::string utf8FromCp1251(std::string_view bytes);

// std::nullopt when the text is no valid UTF-8 or holds a character Windows-1251 cannot hold.
std::optional<std::string> cp1251FromUtf8(std::string_view utf8);

bool cp1251CanHold(char32_t codePoint);

} // namespace zorvik
