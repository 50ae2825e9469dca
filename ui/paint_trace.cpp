// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/paint_trace.h"

#include "ui/startup_trace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace zorvik {

namespace {

// Sees the events of the window's native window. An expose, a release and a paint request are
// handed to the window from inside the filter, so their whole handling (the paint and the
// flush included) falls between two readings of the clock.
class PaintTrace final : public QObject {
public:
    PaintTrace(QWidget* window, const StartupTrace& trace)
        : QObject(window), window_(window), trace_(trace) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt asks for a widget window's deferred paint on the widget, and for an expose or a
        // release on its native window.
        const bool onWidget = watched == window_;
        if (!onWidget && watched != window_->windowHandle()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Expose:
            if (!onWidget && !exposed_) {
                exposed_ = true;
                const double from = trace_.nowMs();
                watched->event(event);
                const double to = trace_.nowMs();
                trace_.print("mapped-to-painted", to - from);
                trace_.print("window-painted", to);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (onWidget) {
                return false;
            }
            releasedAt_ = trace_.nowMs();
            ++releases_;
            watched->event(event);
            reportRelease();
            return true;
        case QEvent::UpdateRequest:
            watched->event(event);
            reportRelease();
            return true;
        default:
            return false;
        }
    }

private:
    // One line at the end of each paint after a release; the last line of a release is its
    // figure.
    void reportRelease() const {
        if (releasedAt_ >= 0) {
            std::fprintf(stderr, "paint release %d %.3f\n", releases_, trace_.nowMs() - releasedAt_);
        }
    }

    QWidget* window_;
    const StartupTrace& trace_;
    bool exposed_ = false;
    double releasedAt_ = -1;
    int releases_ = 0;
};

} // namespace

void tracePaints(QWidget* window, const StartupTrace& trace) {
    if (trace.enabled()) {
        new PaintTrace(window, trace); // a child of the window
    }
}

} // namespace zorvik
