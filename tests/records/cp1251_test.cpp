// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/cp1251.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace zorvik {
namespace {

// The C library's own Windows-1251 table, for the bytes it defines.
std::optional<std::string> iconvToUtf8(unsigned char byte) {
    iconv_t converter = ::iconv_open("UTF-8", "CP1251");
    // iconv_open signals failure with the value -1 cast to iconv_t, not with a null pointer.
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    const bool ok = ::iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
    ::iconv_close(converter);
    if (!ok)
        return std::nullopt;
    // outLeft is the room not used: a Cyrillic letter takes 2 bytes and leaves 6, so 8 - 6 = 2 are
    // kept. Counting this way also keeps byte 0 as a string of length one.
    return std::string(out, sizeof out - outLeft);
}

TEST(Cp1251, EveryByteMatchesTheSystemTableAndComesBack) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::string utf8 = utf8FromCp1251(one);
        // Windows-1251 leaves 0x98 undefined, so the expected result is spelled out here: U+0098,
        // which is C2 98 in UTF-8.
        if (byte == 0x98) {
            EXPECT_EQ(utf8, "\xC2\x98");
        } else {
            std::optional<std::string> expected = iconvToUtf8(static_cast<unsigned char>(byte));
            // Stops the test here, since the next line reads the optional's value.
            ASSERT_TRUE(expected) << byte;
            EXPECT_EQ(utf8, *expected) << byte;
        }
        EXPECT_EQ(cp1251FromUtf8(utf8), one) << byte;
    }
}

TEST(Cp1251, CyrillicNamesConvertBothWays) {
    const std::string name = "\xC2\xE0\xF1\xFF \xB8\xEB\xEA\xE0"; // "Вася ёлка"
    EXPECT_EQ(utf8FromCp1251(name), "Вася ёлка");
    EXPECT_EQ(cp1251FromUtf8("Вася ёлка"), name);
}

TEST(Cp1251, CharactersOutsideTheCodePageAreRefused) {
    EXPECT_TRUE(cp1251CanHold(U'Ж'));
    EXPECT_TRUE(cp1251CanHold(U'€'));
    EXPECT_TRUE(cp1251CanHold(U'\u0098'));
    // Only 0x98 maps to the control character of its own number; byte 0x99 is the trade mark sign,
    // so U+0099 has no byte.
    EXPECT_FALSE(cp1251CanHold(U'\u0099'));
    EXPECT_FALSE(cp1251CanHold(U'中'));
    EXPECT_FALSE(cp1251CanHold(U'é'));
    EXPECT_EQ(cp1251FromUtf8("Ann 中"), std::nullopt);
    EXPECT_EQ(cp1251FromUtf8("😀"), std::nullopt);
}

TEST(Cp1251, MalformedUtf8IsRefused) {
    // In order: a lone continuation byte, a cut-off sequence, two overlong forms of "/", a
    // surrogate, a value above U+10FFFF, a byte UTF-8 never uses, and a lead byte followed by a
    // plain "A".
    for (const char* bad : {"\x80", "\xC2", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                            "\xF4\x90\x80\x80", "\xFF", "\xD0\x41"})
        EXPECT_EQ(cp1251FromUtf8(bad), std::nullopt) << bad;
}

} // namespace
} // namespace zorvik
