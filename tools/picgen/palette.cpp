// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/palette.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zorvik::picgen {
namespace {

// Turns pictures into indexed ones with 16 or 256 colours. Both public conversions build a colour
// table and hand it to reduce(), which stores for each pixel the index that nearest() finds with
// this weighted squared distance. Pixels are made opaque first, so that they compare equal to the
// table entries.
int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Weighted toward green, as the eye is.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// The table must hold at least one entry, as entry 0 is read at once, and at most 256, as the
// index is returned in one byte. An exact match ends the search, and on a tie the lower index
// wins.
uint8_t nearest(const std::vector<QRgb>& colours, QRgb c) {
    int best = 0;
    int bestDistance = distance(colours[0], c);
    for (int i = 1; i < int(colours.size()) && bestDistance > 0; ++i) {
        const int d = distance(colours[i], c);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return uint8_t(best);
}

IndexedPicture reduce(const QImage& source, std::vector<QRgb> colours, int bitsPerPixel) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    IndexedPicture out;
    out.width = image.width();
    out.height = image.height();
    out.bitsPerPixel = bitsPerPixel;
    out.pixels.reserve(size_t(out.width) * out.height);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.pixels.push_back(nearest(colours, line[x] | 0xff000000));
        }
    }
    // The table is moved only after the loop, since nearest() reads it for every pixel.
    out.colours = std::move(colours);
    return out;
}

} // namespace

const std::array<QRgb, 16>& windowsColours() {
    using namespace colour;
    static constexpr std::array<QRgb, 16> colours{black, maroon,  green, olive, navy, purple,
                                                  teal,  silver,  gray,  red,   lime, yellow,
                                                  blue,  fuchsia, aqua,  white};
    return colours;
}

IndexedPicture toFourBit(const QImage& image) {
    const auto& w = windowsColours();
    return reduce(image, std::vector<QRgb>(w.begin(), w.end()), 4);
}

IndexedPicture toEightBit(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const auto& w = windowsColours();
    std::vector<QRgb> colours(w.begin(), w.end());

    // std::map, not a hash: the order must be the same on every run.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            ++counts[line[x] | 0xff000000];
        }
    }
    // The Windows colours already fill the first 16 entries; left in the count, they would be
    // added twice.
    for (QRgb c : w) {
        counts.erase(c);
    }
    std::vector<std::pair<int, QRgb>> byFrequency;
    for (const auto& [c, n] : counts) {
        // The negated count makes an ascending sort put frequent colours first: -9 comes before
        // -5. Equal counts are ordered by colour value, which keeps the result repeatable.
        byFrequency.emplace_back(-n, c);
    }
    std::sort(byFrequency.begin(), byFrequency.end());
    for (const auto& entry : byFrequency) {
        if (colours.size() == 256) {
            break;
        }
        colours.push_back(entry.second);
    }
    // Short tables are filled up with black. Pixels never refer to the filler, because black at
    // index 0 wins the tie.
    colours.resize(256, colour::black);
    return reduce(image, std::move(colours), 8);
}

} // namespace zorvik::picgen
