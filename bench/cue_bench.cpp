// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a sound cue costs: the time play() holds the click on the GUI thread (with the worker
// alive and with none yet), and how long after play() the cue is heard on a real sound server
// (a private PulseAudio null sink this benchmark starts and records). The latencies are taken
// once, before the benchmarks, and printed in the run's context:
//   heard_first_cue_ms  play() on a fresh player (no thread, no stream) to the first sound
//   heard_open_cue_ms   the same with the worker and its stream still open from a cue before
//   heard_raw_stream_ms writing straight into an open pa_simple stream, for comparison
// All three include the recorder's own delay; their differences are the player's costs.
#include "tests/sound/monitor_recorder.h"
#include "tests/sound/pulse_server.h"
#include "tests/sound/sound_finder.h"
#include "ui/platform/cue_player.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using zorvik::PulseCuePlayer;

constexpr int Repeats = 15;

void pumpFor(std::chrono::milliseconds span) {
    const auto until = Clock::now() + span;
    while (Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        std::this_thread::sleep_for(1ms);
    }
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The delay from each moment to the first sound that starts after it, in milliseconds.
std::vector<double> delays(const zorvik::sound::Recording& recording,
                           const std::vector<Clock::time_point>& moments) {
    const auto sounds = zorvik::sound::findSounds(recording, {});
    std::vector<double> result;
    for (const Clock::time_point moment : moments) {
        const double at = std::chrono::duration<double>(moment - recording.startedAt).count();
        for (const auto& sound : sounds) {
            if (sound.start > at - 0.05) {
                result.push_back((sound.start - at) * 1000);
                break;
            }
        }
    }
    return result;
}

std::vector<float> pop1Samples() {
    SF_INFO info{};
    SNDFILE* file = sf_open("Pop1.wav", SFM_READ, &info);
    std::vector<float> samples(std::size_t(info.frames * info.channels));
    if (file) {
        sf_readf_float(file, samples.data(), info.frames);
        sf_close(file);
    }
    return samples;
}

void timeHeardCues(const zorvik::sound::PulseServer& server) {
    zorvik::sound::MonitorRecorder recorder(server);
    if (!recorder.start()) {
        benchmark::AddCustomContext("heard", "no recording: " + recorder.error().toStdString());
        return;
    }
    // Pop1.wav's samples straight into a stream opened beforehand.
    const pa_sample_spec format{PA_SAMPLE_FLOAT32LE, 22050, 1};
    pa_buffer_attr buffer{std::uint32_t(-1), std::uint32_t(pa_usec_to_bytes(100000, &format)),
                          std::uint32_t(pa_usec_to_bytes(10000, &format)), std::uint32_t(-1),
                          std::uint32_t(-1)};
    pa_simple* stream = pa_simple_new(nullptr, "bench", PA_STREAM_PLAYBACK, nullptr, "raw",
                                      &format, nullptr, &buffer, nullptr);
    const std::vector<float> pop = pop1Samples();
    // The three kinds in turn, so a slow drift between the recording and the clock touches
    // them alike.
    std::vector<Clock::time_point> first, open, raw;
    for (int i = 0; i < Repeats; ++i) {
        PulseCuePlayer cues([] {}, 2s);
        first.push_back(Clock::now());
        cues.play("Pop1.wav");
        pumpFor(400ms);
        open.push_back(Clock::now());
        cues.play("Pop1.wav");
        pumpFor(400ms);
        if (stream) {
            raw.push_back(Clock::now());
            pa_simple_write(stream, pop.data(), pop.size() * sizeof(float), nullptr);
            pumpFor(400ms);
        }
    }
    if (stream) {
        pa_simple_free(stream);
    }
    pumpFor(300ms);
    const zorvik::sound::Recording recording = recorder.stop();
    const auto figure = [](const std::vector<double>& values) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f (of %zu)", median(values), values.size());
        return std::string(text);
    };
    benchmark::AddCustomContext("heard_first_cue_ms", figure(delays(recording, first)));
    benchmark::AddCustomContext("heard_open_cue_ms", figure(delays(recording, open)));
    benchmark::AddCustomContext("heard_raw_stream_ms", figure(delays(recording, raw)));
}

// play() while the worker is alive: the cue before is cut off, the new one handed over.
void BM_CueHandOverToTheWorker(benchmark::State& run) {
    PulseCuePlayer cues([] {}, 10s);
    cues.play("Pop1.wav");
    for (auto _ : run) {
        cues.play("Pop1.wav");
    }
}

// play() on an idle player: the worker thread is started as well. Each iteration first waits
// for the cue before to end and its worker to go (0.2 s), so there are few of them.
void BM_CueHandOverStartingTheWorker(benchmark::State& run) {
    PulseCuePlayer cues([] {}, 0ms);
    for (auto _ : run) {
        while (cues.working()) {
            std::this_thread::sleep_for(1ms);
        }
        const auto start = Clock::now();
        cues.play("Pop1.wav");
        run.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

BENCHMARK(BM_CueHandOverToTheWorker)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CueHandOverStartingTheWorker)
    ->UseManualTime()
    ->Iterations(30)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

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
    zorvik::sound::PulseServer server;
    if (!server.start()) {
        std::fprintf(stderr, "%s\n", server.error().toLocal8Bit().constData());
        return 1;
    }
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    timeHeardCues(server);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
