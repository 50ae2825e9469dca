// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Records a private PulseAudio server's null sink (its monitor) with parecord, as raw samples.
#pragma once

#include "tests/sound/pulse_server.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <vector>

namespace zorvik::sound {

// The recording: mono signed 16-bit samples at `rate`, the first one taken at about `startedAt`
// (steady clock). The null sink keeps time with the system clock, so sample n lies n / rate
// seconds after the first.
struct Recording {
    int rate = 0;
    std::vector<std::int16_t> samples;
    std::chrono::steady_clock::time_point startedAt;
};

class MonitorRecorder {
public:
    static constexpr int Rate = 44100;

    explicit MonitorRecorder(const PulseServer& server);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Starts parecord and waits until the first samples reach the file.
    bool start();
    // Stops recording and returns everything recorded so far.
    Recording stop();
    QString error() const { return error_; }

private:
    const PulseServer& server_;
    QTemporaryDir folder_;
    QProcess recorder_;
    QString error_;
    std::chrono::steady_clock::time_point startedAt_;
};

} // namespace zorvik::sound
