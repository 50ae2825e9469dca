// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash: its link opens on a click on it alone, and it never goes before 3500 ms.
#include "tests/support/recording_fakes.h"
#include "ui/SPLASH.h"
#include "ui/web_links.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace zorvik::test {
namespace {

TEST(Splash, LinkOpensOnlyWhenPressAndReleaseAreBothOnIt) {
    struct Case {
        const char* what;
        QPoint press;
        QPoint release;
        bool opens;
    };
    RecordingOpener opener;
    TSplashForm splash(opener);
    const QRect link = splash.findChild<QLabel*>("Label3")->geometry();
    const QPoint onLink = link.center();
    const QPoint onGround(300, 120); // the orange ground, below the link
    const Case cases[] = {
        {"press and release on the link", onLink, onLink, true},
        {"press on the ground, release on the link", onGround, onLink, false},
        {"press on the link, release on the ground", onLink, onGround, false},
        {"press and release on the ground", onGround, onGround, false},
    };
    for (const Case& c : cases) {
        opener.opened.clear();
        QTest::mousePress(&splash, Qt::LeftButton, {}, c.press);
        QTest::mouseRelease(&splash, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(opener.opened, c.opens ? QStringList{siteAddress()} : QStringList{}) << c.what;
    }
}

// Qt's coarse timers move a timeout to a preferred boundary of the monotonic clock's second,
// up to 5 % early: started 170 ms past a whole second, a 3500 ms timer went off at the next
// half second, 3330 ms later. The splash is made at that phase, and at another.
TEST(Splash, NeverGoesBeforeItsMinimumTime) {
    using namespace std::chrono;
    const auto pastSecond = [] {
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() % 1000;
    };
    for (const int phaseMs : {170, 600}) {
        // A window of 20 ms, so that a late wake-up on a busy machine does not miss it.
        while (pastSecond() < phaseMs || pastSecond() >= phaseMs + 20) {
            std::this_thread::sleep_for(microseconds(200));
        }
        RecordingOpener opener;
        TSplashForm splash(opener);
        splash.showAndPaint();
        splash.FormHide();
        EXPECT_GE(splash.elapsedMs(), 3500) << "made " << phaseMs << " ms past a second";
    }
}

} // namespace
} // namespace zorvik::test
