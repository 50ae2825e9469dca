// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// A whole decimal number in the signed 32-bit range, with an optional sign and blanks
// around it; nothing else.
std::optional<std::int32_t> parseInt32(std::string_view text);

// "'<text>' is not a valid integer value"
std::string notAnIntegerMessage(std::string_view text);

} // namespace zorvik
