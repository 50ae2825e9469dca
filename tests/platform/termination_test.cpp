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

// Sets a signal's disposition for one test and puts the old one back.
class Disposition {
public:
    Disposition(int signalNumber, void (*handler)(int)) : signal_(signalNumber) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal_, &action, &old_);
    }
    ~Disposition() { sigaction(signal_, &old_, nullptr); }
    Disposition(const Disposition&) = delete;
    Disposition& operator=(const Disposition&) = delete;

    static void (*now(int signalNumber))(int) {
        struct sigaction action {};
        sigaction(signalNumber, nullptr, &action);
        return action.sa_handler;
    }

private:
    int signal_;
    struct sigaction old_ {};
};

// Started under nohup, or in the background by a shell without job control: SIGHUP, SIGINT and
// SIGQUIT come ignored, and stay so. SIGTERM still closes the window, ignored or not, and once
// the window is gone every signal has what it had before.
TEST(Termination, SignalsIgnoredAtStartStayIgnoredButSigtermStillCloses) {
    const Disposition hangUp(SIGHUP, SIG_IGN);
    const Disposition interrupt(SIGINT, SIG_IGN);
    const Disposition quit(SIGQUIT, SIG_IGN);
    const Disposition terminate(SIGTERM, SIG_IGN);
    {
        CountingWindow window;
        closeOnTerminationSignals(&window);
        window.show();
        for (const int signalNumber : {SIGHUP, SIGINT, SIGQUIT}) {
            SCOPED_TRACE(signalNumber);
            EXPECT_EQ(Disposition::now(signalNumber), SIG_IGN);
            ASSERT_EQ(std::raise(signalNumber), 0);
        }
        // A handled signal has written its byte before raise() returned.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.closeEvents, 0);
        EXPECT_TRUE(window.isVisible());

        ASSERT_EQ(std::raise(SIGTERM), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.closeEvents == 1; }, 5000));
    }
    for (const int signalNumber : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        EXPECT_EQ(Disposition::now(signalNumber), SIG_IGN) << signalNumber;
    }
}

} // namespace
} // namespace zorvik
