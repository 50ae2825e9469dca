// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace zorvik {

namespace {

// The frame as the window system reports it now: nothing until the window manager framed it.
QMargins frameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

const QScreen* screenOf(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// Where the window's frame stands now: its client area as last reported, grown by the frame.
QRect frameRect(const QWidget* window) {
    return QRect(window->geometry().topLeft(), window->size()).marginsAdded(frameOf(window));
}

bool frameIsCentred(const QWidget* window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) {
        return true;
    }
    const QPointF offset =
        QRectF(frameRect(window)).center() - QRectF(screen->availableGeometry()).center();
    return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
}

// Moves the client area to where it stands when the frame is centred. The client area is what
// is asked for, not the frame's corner: a window manager that announced the frame before it
// took the window in hand placed the client area, not the frame, at that corner.
void centreFrame(QWidget* window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) {
        return;
    }
    const QMargins margins = frameOf(window);
    QRect frame = frameRect(window);
    frame.moveCenter(screen->availableGeometry().center());
    window->setGeometry(
        QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), window->size()));
}

class CentreWithFrame final : public QObject {
public:
    CentreWithFrame(QWidget* window, Centring when)
        : QObject(window), window_(window), when_(when) {
        // No event tells a widget that its frame has come, so the first moments are watched,
        // until the frame does stand in the middle.
        poll_.setInterval(PollMs);
        connect(&poll_, &QTimer::timeout, this, [this] {
            waitedMs_ += PollMs;
            sinceMoveMs_ += PollMs;
            if (!frameOf(window_).isNull()) {
                if (frameIsCentred(window_)) {
                    poll_.stop();
                    return;
                }
                // A move takes a round trip to the window manager and back before the
                // window's geometry shows it.
                if (!movedWithFrame_ || sinceMoveMs_ >= SettleMs) {
                    centreFrame(window_);
                    movedWithFrame_ = true;
                    sinceMoveMs_ = 0;
                }
            }
            if (waitedMs_ > GiveUpMs) {
                poll_.stop(); // no window manager, or one that adds no frame
            }
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show &&
            (when_ == Centring::EveryShow || !shown_)) {
            shown_ = true;
            centreFrame(window_);
            waitedMs_ = 0;
            sinceMoveMs_ = 0;
            movedWithFrame_ = !frameOf(window_).isNull();
            poll_.start();
        }
        return false;
    }

private:
    static constexpr int PollMs = 10;
    static constexpr int SettleMs = 200;
    // Long enough for a loaded desktop: under load a box's frame was seen to come after a
    // three-second watch had ended, which left the box off centre by half its title bar. A
    // frame known and centred stops the watch at once.
    static constexpr int GiveUpMs = 10000;

    QWidget* window_;
    Centring when_;
    QTimer poll_;
    int waitedMs_ = 0;
    int sinceMoveMs_ = 0;
    bool movedWithFrame_ = false;
    bool shown_ = false;
};

} // namespace

void centreWithFrameWhenShown(QWidget* window, Centring when) {
    window->installEventFilter(new CentreWithFrame(window, when));
}

} // namespace zorvik
