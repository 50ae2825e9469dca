// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/int_text.h"

#include <charconv>

namespace zorvik {

namespace {

// Reads a signed 32-bit decimal from text, giving nothing unless the whole trimmed text is one
// number, and words the message for text that is not.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

// A plus is dropped only when no minus follows: "+-5" keeps it and is refused, where dropping it
// would give -5.
std::optional<std::int32_t> parseInt32(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus sign but not a plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars succeeds on a leading number alone: "12x" gives 12 with stop at the x, so stop
    // must equal end. 2147483648 is refused through error, being out of range.
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

// Quotes the text as passed, with its blanks.
std::string notAnIntegerMessage(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a valid integer value";
    return message;
}

} // namespace zorvik
