// The menu, pause, icon, splash and logo pictures as the windows get them.

#include "ui/pictures.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

int opaquePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += qAlpha(image.pixel(x, y)) > 0;
        }
    }
    return n;
}

TEST(MenuPictures, FillTheFourteenSlotsWithSlotOneLeftEmpty) {
    for (int slot = 0; slot < 14; ++slot) {
        const QImage image = menuPicture(slot).toImage();
        ASSERT_EQ(image.size(), QSize(16, 16)) << slot;
        ASSERT_TRUE(image.hasAlphaChannel()) << slot;
        const int opaque = opaquePixels(image);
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
    const QImage pause = pausePicture().toImage();
    ASSERT_EQ(pause.size(), QSize(16, 16));
    EXPECT_GT(opaquePixels(pause), 20);
    EXPECT_NE(pause, menuPicture(1).toImage());
}

TEST(ApplicationIcon, Has32PixelAndLargeSizes) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
}

TEST(SplashAndLogo, HaveTheirSizesAndTheOrangeGround) {
    const QRgb orange = qRgb(255, 153, 0);
    const QImage background = splashBackground().toImage();
    ASSERT_EQ(background.size(), QSize(470, 191));
    for (QPoint p : {QPoint(0, 0), QPoint(469, 0), QPoint(0, 190), QPoint(469, 190), QPoint(235, 0),
                     QPoint(235, 190), QPoint(0, 95), QPoint(469, 95)}) {
        EXPECT_EQ(background.pixel(p), qRgb(0, 0, 0)) << "frame at " << p.x() << "," << p.y();
    }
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

} // namespace
} // namespace zorvik
