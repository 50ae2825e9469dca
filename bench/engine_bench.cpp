// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's hot paths: a whole deal, and one release on the board.
#include "engine/game.h"
#include "tests/support/null_host.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zorvik;

void Deal(benchmark::State& run) {
    test::NullHost host;
    ClockSeededRandom random;
    Game game(host, random);
    for (auto _ : run) {
        game.New1Click();
        benchmark::DoNotOptimize(game.state().CardFace.data());
    }
}
BENCHMARK(Deal);

// One left and one right release, over the cells in turn; a finished board is dealt anew
// outside the timing, so every measured release lands on a board in play.
void ReleaseOnBoard(benchmark::State& run) {
    test::NullHost host;
    ClockSeededRandom random;
    Game game(host, random);
    game.New1Click();
    int cell = 0;
    for (auto _ : run) {
        game.DrawGrid1MouseUp(MouseButton::Left, CellPos{cell / Rows, cell % Rows});
        game.DrawGrid1MouseUp(MouseButton::Right, std::nullopt);
        cell = (cell + 7) % CellCount;
        benchmark::DoNotOptimize(game.state().CardFaceUp.data());
        if (phaseOf(game.state()) == Phase::Ended) {
            run.PauseTiming();
            game.New1Click();
            run.ResumeTiming();
        }
    }
}
BENCHMARK(ReleaseOnBoard); // two releases per iteration

} // namespace

BENCHMARK_MAIN();
