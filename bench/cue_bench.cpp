// What a sound cue costs the click that plays it. The first cue of a process makes its sound
// effect (and with it the audio side of Qt Multimedia) on the spot; later cues restart a
// loaded effect. The first call is timed once, before the benchmarks, in a fresh process,
// and printed in the run's context as first_cue_play_us and first_cue_ready_us.
#include "ui/platform/cue_player.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSoundEffect>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using zorvik::SoundEffectCuePlayer;

// The cold first cue: the time play() holds the caller, and the time until the effect has
// loaded its file (the cue sounds from then on; the caller never waits for that).
void timeFirstCue() {
    SoundEffectCuePlayer cues;
    QElapsedTimer clock;
    clock.start();
    cues.play("Pop1.wav");
    const qint64 playNs = clock.nsecsElapsed();
    const auto* effect = cues.findChild<QSoundEffect*>();
    while (effect && effect->status() != QSoundEffect::Ready &&
           effect->status() != QSoundEffect::Error && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const qint64 readyNs = clock.nsecsElapsed();
    benchmark::AddCustomContext("first_cue_play_us", std::to_string(playNs / 1000));
    benchmark::AddCustomContext("first_cue_ready_us",
                                effect ? std::to_string(readyNs / 1000) : "no effect");
}

// A cue whose file is loaded: stop the one sounding and start again from the beginning.
void BM_LoadedCueRestart(benchmark::State& run) {
    SoundEffectCuePlayer cues;
    cues.play("Pop1.wav");
    const auto* effect = cues.findChild<QSoundEffect*>();
    QElapsedTimer waited;
    waited.start();
    while (effect && effect->status() == QSoundEffect::Loading && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    for (auto _ : run) {
        cues.play("Pop1.wav");
    }
}

BENCHMARK(BM_LoadedCueRestart)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // The cues are found by bare name in the current folder first, as beside the program.
    QDir::setCurrent(ZORVIK_CUE_FOLDER);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    timeFirstCue();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
