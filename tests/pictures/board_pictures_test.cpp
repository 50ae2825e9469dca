// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One table over the committed board pictures: the file layout and the card template.

#include "tests/pictures/picture_file.h"
#include "ui/card_backs.h"
#include "ui/pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace zorvik::test {
namespace {

// Checks the committed board pictures both as raw bytes and as decoded images against what their
// names call for. The name is the test parameter: expectedFor turns it into a kind, a bit depth
// and, for backs, two colours, which SetUp stores beside the bytes and the image before a test
// body runs. One test reads the header fields from the bytes, the other parameterised ones probe
// pixels through at(). A separate last test compares the faces with one another.
enum class Kind { Face, Back, Empty };

struct Expected {
    Kind kind;
    int bitsPerPixel;
    QRgb ground = 0; // backs only
    QRgb dot = 0;
};

// EMPTY and the backs must be matched before the number is parsed: std::stoi throws on "TY" and
// "K2", which is what substr(3) leaves of EMPTY and DECK2. Of BMP12 it leaves "12".
Expected expectedFor(const std::string& name) {
    if (name == "EMPTY") {
        return {Kind::Empty, 4};
    }
    for (const CardBack& back : CardBacks) {
        if (name == back.picture) {
            return {Kind::Back, 4, back.ground, back.dots};
        }
    }
    return {Kind::Face, isFourBitFace(std::stoi(name.substr(3))) ? 4 : 8};
}

constexpr int kFirst = 2;  // the card's outline: x or y = 2 ...
constexpr int kLast = 51;  // ... and 51
// The straight parts thus run from 2 + 6 = 8 to 51 - 6 = 45.
constexpr int kCorner = 6; // each straight side stops this far from the card's corner

class BoardPicture : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        bytes = readCommitted(QStringLiteral("cards/%1.bmp").arg(GetParam().c_str()));
        ASSERT_FALSE(bytes.isEmpty()) << "missing file";
        // In RGB32, pixel() gives 0xffRRGGBB whatever the palette was. A failed decode stays a
        // null image through the conversion and is caught below.
        image = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        expected = expectedFor(GetParam());
    }
    QRgb at(int x, int y) const { return image.pixel(x, y); }
    // The 16-colour pictures use the standard Windows palette, in its order.
    void expectWindowsPalette() const;

    QByteArray bytes;
    QImage image;
    Expected expected{};
};

TEST_P(BoardPicture, IsAnUncompressedBottomUpPalettisedBitmapOf54By54) {
    const int entries = 1 << expected.bitsPerPixel;
    // Rows are padded to a multiple of 4 bytes: 54 pixels need 27 bytes at 4 bits, stored as 28,
    // and 54 at 8 bits, stored as 56. The whole file is then 54 + 64 + 28 * 54 = 1630 bytes, or 54
    // + 1024 + 56 * 54 = 4102.
    const int stride = expected.bitsPerPixel == 8 ? 56 : 28;
    EXPECT_EQ(bytes.size(), expected.bitsPerPixel == 8 ? 4102 : 1630);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(read32(bytes, 2), uint32_t(bytes.size()));
    EXPECT_EQ(read32(bytes, 10), uint32_t(14 + 40 + 4 * entries));
    EXPECT_EQ(read32(bytes, 14), 40u);
    EXPECT_EQ(int32_t(read32(bytes, 18)), 54);
    EXPECT_EQ(int32_t(read32(bytes, 22)), 54) << "positive height: rows stored bottom-up";
    EXPECT_EQ(read16(bytes, 26), 1u);
    EXPECT_EQ(read16(bytes, 28), uint32_t(expected.bitsPerPixel));
    EXPECT_EQ(read32(bytes, 30), 0u) << "no compression";
    EXPECT_EQ(read32(bytes, 34), uint32_t(stride * 54));
    EXPECT_EQ(read32(bytes, 46), uint32_t(entries));
    if (expected.bitsPerPixel == 4) {
        expectWindowsPalette();
    }
}

void BoardPicture::expectWindowsPalette() const {
    const uint32_t windows[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                  0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00,
                                  0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
    // The table follows the 14-byte file header and the 40-byte info header. A fourth byte other
    // than 0 in an entry fails the comparison too.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(read32(bytes, 54 + 4 * i), windows[i]) << "entry " << i; // B, G, R, 0
    }
}

TEST_P(BoardPicture, HasASilverMarginTwoPixelsWide) {
    for (int y = 0; y < 54; ++y) {
        for (int x = 0; x < 54; ++x) {
            if (x < kFirst || y < kFirst || x > kLast || y > kLast) {
                ASSERT_EQ(at(x, y), kSilver) << x << "," << y;
            }
        }
    }
}

