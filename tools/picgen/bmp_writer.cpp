// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/bmp_writer.h"

#include <cassert>

namespace zorvik::picgen {
namespace {

// BMP fields are little-endian, so the low byte goes first: 1078, which is 0x0436, is stored as 36
// 04. Bits above the low sixteen are dropped.
void put16(QByteArray& out, uint32_t v) {
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

} // namespace

QByteArray bmpFile(const IndexedPicture& picture) {
    assert(picture.bitsPerPixel == 4 || picture.bitsPerPixel == 8);
    const int entries = 1 << picture.bitsPerPixel;
    assert(int(picture.colours.size()) == entries);
    // Rounds a row's bits up to whole 32-bit words, then counts them in bytes: 54 pixels at 4 bits
    // are 216 bits, so 7 words or 28 bytes; at 8 bits they take 56.
    const uint32_t stride = ((picture.width * picture.bitsPerPixel + 31) / 32) * 4;
    const uint32_t imageSize = stride * picture.height;
    // The rows start after both headers and four bytes per colour: 118 for 16 colours, 1078 for
    // 256. This comes from the bit depth, so the table written below must have exactly `entries`
    // colours.
    const uint32_t offset = 14 + 40 + 4 * entries;

    QByteArray out;
    out.reserve(int(offset + imageSize));
    out.append("BM");
    put32(out, offset + imageSize);
    put32(out, 0); // reserved
    put32(out, offset);

    put32(out, 40);
    put32(out, picture.width);
    put32(out, picture.height); // positive: rows bottom-up
    put16(out, 1);              // planes
    put16(out, picture.bitsPerPixel);
    put32(out, 0); // no compression
    put32(out, imageSize);
    put32(out, 0); // no preferred resolution
    put32(out, 0);
    put32(out, entries);
    put32(out, 0);

    for (QRgb c : picture.colours) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }

    for (int y = picture.height - 1; y >= 0; --y) {
        // The zero fill supplies the padding bytes and lets 4-bit pixels be ORed in: indices 3 and
        // 10 make 0x30, then 0x3a.
        QByteArray row(int(stride), '\0');
        const uint8_t* src = picture.pixels.data() + y * picture.width;
        for (int x = 0; x < picture.width; ++x) {
            if (picture.bitsPerPixel == 8) {
                row[x] = char(src[x]);
            } else {
                const int shift = (x % 2 == 0) ? 4 : 0; // the left pixel in the high nibble
                row[x / 2] = char(uint8_t(row[x / 2]) | ((src[x] & 0x0f) << shift));
            }
        }
        out.append(row);
    }
    return out;
}

} // namespace zorvik::picgen
