// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The card backs, each once: its picture, the word the settings file stores for it, its item
// in the colour menu and the colours it is drawn in. The menu, the stored colour, the picture
// lookup, the picture generator and the tests all follow this table, so a back is added here
// alone (then its picture is drawn with the target regenerate-pictures).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorvik {

struct CardBack {
    std::string_view picture; // the board picture, "DECK1"
    std::string_view colour;  // the word of the settings file's "Current" key, "Blue"
    std::string_view item;    // the colour menu's item, "Blue1"
    std::string_view caption; // its caption, with its key letter, "&Синий"
    std::uint32_t ground;     // the back's ground, 0xAARRGGBB as a QRgb
    std::uint32_t dots;       // its dotted pattern
};

// In the colour menu's order.
inline constexpr auto CardBacks = std::to_array<CardBack>({
    {"DECK1", "Blue", "Blue1", "&Синий", 0xff000080, 0xff00ffff},      // navy, cyan
    {"DECK2", "Green", "Green1", "&Зеленый", 0xff008080, 0xff00ff00},  // teal, green
    {"DECK3", "Red", "Red1", "&Красный", 0xff800000, 0xffff0000},      // maroon, red
    {"DECK4", "Yellow", "Yellow1", "&Желтый", 0xff000080, 0xffffff00}, // navy, yellow
});
inline constexpr int CardBackCount = int(CardBacks.size());
// The back ("Yellow") that a stored word naming none of them selects; its item has a handler
// of its own.
inline constexpr std::size_t FallbackBack = 3;
static_assert(FallbackBack < CardBacks.size());

} // namespace zorvik
