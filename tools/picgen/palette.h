// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/picgen/bmp_writer.h"

#include <QImage>

#include <array>

namespace zorvik::picgen {

// The standard 16-colour Windows palette, in its usual order.
const std::array<QRgb, 16>& windowsColours();

namespace colour {
inline constexpr QRgb black = 0xff000000;
inline constexpr QRgb maroon = 0xff800000;
inline constexpr QRgb green = 0xff008000;
inline constexpr QRgb olive = 0xff808000;
inline constexpr QRgb navy = 0xff000080;
inline constexpr QRgb purple = 0xff800080;
inline constexpr QRgb teal = 0xff008080;
inline constexpr QRgb silver = 0xffc0c0c0;
inline constexpr QRgb gray = 0xff808080;
inline constexpr QRgb red = 0xffff0000;
inline constexpr QRgb lime = 0xff00ff00;
inline constexpr QRgb yellow = 0xffffff00;
inline constexpr QRgb blue = 0xff0000ff;
inline constexpr QRgb fuchsia = 0xffff00ff;
inline constexpr QRgb aqua = 0xff00ffff;
inline constexpr QRgb white = 0xffffffff;
} // namespace colour

// Reduces an opaque picture to the 16 Windows colours (nearest colour per pixel).
IndexedPicture toFourBit(const QImage& image);

// Reduces an opaque picture to 256 colours: the 16 Windows colours first, then the picture's
// own most frequent colours; the rest go to the nearest entry.
IndexedPicture toEightBit(const QImage& image);

} // namespace zorvik::picgen
