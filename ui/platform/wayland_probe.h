// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a Wayland compositor answers, asked before Qt is: Qt's Wayland platform aborts the
// process when the display it is given does not answer, and waits for ever on one that takes
// the connection and says nothing.
#pragma once

#include <chrono>
#include <string>

namespace zorvik {

// The socket that the Wayland client library connects to for `waylandDisplay` (WAYLAND_DISPLAY;
// "wayland-0" when empty): the name itself when it is an absolute path, else the name under
// `runtimeDir` (XDG_RUNTIME_DIR). Empty when a relative name has no runtime folder to lie in.
std::string waylandSocketPath(const std::string& waylandDisplay, const std::string& runtimeDir);

// True when a compositor at `socketPath` takes the connection and answers the display's sync
// request within `deadline`.
bool waylandAnswers(const std::string& socketPath, std::chrono::milliseconds deadline);

} // namespace zorvik
