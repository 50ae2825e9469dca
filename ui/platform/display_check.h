// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace zorvik {

// Which display the program runs on, decided before the application object is made: Qt
// aborts the process when it cannot open the display it is to use.
struct DisplayChoice {
    std::string platform;             // the Qt platform to ask for; empty: Qt's own choice
    std::optional<std::string> error; // why no display can be opened (one line, for stderr)
};

// What the choice depends on: the desktop's session and what of Qt is installed.
struct DisplaySession {
    std::string qtPlatform;     // QT_QPA_PLATFORM: the user's own choice, left to Qt
    std::string xDisplay;       // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    bool waylandPlatformInstalled = false;
};

// An X display wins where there is one, also beside Wayland (XWayland): there the window
// manager frames the windows and the program can centre them. Wayland alone is used when
// Qt's Wayland platform is installed; without it, or without any display, an error.
DisplayChoice chooseDisplay(const DisplaySession& session);

// The choice for this process's session; an X display or a Wayland compositor that does not
// answer is an error too.
DisplayChoice chooseDisplay();

} // namespace zorvik
