// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A private PulseAudio server with one null sink, for tests that listen to what was played.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zorvik::sound {

// Runs `pulseaudio` with its runtime, state and home folders in a temporary folder of its own,
// so it never meets the desktop's server or another test's. Everything it plays goes to the
// sink "nullsink"; "nullsink.monitor" records it. Works as root (no daemonizing, no system mode).
class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Starts the server and waits until it answers; false (with the reason in error()) if not.
    bool start();
    // The value for PULSE_SERVER that reaches this server: "unix:/.../native".
    QString address() const;
    // The environment a client of this server needs (PULSE_SERVER and private folders).
    QProcessEnvironment clientEnvironment() const;
    QString error() const { return error_; }

private:
    QTemporaryDir root_;
    QProcess server_;
    QString error_;
};

} // namespace zorvik::sound
