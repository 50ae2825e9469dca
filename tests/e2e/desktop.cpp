// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/desktop.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <algorithm>

namespace zorvik::e2e {

namespace {
constexpr auto ShotFolder = "/tmp/e2e-shots";

int toMs(milliseconds time) {
    return static_cast<int>(time.count());
}

// The X tools read and match window titles through the C library's locale: under the POSIX
// locale (LANG unset) xdotool finds no Cyrillic title and types no Cyrillic letter. The tools
// get a UTF-8 locale of their own; the game under test keeps the one it was given.
void useUtf8Locale(QProcess& process) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
}

QString output(const QString& program, const QStringList& arguments) {
    QProcess process;
    useUtf8Locale(process);
    process.start(program, arguments);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The number after `label` in xwininfo's report.
std::optional<int> xwininfoValue(const QString& report, const QString& label) {
    for (const QString& line : report.split('\n')) {
        if (line.trimmed().startsWith(label)) {
            bool ok = false;
            const int value = line.section(':', 1).trimmed().toInt(&ok);
            if (ok) {
                return value;
            }
        }
    }
    return std::nullopt;
}
} // namespace

std::optional<QRect> Desktop::framedGeometry(WindowId window) const {
    const QString id = QString::number(window);
    const QString info = output("xwininfo", {"-id", id});
    const auto x = xwininfoValue(info, "Absolute upper-left X");
    const auto y = xwininfoValue(info, "Absolute upper-left Y");
    const auto width = xwininfoValue(info, "Width");
    const auto height = xwininfoValue(info, "Height");
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QStringList extents = output("xprop", {"-id", id, "_NET_FRAME_EXTENTS"})
                                    .section('=', 1)
                                    .split(',', Qt::SkipEmptyParts);
    if (!x || !y || !width || !height || extents.size() != 4) {
        return std::nullopt;
    }
    const QMargins frame(extents[0].trimmed().toInt(), extents[2].trimmed().toInt(),
                         extents[1].trimmed().toInt(), extents[3].trimmed().toInt());
    return QRect(*x, *y, *width, *height).marginsAdded(frame);
}

QString Desktop::xdotool(const QStringList& arguments, milliseconds timeout, int* exitCode) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    useUtf8Locale(process);
    process.start("xdotool", arguments);
    if (!process.waitForFinished(toMs(timeout))) {
        process.kill();
        process.waitForFinished();
        if (exitCode != nullptr) {
            *exitCode = -1;
        }
        return {};
    }
    if (exitCode != nullptr) {
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<WindowId> Desktop::visibleWindows(const QString& titlePattern) const {
    // Not `xdotool search --name`: it matches WM_NAME in the C library's locale, and a program
    // run under the POSIX locale gets its Cyrillic titles stored there as bytes no conversion
    // reads. The title the window manager shows (_NET_WM_NAME, UTF-8) is matched here instead.
    const QRegularExpression title(titlePattern);
    std::vector<WindowId> windows;
    const QString out = xdotool({"search", "--onlyvisible", "--name", "."});
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
        bool ok = false;
        const WindowId id = line.trimmed().toULong(&ok);
        if (ok && title.match(visibleTitle(id)).hasMatch()) {
            windows.push_back(id);
        }
    }
    return windows;
}

std::optional<WindowId> Desktop::waitForWindow(const QString& titlePattern, milliseconds timeout,
                                               const std::vector<WindowId>& besides) const {
    std::optional<WindowId> found;
    waitUntil(
        [&] {
            for (WindowId window : visibleWindows(titlePattern)) {
                if (std::find(besides.begin(), besides.end(), window) == besides.end()) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeout, milliseconds(50));
    return found;
}

bool Desktop::waitUntilHidden(WindowId window, const QString& titlePattern,
                              milliseconds timeout) const {
    return waitUntil(
        [&] {
            const auto windows = visibleWindows(titlePattern);
            return std::find(windows.begin(), windows.end(), window) == windows.end();
        },
        timeout, milliseconds(50));
}

QRect Desktop::reportedGeometry(WindowId window) const {
    const QString out = xdotool({"getwindowgeometry", "--shell", QString::number(window)});
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
        const auto field = line.section('=', 0, 0);
        const int value = line.section('=', 1).toInt();
        if (field == "X") {
            x = value;
        } else if (field == "Y") {
            y = value;
        } else if (field == "WIDTH") {
            width = value;
        } else if (field == "HEIGHT") {
            height = value;
        }
    }
    return {x, y, width, height};
}

QString Desktop::visibleTitle(WindowId window) const {
    return xdotool({"getwindowname", QString::number(window)}).trimmed();
}

std::optional<WindowId> Desktop::activeWindow() const {
    int exitCode = 0;
    const QString out = xdotool({"getactivewindow"}, milliseconds(5000), &exitCode);
    bool ok = false;
    const WindowId id = out.trimmed().toULong(&ok);
    if (exitCode != 0 || !ok) {
        return std::nullopt;
    }
    return id;
}

WindowId Desktop::focusedWindow() const {
    return xdotool({"getwindowfocus"}).trimmed().toULong();
}

void Desktop::moveFrame(WindowId window, QPoint topLeft) const {
    output("wmctrl", {"-i", "-r", QString::number(window), "-e",
                      QString("0,%1,%2,-1,-1").arg(topLeft.x()).arg(topLeft.y())});
}

bool Desktop::focus(WindowId window) const {
    if (!hasWindowManager()) {
        // Nobody to ask: the keyboard is given to the window directly, as a window manager
        // does on a click.
        xdotool({"windowfocus", "--sync", QString::number(window)});
        return focusedWindow() == window;
    }
    if (activeWindow() == window) {
        return true;
    }
    xdotool({"windowactivate", "--sync", QString::number(window)});
    return waitUntil([&] { return activeWindow() == window; }, milliseconds(3000),
                     milliseconds(50));
}

bool Desktop::hasWindowManager() {
    return qEnvironmentVariable("ZORVIK_E2E_WM") != "none";
}

void Desktop::click(QPoint at, int button) const {
    // Not --sync: it waits for the pointer to move, in vain when it stands there already (the
    // last card of one game lies where the next game's first card is tried), and the click was
    // then lost to the tool's time-out. The server handles the move before the click anyway.
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
             QString::number(button)});
}

void Desktop::key(const QString& keys) const {
    xdotool({"key", "--clearmodifiers", keys});
}

void Desktop::type(const QString& text) const {
    // A short delay gives the X server time to take in the keys that xdotool maps on the fly
    // for letters the keyboard map lacks (Cyrillic under Xvfb).
    xdotool({"type", "--delay", "60", text}, milliseconds(30000));
}

QImage Desktop::grab(const QRect& area) const {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot =
        area.isNull() ? screen->grabWindow(0)
                      : screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

void Desktop::saveShot(const QImage& image, const QString& name) {
    QDir().mkpath(ShotFolder);
    image.save(QString("%1/%2.png").arg(ShotFolder, name));
}

bool waitUntil(const std::function<bool()>& done, milliseconds timeout, milliseconds period) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        QThread::msleep(static_cast<unsigned long>(period.count()));
    }
}

} // namespace zorvik::e2e
