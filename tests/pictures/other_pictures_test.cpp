// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu, pause, icon, splash and logo pictures as the windows get them.

#include "ui/pictures.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Checks the pictures that the windows and menus receive as QIcon and QPixmap, by turning them
// back into images and comparing these with the resource files or with known pixels. The helpers
// at, file and rgb bring both sides to one pixel format first, because QImage equality fails on
// differing formats. The menu tests go through the icons at ratios 1, 2 and 3, and the splash and
// logo tests add 1.5.
int opaquePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any alpha above zero counts, so faint edge pixels are included.
            n += qAlpha(image.pixel(x, y)) > 0;
        }
    }
    return n;
}

// The size is in device-independent pixels: at a ratio of 2 the image should be 32 by 32.
QImage at(const QIcon& icon, qreal ratio) {
    return icon.pixmap(QSize(16, 16), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage file(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

TEST(MenuPictures, FillTheFourteenSlotsWithSlotOneLeftEmpty) {
    for (int slot = 0; slot < 14; ++slot) {
        const QImage image = at(menuPicture(slot), 1);
        ASSERT_EQ(image.size(), QSize(16, 16)) << slot;
        ASSERT_TRUE(image.hasAlphaChannel()) << slot;
        const int opaque = opaquePixels(image);
        // Slot 1 still gives a 16 by 16 picture, but a fully transparent one. That differs from a
        // slot out of range, which gives a null icon, as checked after the loop.
        if (slot == 1) {
            EXPECT_EQ(opaque, 0);
        } else {
            EXPECT_GT(opaque, 20) << slot;
        }
    }
    EXPECT_TRUE(menuPicture(-1).isNull());
    EXPECT_TRUE(menuPicture(14).isNull());
}

TEST(MenuPictures, PauseHasItsOwnPicture) {
    const QImage pause = at(pausePicture(), 1);
    ASSERT_EQ(pause.size(), QSize(16, 16));
    EXPECT_GT(opaquePixels(pause), 20);
    EXPECT_NE(pause, at(menuPicture(1), 1));
}

// Qt picks the picture for the screen out of the icon: the 1x file exactly at a ratio of
// 1, the 2x and 3x drawings at 2 and 3 (ratios between them: hidpi_test).
TEST(MenuPictures, HoldTheirDrawingsAtOneTwoAndThreeTimesTheSize) {
    // Slot 14 is past the menu's range and stands for the pause picture here, which gives 15
    // rounds.
    for (int slot = 0; slot <= 14; ++slot) {
        const QIcon icon = slot < 14 ? menuPicture(slot) : pausePicture();
        const QString stem =
            slot < 14 ? QStringLiteral(":/menu/%1").arg(slot) : QStringLiteral(":/menu/pause");
        EXPECT_EQ(at(icon, 1), file(stem + ".png")) << slot;
        EXPECT_EQ(at(icon, 2), file(stem + "@2x.png")) << slot;
        EXPECT_EQ(at(icon, 3), file(stem + "@3x.png")) << slot;
    }
}

TEST(ApplicationIcon, Has32PixelAndDoubleSizes) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    // The whole list is compared, so an additional size or another order fails as well.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
}

TEST(SplashAndLogo, HaveTheirSizesAndTheOrangeGround) {
    const QRgb orange = qRgb(255, 153, 0);
    const QImage background = splashBackground().toImage();
    ASSERT_EQ(background.size(), QSize(470, 191));
    // The four corners and the middle of each side; the last pixel of 470 by 191 is (469, 190).
    for (QPoint p : {QPoint(0, 0), QPoint(469, 0), QPoint(0, 190), QPoint(469, 190), QPoint(235, 0),
                     QPoint(235, 190), QPoint(0, 95), QPoint(469, 95)}) {
        EXPECT_EQ(background.pixel(p), qRgb(0, 0, 0)) << "frame at " << p.x() << "," << p.y();
    }
    // (1, 1) and (468, 189) lie diagonally inside two corners of the frame, so orange there shows
    // that the frame is one pixel thick at those corners.
    for (QPoint p : {QPoint(1, 1), QPoint(468, 189), QPoint(235, 95)}) {
        EXPECT_EQ(background.pixel(p), orange);
    }
    const QImage cubes = splashCubes().toImage();
    ASSERT_EQ(cubes.size(), QSize(180, 191));
    EXPECT_EQ(cubes.pixel(0, 0), orange);
    EXPECT_NE(cubes.pixel(90, 95), orange) << "the cubes in the middle";
    const QImage logo = infoLogo().toImage();
    ASSERT_EQ(logo.size(), QSize(129, 135));
    EXPECT_EQ(logo.pixel(0, 0), orange);
    EXPECT_NE(logo.pixel(64, 67), orange) << "the cube in the middle";
}

// Drops alpha as well, so the window pictures are compared by colour alone.
QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// At a ratio of 1 each window picture is its 1x file; at 2 and 3 its drawing at that scale;
// between them the next drawing up scaled smoothly; always the same size in
// device-independent pixels.
TEST(SplashAndLogo, ComeAtTheScreensDevicePixelRatio) {
    using Picture = QPixmap (*)(qreal);
    // A call through a function pointer can't use default arguments, so the ratio is passed
    // explicitly below, even for 1.
    const std::pair<Picture, const char*> pictures[] = {{splashBackground, ":/splash/background"},
                                                        {splashCubes, ":/splash/cubes"},
                                                        {infoLogo, ":/info/logo"}};
    for (const auto& [picture, stem] : pictures) {
        const QString path(stem);
        // The 1x file sets the logical size from which the size at 1.5 is worked out.
        const QSize size = QImage(path + ".png").size();
        EXPECT_EQ(rgb(picture(1).toImage()), rgb(QImage(path + ".png"))) << stem;
        for (int step : {2, 3}) {
            const QPixmap scaled = picture(step);
            EXPECT_EQ(scaled.devicePixelRatio(), step);
            EXPECT_EQ(rgb(scaled.toImage()),
                      rgb(QImage(path + QStringLiteral("@%1x.png").arg(step))))
                << stem << " at " << step;
        }
        const QPixmap between = picture(1.5);
        EXPECT_EQ(between.devicePixelRatio(), 1.5);
        // Halves round up: the background's 470 by 191 becomes 705 by 287, from 286.5.
        EXPECT_EQ(between.size(), QSize(qRound(size.width() * 1.5), qRound(size.height() * 1.5)));
        // Rounding can change the proportions slightly, so the expected image ignores the aspect
        // ratio to get exactly the size of the pixmap. It starts from the 2x file, as enlarging
        // the 1x file would give different pixels.
        EXPECT_EQ(rgb(between.toImage()),
                  rgb(QImage(path + "@2x.png")
                          .scaled(between.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)))
            << stem;
    }
}

} // namespace
} // namespace zorvik
