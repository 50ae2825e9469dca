// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace zorvik {

class AddressOpener;
class CuePlayer;

// The shared services a companion window may need; the main window owns them.
struct DialogServices {
    CuePlayer& cues;
    std::function<bool()> soundOn; // the check mark of "Звук", read at each cue
    AddressOpener& opener;
};

} // namespace zorvik
