// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/animated_die.h"
#include "ui/widgets/led_label.h"

#include <QImage>
#include <QTest>
#include <QTimer>

#include <set>

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Tests the die's faces and rotation and the label's painting, without showing either widget.
// Faces are read through face(), while painting is checked by rendering the widget with grab() and
// counting or comparing pixels. Tests that need a steady face switch rotation off first, so that
// only their own turn() calls change it.
TEST(AnimatedDie, StartsOnThreeAndEveryTurnShowsAnotherFace) {
    AnimatedDie die;
    die.setRotating(false);
    EXPECT_EQ(die.face(), 3);
    EXPECT_EQ(die.focusPolicy(), Qt::NoFocus);
    std::set<int> seen;
    int previous = die.face();
    // If each turn picked evenly among the other five faces, the chance of 600 turns missing a
    // given one would be 0.8^600, about 10^-58.
    for (int i = 0; i < 600; ++i) {
        die.turn();
        ASSERT_NE(die.face(), previous);
        ASSERT_GE(die.face(), 1);
        ASSERT_LE(die.face(), 6);
        seen.insert(die.face());
        previous = die.face();
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(AnimatedDie, TurnsByItselfOnlyWhileRotating) {
    AnimatedDie die;
    EXPECT_TRUE(die.isRotating());
    // qWaitFor runs the event loop, without which the rotation timer could not fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return die.face() != 3; }, 3000));
    die.setRotating(false);
    const int stopped = die.face();
    // Stopped, its rotation timer cannot fire: no waiting is needed to know it stays still.
    const auto* rotation = die.findChild<QTimer*>();
    // The pointer is dereferenced next, so a missing timer must end the test here.
    ASSERT_NE(rotation, nullptr);
    EXPECT_FALSE(rotation->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(die.face(), stopped);
}

int countBrightGreen(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The condition adds 1 or 0. Green must pass 160 and exceed both other channels: (40,
            // 200, 60) counts, white and (0, 120, 0) do not.
            count += c.green() > 160 && c.red() < c.green() && c.blue() < c.green();
        }
    }
    return count;
}

TEST(LedLabel, PaintsLitDotsForTheTextOnly) {
    LedLabel label;
    label.resize(185, 30);
    const QImage blank = label.grab().toImage();
    EXPECT_EQ(countBrightGreen(blank), 0);
    // (92, 15) is the middle of the 185 by 30 label, (0, 0) its corner.
    EXPECT_NE(blank.pixelColor(92, 15), blank.pixelColor(0, 0)); // dark ground, bevel

    label.setText(QStringLiteral("LOADING..."));
    const QImage loading = label.grab().toImage();
    const int litLoading = countBrightGreen(loading);
    EXPECT_GT(litLoading, 150);

    label.setText(QStringLiteral("LOADING"));
    EXPECT_GT(countBrightGreen(label.grab().toImage()), 0);
    label.setText(QStringLiteral("loading..."));
    EXPECT_EQ(label.grab().toImage(), loading); // shown in capitals
}

TEST(AnimatedDie, PaintsAFaceThatChangesWithTheFace) {
    AnimatedDie die;
    die.setRotating(false);
    // Sized before the first grab, so the two images can differ only in what is painted.
    die.resize(66, 66);
    const QImage three = die.grab().toImage();
    die.turn();
    EXPECT_NE(die.grab().toImage(), three);
}

} // namespace
} // namespace zorvik
