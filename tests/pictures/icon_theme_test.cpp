// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed icons: the committed packaging/icons tree is what the generator draws, every
// PNG has the size its folder names, and the SVG draws the same picture as the PNGs.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace zorvik::test {
namespace {

// Compares the committed icon tree with a fresh run of the generator in --icon-theme mode, then
// checks the committed files by themselves: the PNG dimensions, and the SVG against the largest
// PNG. The first test ties both trees to one list of nine paths, and the later tests read only
// from kCommitted.
const QString kCommitted = QStringLiteral(ZORVIK_ICON_THEME_DIR);

// No name filter here, so a stray file of another type in either tree also breaks the comparison
// with the expected list.
std::set<QString> filesUnder(const QString& root) {
    std::set<QString> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.insert(QDir(root).relativeFilePath(it.next()));
    }
    return files;
}

// A file that cannot be opened gives an empty array instead of a failure, which then shows up as a
// difference from a file with content.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(IconTheme, GeneratorWritesExactlyTheCommittedIcons) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ZORVIK_PICGEN), {QStringLiteral("--icon-theme"), out.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    std::set<QString> expected;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // arg() replaces both %1 markers with the one number, so 48 gives
        // hicolor/48x48/apps/zorvik.png.
        expected.insert(QStringLiteral("hicolor/%1x%1/apps/zorvik.png").arg(size));
    }
    expected.insert(QStringLiteral("hicolor/scalable/apps/zorvik.svg"));
    const std::set<QString> generated = filesUnder(out.path());
    EXPECT_EQ(generated, expected);
    EXPECT_EQ(filesUnder(kCommitted), expected);
    for (const QString& name : generated) {
        EXPECT_TRUE(bytesOf(out.path() + '/' + name) == bytesOf(kCommitted + '/' + name))
            << name.toStdString() << " differs: run the regenerate-pictures target";
    }
}

TEST(IconTheme, EveryPngHasTheSizeOfItsFolder) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(kCommitted + QStringLiteral("/hicolor/%1x%1/apps/zorvik.png").arg(size));
        // A file that fails to load leaves a null image of size 0 by 0, so a missing icon fails
        // here too.
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
}

// Rendered at 256 pixels, the SVG matches the 256-pixel PNG up to edge smoothing.
TEST(IconTheme, SvgDrawsThePictureOfThePngs) {
    QImageReader reader(kCommitted + QStringLiteral("/hicolor/scalable/apps/zorvik.svg"));
    ASSERT_TRUE(reader.canRead()) << "no SVG image plugin (libqt6svg6): "
                                  << reader.errorString().toStdString();
    // Must come before read(): the drawing is then rendered at 256 pixels, the size of the PNG it
    // is compared with.
    reader.setScaledSize(QSize(256, 256));
    const QImage svg = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage png = QImage(kCommitted + QStringLiteral("/hicolor/256x256/apps/zorvik.png"))
                           .convertToFormat(QImage::Format_ARGB32);
    // Both sizes are settled before the loops, because pixel() needs coordinates inside the image;
    // a failed read gives a null image and stops here.
    ASSERT_EQ(svg.size(), QSize(256, 256));
    ASSERT_EQ(png.size(), QSize(256, 256));
    int differing = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb a = svg.pixel(x, y), b = png.pixel(x, y);
            // Alpha counts like a colour channel, so the sum can reach 4 * 255 = 1020, and a pixel
            // differs from 65 upwards.
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            differing += d > 64;
        }
    }
    // A shape that moved or changed colour would differ over thousands of pixels.
    EXPECT_LT(differing, 256 * 256 / 100);
}

} // namespace
} // namespace zorvik::test
