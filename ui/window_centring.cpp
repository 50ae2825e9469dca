#include "ui/window_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zorvik {

namespace {

// The frame as the window system reports it now: nothing until the window manager framed it.
QMargins frameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void centreFrame(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    QRect frame = QRect(window->geometry().topLeft(), window->size()).marginsAdded(frameOf(window));
    frame.moveCenter(screen->availableGeometry().center());
    if (QWindow* handle = window->windowHandle()) {
        handle->setFramePosition(frame.topLeft());
    } else {
        window->move(frame.topLeft());
    }
}

class CentreWithFrame final : public QObject {
public:
    CentreWithFrame(QWidget* window, Centring when)
        : QObject(window), window_(window), when_(when) {
        // No event tells a widget that its frame has come, so the first moments are watched.
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (!frameOf(window_).isNull()) {
                poll_.stop();
                centreFrame(window_);
            } else if (++polls_ * poll_.interval() > GiveUpMs) {
                poll_.stop(); // no window manager, or one that adds no frame
            }
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show &&
            (when_ == Centring::EveryShow || !shown_)) {
            shown_ = true;
            centreFrame(window_);
            if (frameOf(window_).isNull()) {
                polls_ = 0;
                poll_.start();
            }
        }
        return false;
    }

private:
    static constexpr int GiveUpMs = 3000;

    QWidget* window_;
    Centring when_;
    QTimer poll_;
    int polls_ = 0;
    bool shown_ = false;
};

} // namespace

void centreWithFrameWhenShown(QWidget* window, Centring when) {
    window->installEventFilter(new CentreWithFrame(window, when));
}

} // namespace zorvik
