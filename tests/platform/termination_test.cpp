// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/termination.h"

#include <QCloseEvent>
#include <QTest>
#include <QWidget>

#include <csignal>

#include <gtest/gtest.h>

namespace zorvik {
namespace {

class CountingWindow : public QWidget {
public:
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeEvents;
        event->accept();
    }
};

TEST(Termination, EachSignalClosesTheWindowThroughItsCloseEvent) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        CountingWindow window;
        closeOnTerminationSignals(&window);
        window.show();
        ASSERT_EQ(std::raise(signalNumber), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.closeEvents == 1; }, 5000));
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(Termination, SignalsArrivingTogetherCloseOnce) {
    CountingWindow window;
    closeOnTerminationSignals(&window);
    window.show();
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.closeEvents > 0; }, 5000));
    // Both signals wrote their bytes before raise() returned; a byte left in the pipe would be
    // seen, and close the window again, at the next poll of the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.closeEvents, 1);
}

} // namespace
} // namespace zorvik
