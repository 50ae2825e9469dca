// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace zorvik::e2e {

using WindowId = unsigned long;
using std::chrono::milliseconds;

// The X desktop as a person meets it: windows known by their titles, a pointer, a keyboard
// and the picture on the screen. All input goes through xdotool, so the game receives real
// X events, and all knowledge of the game comes from screenshots.
class Desktop {
public:
    // Visible top-level windows whose title matches the (extended) regular expression.
    std::vector<WindowId> visibleWindows(const QString& titlePattern) const;
    // The first visible window with a matching title that is not one of `besides`.
    std::optional<WindowId> waitForWindow(const QString& titlePattern, milliseconds timeout,
                                          const std::vector<WindowId>& besides = {}) const;
    bool waitUntilHidden(WindowId window, const QString& titlePattern, milliseconds timeout) const;

    // The window's client area as xdotool reports it. Under a reparenting window manager the
    // position can be off by the frame, so callers refine it from a screenshot.
    QRect reportedGeometry(WindowId window) const;
    // The window with its frame, where the screen shows it: the client area as the X server
    // places it (xwininfo) grown by the frame the window manager announces
    // (_NET_FRAME_EXTENTS, read with xprop). Nothing while the window is not framed.
    std::optional<QRect> framedGeometry(WindowId window) const;
    // The title as the desktop shows it in the window's frame.
    QString visibleTitle(WindowId window) const;
    std::optional<WindowId> activeWindow() const;
    // The window that has the X input focus now, whether a window manager gave it or not.
    WindowId focusedWindow() const;
    // Asks the window manager to move the window's frame to `topLeft`, as a drag of its title
    // bar would.
    void moveFrame(WindowId window, QPoint topLeft) const;
    // Makes `window` the one that receives the keyboard, as a click on its title would.
    bool focus(WindowId window) const;
    // False on a desktop without a window manager (run_e2e.sh --wm=none): no frames, and
    // nothing closes a window on Alt+F4.
    static bool hasWindowManager();

    void click(QPoint at, int button) const;
    void key(const QString& keys) const;
    void type(const QString& text) const;

    // The root window, or a part of it, in 32-bit RGB.
    QImage grab(const QRect& area = {}) const;
    // Keeps a screenshot in /tmp/e2e-shots for a person to look at.
    static void saveShot(const QImage& image, const QString& name);

private:
    QString xdotool(const QStringList& arguments, milliseconds timeout = milliseconds(5000),
                    int* exitCode = nullptr) const;
};

// Polls `done` until it holds or the time is up; the screen changes asynchronously.
bool waitUntil(const std::function<bool()>& done, milliseconds timeout,
               milliseconds period = milliseconds(20));

} // namespace zorvik::e2e
