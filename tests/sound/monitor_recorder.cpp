// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/monitor_recorder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>

#include <cstring>

namespace zorvik::sound {

MonitorRecorder::MonitorRecorder(const PulseServer& server) : server_(server) {}

MonitorRecorder::~MonitorRecorder() {
    if (recorder_.state() != QProcess::NotRunning) {
        recorder_.kill();
        recorder_.waitForFinished(5000);
    }
}

bool MonitorRecorder::start() {
    const QString file = folder_.filePath("monitor.raw");
    recorder_.setProcessEnvironment(server_.clientEnvironment());
    // Ends with the test, also when the test is killed.
    recorder_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    recorder_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Small fragments, so what played reaches the file soon and the tail is not held back.
    recorder_.start("parecord", {"--device=nullsink.monitor", "--raw", "--format=s16le",
                                 "--channels=1", "--rate=" + QString::number(Rate),
                                 "--latency-msec=10", file});
    if (!recorder_.waitForStarted(10000)) {
        error_ = "parecord did not start: " + recorder_.errorString();
        return false;
    }
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && recorder_.state() == QProcess::Running) {
        if (QFileInfo(file).size() > 0) {
            // The first fragment has just arrived; its first sample is about that old.
            startedAt_ = std::chrono::steady_clock::now() - std::chrono::milliseconds(10);
            return true;
        }
        QThread::msleep(2);
    }
    error_ = "parecord wrote nothing";
    return false;
}

Recording MonitorRecorder::stop() {
    Recording recording;
    recording.rate = Rate;
    recording.startedAt = startedAt_;
    // After a failed start() there may be no child and no file; the result then has its rate but
    // no samples.
    if (recorder_.state() != QProcess::NotRunning) {
        recorder_.terminate();
        if (!recorder_.waitForFinished(10000)) {
            recorder_.kill();
            recorder_.waitForFinished(5000);
        }
    }
    QFile file(folder_.filePath("monitor.raw"));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // Two bytes make one sample and an odd last byte is dropped, so 2001 bytes give 1000
        // samples. The bytes are copied unconverted, which relies on a little-endian machine to
        // match s16le.
        recording.samples.resize(static_cast<std::size_t>(bytes.size()) / 2);
        std::memcpy(recording.samples.data(), bytes.constData(), recording.samples.size() * 2);
    }
    return recording;
}

} // namespace zorvik::sound
