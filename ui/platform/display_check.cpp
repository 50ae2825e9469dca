// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/display_check.h"

#include "ui/platform/wayland_probe.h"

#include <QDir>
#include <QLibraryInfo>

#include <xcb/xcb.h>

#include <cstdlib>

namespace zorvik {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Searching backwards from position 0 can match only there, so "xcb:x" passes for "xcb" and
// "myxcb" does not.
bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Qt's Wayland platform plugins come with the package qt6-wayland.
bool waylandPlatformInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland-*.so"}, QDir::Files).isEmpty();
}

// Long enough for a compositor on a loaded machine, which answers in milliseconds; short enough
// that a dead one costs a moment, not a hang.
constexpr std::chrono::milliseconds WaylandDeadline(3000);

constexpr auto NoWaylandPlatform = "zorvik: cannot open a display: DISPLAY is not set, and Qt's "
                                   "Wayland platform (the package qt6-wayland) is not installed";

} // namespace

DisplayChoice chooseDisplay(const DisplaySession& session) {
    if (!session.qtPlatform.empty()) {
        // The user chose; only a choice Qt would abort on is refused here.
        if (startsWith(session.qtPlatform, "xcb") && session.xDisplay.empty()) {
            return {{}, "zorvik: cannot open a display: DISPLAY is not set"};
        }
        if (startsWith(session.qtPlatform, "wayland") && !session.waylandPlatformInstalled) {
            return {{},
                    "zorvik: cannot open a display: Qt's Wayland platform (the package "
                    "qt6-wayland) is not installed"};
        }
        // An empty platform with no error leaves QT_QPA_PLATFORM to Qt, so values such as
        // "offscreen" pass even without a display.
        return {};
    }
    if (!session.xDisplay.empty()) {
        return {"xcb", std::nullopt};
    }
    if (!session.waylandDisplay.empty()) {
        if (!session.waylandPlatformInstalled) {
            return {{}, NoWaylandPlatform};
        }
        return {"wayland", std::nullopt};
    }
    return {{}, "zorvik: cannot open a display: DISPLAY is not set"};
}

DisplayChoice chooseDisplay() {
    const DisplaySession session{environment("QT_QPA_PLATFORM"), environment("DISPLAY"),
                                 environment("WAYLAND_DISPLAY"), waylandPlatformInstalled()};
    DisplayChoice choice = chooseDisplay(session);
    if (choice.error) {
        return choice;
    }
    // A list of platforms ("wayland;xcb") is Qt's to try in turn.
    const bool onWayland =
        choice.platform == "wayland" || (startsWith(session.qtPlatform, "wayland") &&
                                         session.qtPlatform.find(';') == std::string::npos);
    // A socket handed over by the parent (WAYLAND_SOCKET) is the client library's to use.
    if (onWayland && environment("WAYLAND_SOCKET").empty()) {
        const std::string socket =
            waylandSocketPath(session.waylandDisplay, environment("XDG_RUNTIME_DIR"));
        const std::string name =
            session.waylandDisplay.empty() ? "wayland-0" : session.waylandDisplay;
        if (socket.empty()) {
            choice.error =
                "zorvik: cannot open Wayland display \"" + name + "\": XDG_RUNTIME_DIR is not set";
        } else if (!waylandAnswers(socket, WaylandDeadline)) {
            choice.error = "zorvik: cannot open Wayland display \"" + name +
                           "\": no compositor answers at " + socket;
        }
        return choice;
    }
    const bool onX = choice.platform == "xcb" || startsWith(session.qtPlatform, "xcb");
    if (!onX) {
        return choice;
    }
    // The same library Qt connects with, so the answer is the one Qt would get.
    xcb_connection_t* connection = xcb_connect(session.xDisplay.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) {
        choice.error = "zorvik: cannot open display \"" + session.xDisplay + "\"";
    }
    return choice;
}

} // namespace zorvik