TEST_P(BoardPicture, HasStraightBlackSidesAndSilverBeyondTheRoundedCorners) {
    for (int i = kFirst + kCorner; i <= kLast - kCorner; ++i) {
        ASSERT_EQ(at(i, kFirst), kBlack) << "top " << i;
        ASSERT_EQ(at(i, kLast), kBlack) << "bottom " << i;
        ASSERT_EQ(at(kFirst, i), kBlack) << "left " << i;
        ASSERT_EQ(at(kLast, i), kBlack) << "right " << i;
    }
    // Each corner, as offsets into the card from that corner: outside the curve.
    const std::pair<int, int> outside[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}};
    // The list is symmetric in dx and dy, so mirroring it serves all four corners: (2, 0) is pixel
    // (4, 2) at the top left and (49, 51) at the bottom right.
    for (auto [dx, dy] : outside) {
        EXPECT_EQ(at(kFirst + dx, kFirst + dy), kSilver);
        EXPECT_EQ(at(kLast - dx, kFirst + dy), kSilver);
        EXPECT_EQ(at(kFirst + dx, kLast - dy), kSilver);
        EXPECT_EQ(at(kLast - dx, kLast - dy), kSilver);
    }
    // The curve closes the outline: a diagonal step from each side to the next.
    EXPECT_EQ(at(kFirst + 2, kFirst + 2), kBlack);
    EXPECT_EQ(at(kLast - 2, kLast - 2), kBlack);
}

// Pixels inside the outline, `depth` pixels in from a side, along the sides' straight parts.
std::vector<QPoint> ringInside(int depth) {
    std::vector<QPoint> ring;
    // Depth 0 would be the outline itself. The 38 steps stay clear of the corners, where the curve
    // cuts in.
    for (int i = kFirst + kCorner; i <= kLast - kCorner; ++i) {
        ring.emplace_back(i, kFirst + depth);
        ring.emplace_back(i, kLast - depth);
        ring.emplace_back(kFirst + depth, i);
        ring.emplace_back(kLast - depth, i);
    }
    return ring;
}

TEST_P(BoardPicture, ShowsWhatItsKindShowsInsideTheOutline) {
    switch (expected.kind) {
    case Kind::Face:
        // Depth 5 is coordinate 7 or 46, so this white band ends right outside the box from 8 to
        // 45 that the face comparison below counts over.
        for (int depth = 1; depth <= 5; ++depth) {
            for (QPoint p : ringInside(depth)) {
                ASSERT_EQ(at(p.x(), p.y()), kWhite) << p.x() << "," << p.y();
            }
        }
        break;
    case Kind::Back: {
        for (int depth = 1; depth <= 2; ++depth) {
            for (QPoint p : ringInside(depth)) {
                ASSERT_EQ(at(p.x(), p.y()), kWhite) << "band " << p.x() << "," << p.y();
            }
        }
        for (QPoint p : ringInside(3)) {
            ASSERT_EQ(at(p.x(), p.y()), kBlack) << "inner outline " << p.x() << "," << p.y();
        }
        std::set<QRgb> seen;
        for (int y = kFirst + 4; y <= kLast - 4; ++y) {
            for (int x = kFirst + 4; x <= kLast - 4; ++x) {
                // Leaves out a 4 by 4 box in each corner of the area: 6 to 9 and 44 to 47, both
                // ways.
                const bool cornerBox =
                    (x < kFirst + 8 || x > kLast - 8) && (y < kFirst + 8 || y > kLast - 8);
                if (!cornerBox) {
                    seen.insert(at(x, y));
                }
            }
        }
        // Set equality works in both directions: a third colour fails, and so does a back that
        // lacks its ground or its dots.
        EXPECT_EQ(seen, (std::set<QRgb>{expected.ground, expected.dot}));
        break;
    }
    case Kind::Empty:
        for (int y = kFirst + 1; y < kLast; ++y) {
            for (int x = kFirst + 1; x < kLast; ++x) {
                // The black curve passes through these 5 by 5 corner boxes, for instance at (4,
                // 4).
                const bool cornerBox = (x < kFirst + kCorner || x > kLast - kCorner) &&
                                       (y < kFirst + kCorner || y > kLast - kCorner);
                if (!cornerBox) {
                    ASSERT_EQ(at(x, y), kSilver) << x << "," << y;
                }
            }
        }
        break;
    }
}

// The picture name becomes the test's name suffix, so names must be unique and use characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(AllBoardPictures, BoardPicture, ::testing::ValuesIn(boardPictureNames()),
                         [](const auto& info) { return info.param; });

TEST(BoardPictures, EveryPairOfFacesDiffersInARealShareOfPixels) {
    std::vector<QImage> faces;
    for (int n = 1; n <= 47; ++n) {
        faces.push_back(QImage::fromData(readCommitted(QStringLiteral("cards/BMP%1.bmp").arg(n)))
                            .convertToFormat(QImage::Format_RGB32));
        ASSERT_FALSE(faces.back().isNull()) << n;
    }
    // A clear difference of colour, counted over the picture's box in the middle.
    auto differs = [](QRgb a, QRgb b) {
        // The sum runs from 0 to 765. A difference of 32 in each channel makes exactly 96 and
        // still counts as alike.
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) >
               96;
    };
    constexpr int kBox = 38;
    constexpr int kOrigin = (54 - kBox) / 2;
    for (int i = 0; i < 47; ++i) {
        for (int j = i + 1; j < 47; ++j) {
            int different = 0;
            for (int y = kOrigin; y < kOrigin + kBox; ++y) {
                for (int x = kOrigin; x < kOrigin + kBox; ++x) {
                    different += differs(faces[i].pixel(x, y), faces[j].pixel(x, y));
                }
            }
            // Integer division makes the limit 1444 / 5 = 288 pixels.
            EXPECT_GE(different, kBox * kBox / 5) << "BMP" << i + 1 << " and BMP" << j + 1;
        }
    }
}

} // namespace
} // namespace zorvik::test
