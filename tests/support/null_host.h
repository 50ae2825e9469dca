// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/host.h"

namespace zorvik::test {

// A host that asks nothing and shows nothing: for tests and benchmarks that need a game but
// not its surroundings. The player-count question is always answered Yes.
class NullHost final : public Host {
public:
    void repaintBoard() override {}
    void playCue(Cue) override {}
    void showEndMessage(const std::string&) override {}
    void askPlayerNames() override {}
    void addFinishedGame(const FinishedGame&) override {}
    void recordTest(const FinishedGame&) override {}
    void showResults(const std::vector<PlayerResult>&) override {}
    bool confirmPlayerCountChange() override { return true; }
    void startClock() override {}
    void stopClock() override {}
};

} // namespace zorvik::test
