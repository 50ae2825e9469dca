// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// loadPicture: the built-in board pictures by name, decoded straight from their bytes.

#include "tests/pictures/picture_file.h"
#include "ui/pictures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace zorvik::test {
namespace {

// Checks the two ways to a board picture: loadPicture, which takes a name, and decodePicture,
// which takes the bytes of a BMP file. The name tests compare the result with Qt's own decoder and
// watch whether the caller's image buffer is kept, replaced or left untouched. The byte tests take
// a built-in file, damage it in memory with put32 or a direct edit, and pass it on through decode.
class Lookup : public ::testing::TestWithParam<std::string> {};

TEST_P(Lookup, GivesTheSamePixelsAsQtsOwnDecoder) {
    const QString path = QStringLiteral(":/cards/%1.bmp").arg(GetParam().c_str());
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull());
    QImage cell;
    ASSERT_TRUE(loadPicture(GetParam(), cell));
    EXPECT_EQ(cell.format(), QImage::Format_RGB32);
    EXPECT_EQ(cell, reference);
}

INSTANTIATE_TEST_SUITE_P(AllBoardPictures, Lookup, ::testing::ValuesIn(boardPictureNames()),
                         [](const auto& info) { return info.param; });

TEST(Lookup, ReusesTheBufferOfAPictureOfTheRightSize) {
    QImage cell(54, 54, QImage::Format_RGB32);
    // constBits() doesn't detach, so the same address at the end means that all three pictures
    // were written in place.
    const uchar* buffer = cell.constBits();
    ASSERT_TRUE(loadPicture("BMP7", cell));
    ASSERT_TRUE(loadPicture("BMP47", cell));
    ASSERT_TRUE(loadPicture("DECK3", cell));
    EXPECT_EQ(cell.constBits(), buffer);
    EXPECT_EQ(cell, QImage(":/cards/DECK3.bmp").convertToFormat(QImage::Format_RGB32));
}

TEST(Lookup, MakesAFreshBufferWhenTheOldOneDoesNotFit) {
    // The last image has the right size but the wrong format, which must count as not fitting too.
    for (QImage cell :
         {QImage(), QImage(10, 10, QImage::Format_RGB32), QImage(54, 54, QImage::Format_ARGB32)}) {
        ASSERT_TRUE(loadPicture("EMPTY", cell));
        EXPECT_EQ(cell.size(), QSize(54, 54));
        EXPECT_EQ(cell.format(), QImage::Format_RGB32);
    }
}

TEST(Lookup, RefusesUnknownNamesAndLeavesThePictureAlone) {
    QImage cell;
    ASSERT_TRUE(loadPicture("BMP1", cell));
    // copy() is deep. A plain assignment would share the buffer, and a write to cell would then
    // detach it and move its address.
    const QImage before = cell.copy();
    const uchar* buffer = cell.constBits();
    // Numbers run from 1 to 47, without leading zeros, signs or trailing characters, and case
    // matters. The twenty nines are too large even for a 64-bit integer, so parsing must cope with
    // overflow.
    for (const char* name :
         {"", "BMP", "BMP0", "BMP48", "BMP07", "BMP1x", "BMP-1", "bmp7", "DECK", "DECK0",
          "EMPTY ", "EMPTY1", "deck1", "Empty", "BMP99999999999999999999"}) {
        EXPECT_FALSE(loadPicture(name, cell)) << '"' << name << '"';
    }
    EXPECT_FALSE(loadPicture("DECK" + std::to_string(CardBackCount + 1), cell)); // past the backs
    EXPECT_EQ(cell.constBits(), buffer);
    EXPECT_EQ(cell, before);
}

QByteArray builtIn(const char* name) {
    QFile file(QStringLiteral(":/cards/%1.bmp").arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes v in little-endian order, as BMP fields are stored: 300 becomes 2c 01 00 00. The four
// bytes must already exist in b.
void put32(QByteArray& b, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = char((v >> (8 * i)) & 0xff);
    }
}

// The span is a view without a copy and ends where the array ends, so a truncated array reaches
// the decoder as a short file.
bool decode(const QByteArray& bytes, QImage& into) {
    return decodePicture(std::as_bytes(std::span(bytes.constData(), size_t(bytes.size()))), into);
}

TEST(Decode, RefusesDamagedOrUnexpectedFilesAndLeavesThePictureAlone) {
    using Damage = std::function<void(QByteArray&)>;
    // Each entry spoils one thing in an otherwise good file. uint32_t(-54) is the bit pattern of a
    // negative height, which in a BMP means rows stored from the top. 0x7fffffff is the largest
    // signed 32-bit value, so adding anything to it in that type would overflow.
    const std::pair<const char*, Damage> damages[] = {
        {"empty file", [](QByteArray& b) { b.clear(); }},
        {"cut inside the header", [](QByteArray& b) { b.truncate(40); }},
        {"cut inside the colour table", [](QByteArray& b) { b.truncate(300); }},
        {"cut by one byte", [](QByteArray& b) { b.chop(1); }},
        {"not BM", [](QByteArray& b) { b[0] = 'X'; }},
        {"old 12-byte header", [](QByteArray& b) { put32(b, 14, 12); }},
        {"53 wide", [](QByteArray& b) { put32(b, 18, 53); }},
        {"55 high", [](QByteArray& b) { put32(b, 22, 55); }},
        {"rows top-down", [](QByteArray& b) { put32(b, 22, uint32_t(-54)); }},
        {"two planes", [](QByteArray& b) { b[26] = 2; }},
        {"24 bits", [](QByteArray& b) { b[28] = 24; }},
        {"1 bit", [](QByteArray& b) { b[28] = 1; }},
        {"RLE compressed", [](QByteArray& b) { put32(b, 30, 1); }},
        {"too many colours", [](QByteArray& b) { put32(b, 46, 300); }},
        {"pixels past the end", [](QByteArray& b) { put32(b, 10, 0x7fffffff); }},
        {"pixels over the header", [](QByteArray& b) { put32(b, 10, 20); }},
    };
    for (const char* name : {"BMP1", "BMP7"}) {
        const QByteArray good = builtIn(name);
        ASSERT_FALSE(good.isEmpty());
        for (const auto& [what, damage] : damages) {
            QByteArray bad = good;
            damage(bad);
            QImage cell(54, 54, QImage::Format_RGB32);
            // The green fill makes pixels written before a refusal show up in the comparison.
            cell.fill(Qt::green);
            const QImage before = cell.copy();
            EXPECT_FALSE(decode(bad, cell)) << name << ": " << what;
            EXPECT_EQ(cell, before) << name << ": " << what;
        }
    }
}

TEST(Decode, ShowsIndicesPastAShortColourTableAsBlack) {
    QByteArray bytes = builtIn("BMP1");
    // Only the count changes; the table and the pixel offset stay as they were. Index 1 still
    // gives maroon, while an index of 2 or more must give black and not the entry still stored
    // there.
    put32(bytes, 46, 2); // two colours listed: black and maroon
    QImage cell;
    ASSERT_TRUE(decode(bytes, cell));
    for (int y = 0; y < 54; ++y) {
        for (int x = 0; x < 54; ++x) {
            ASSERT_TRUE(cell.pixel(x, y) == 0xff000000 || cell.pixel(x, y) == 0xff800000);
        }
    }
}

} // namespace
} // namespace zorvik::test
