// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace zorvik::picgen {

// A palettised picture: one colour-table index per pixel, rows top to bottom.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8;        // 4 or 8
    std::vector<QRgb> colours;   // 16 or 256 entries
    std::vector<uint8_t> pixels; // width * height indices
};

// A Windows BMP file: file header, 40-byte information header, colour table and
// uncompressed rows stored bottom-up, each padded to four bytes.
QByteArray bmpFile(const IndexedPicture& picture);

} // namespace zorvik::picgen
