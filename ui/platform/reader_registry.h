// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace zorvik {

// Whether a screen reader can be reached before Qt's accessibility bridge is made: the bridge
// waits 25 s, twice, on a registry that does not answer, and the window waits with it.
struct ReaderRegistry {
    bool present = false;     // the desktop has an accessibility bus
    bool answers = false;     // and its registry answered in time
    std::string busAddress;   // the accessibility bus, when known
};

// Asks the desktop's accessibility bus for its registry, each call bounded by the deadline.
// Needs no application object.
ReaderRegistry askReaderRegistry(std::chrono::milliseconds deadline);

// When the registry is there but silent: keeps Qt's bridge from waiting on it (the game then
// runs without a screen reader) and says so in one line for stderr. Call before the
// application object is made.
std::optional<std::string> keepBridgeFromSilentRegistry(const ReaderRegistry& registry);

// Once Qt's bridge has started (after the application object, on the first question to it):
// gives the programs the game starts the accessibility bus's real address back.
void handOverReaderAddress(const ReaderRegistry& registry);

} // namespace zorvik
