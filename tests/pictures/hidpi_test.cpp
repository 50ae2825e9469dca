// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board, menu, splash and information pictures as a screen of each ratio shows them.
// CTest runs this binary under QT_SCALE_FACTOR 1, 2, 3 and 1.5; each check works out what
// that ratio must show: at 1 the 1x files pixel for pixel.

#include "tests/support/recording_fakes.h"
#include "ui/SPLASH.h"
#include "ui/Unit2.h"
#include "ui/board_view.h"
#include "ui/dialog_services.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace zorvik {
namespace {

qreal ratio() {
    return qApp->devicePixelRatio();
}

bool isStep(qreal r) {
    return qFuzzyCompare(r, qreal(2)) || qFuzzyCompare(r, qreal(3));
}

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// What a picture must look like at the ratio: the 1x file at 1 (`oneX` is its ending), its
// own drawing at 2 and 3, the 2x scaled down smoothly between 1 and 2.
QImage expected(const QString& stem, QSize logicalSize, const char* oneX = ".png") {
    const qreal r = ratio();
    if (r == 1) {
        return QImage(stem + oneX);
    }
    if (isStep(r)) {
        return QImage(stem + QStringLiteral("@%1x.png").arg(qRound(r)));
    }
    return QImage(stem + "@2x.png")
        .scaled(QSize(int(std::lround(logicalSize.width() * r)),
                      int(std::lround(logicalSize.height() * r))),
                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(HiDpi, RunsAtARatioItKnows) {
    ASSERT_GE(ratio(), 1) << "run with QT_SCALE_FACTOR=1, 2, 3 or 1.5";
    ASSERT_LT(ratio(), 3.01);
}

// A board with backs, faces and taken-off cells; every cell must show the picture for the
// ratio, pixel for pixel in device pixels.
TEST(HiDpi, BoardCellsShowThePicturesForTheRatio) {
    GameState state;
    state.DeckResource = "DECK2";
    for (int cell = 0; cell < CellCount; ++cell) {
        state.CardFace[size_t(cell)] = cell % PictureCount + 1;
        state.CardPresent[size_t(cell)] = cell % 7 != 3;
        state.CardFaceUp[size_t(cell)] = cell % 3 == 0;
    }
    BoardView board(state, nullptr);
    QImage cellBitmap(CellPixels, CellPixels, QImage::Format_RGB32);
    board.setCellBitmap(&cellBitmap);
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));

    const qreal r = ratio();
    const int side = int(std::lround(CellPixels * r));
    // Twice: the second paint is served from the pictures kept for the ratio.
    for (int paint = 0; paint < 2; ++paint) {
        const QPixmap shot = board.grab();
        ASSERT_EQ(shot.devicePixelRatio(), r);
        const QImage shown = rgb(shot.toImage());
        for (int column = 0; column < Columns; ++column) {
            for (int row = 0; row < Rows; ++row) {
                const int cell = cellIndex(column, row);
                const QString name = QString::fromStdString(pictureName(state, cell));
                const QImage want =
                    rgb(expected(":/cards/" + name, {CellPixels, CellPixels}, ".bmp"));
                ASSERT_EQ(want.size(), QSize(side, side));
                ASSERT_EQ(shown.copy(column * side, row * side, side, side), want)
                    << name.toStdString() << " at column " << column << ", row " << row;
            }
        }
    }
    if (r == 1) {
        return;
    }
    // Not the 1x bitmap enlarged: no pixel-doubled steps.
    const QImage shown = rgb(board.grab().toImage());
    const QImage enlarged = QImage(":/cards/DECK2.bmp").scaled(side, side);
    EXPECT_NE(shown.copy(side, 0, side, side), rgb(enlarged));
}

TEST(HiDpi, MenuIconsGiveThePictureForTheRatio) {
    const qreal r = ratio();
    for (int slot = 0; slot <= 14; ++slot) {
        const QIcon icon = slot < 14 ? menuPicture(slot) : pausePicture();
        const QString stem =
            slot < 14 ? QStringLiteral(":/menu/%1").arg(slot) : QStringLiteral(":/menu/pause");
        const QPixmap shown = icon.pixmap(QSize(16, 16), r);
        EXPECT_EQ(shown.devicePixelRatio(), r) << slot;
        // Compared premultiplied, as a pixmap holds them.
        constexpr auto format = QImage::Format_ARGB32_Premultiplied;
        EXPECT_EQ(shown.toImage().convertToFormat(format),
                  expected(stem, {16, 16}).convertToFormat(format))
            << slot;
    }
}

TEST(HiDpi, SplashAndInformationWindowShowThePicturesForTheRatio) {
    test::RecordingOpener opener;
    TSplashForm splash(opener);
    const auto* background = splash.findChild<QLabel*>("Image1");
    const auto* cubes = splash.findChild<QLabel*>("Image2");
    ASSERT_TRUE(background && cubes);
    EXPECT_EQ(rgb(background->pixmap().toImage()),
              rgb(expected(":/splash/background", {470, 191})));
    EXPECT_EQ(cubes->pixmap().devicePixelRatio(), ratio());
    const QImage allCubes = rgb(expected(":/splash/cubes", {180, 191}));
    // Its top 185 rows show.
    const QSize shown = (QSizeF(180, 185) * ratio()).toSize();
    EXPECT_EQ(rgb(cubes->pixmap().toImage()), allCubes.copy(QRect(QPoint(), shown)));

    test::RecordingCues cues;
    DialogServices services{cues, [] { return true; }, opener};
    TForm2 info(services, nullptr);
    const auto* logo = info.findChild<QLabel*>("Image1");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->pixmap().devicePixelRatio(), ratio());
    EXPECT_EQ(rgb(logo->pixmap().toImage()), rgb(expected(":/info/logo", {129, 135})));
}

} // namespace
} // namespace zorvik
