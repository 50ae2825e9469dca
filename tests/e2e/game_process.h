// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

namespace zorvik::e2e {

// One run of the built game with a configuration folder of its own, so that the settings file
// it reads and writes belongs to the test alone.
class GameProcess {
public:
    // `settings` becomes Zorvik.ini before the start; without it the game starts for the
    // first time.
    explicit GameProcess(const std::optional<QByteArray>& settings);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Starts the program named by ZORVIK_E2E_PROGRAM in its own folder, beside its data files,
    // with the given command line.
    bool start(const QStringList& arguments = {});
    bool waitForExit(std::chrono::milliseconds timeout);
    // Sends SIGTERM, as the desktop session does when it ends.
    void terminate() { process_.terminate(); }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }
    int exitCode() const { return process_.exitCode(); }
    std::chrono::milliseconds sinceStart() const {
        return std::chrono::milliseconds(started_.elapsed());
    }

    QString settingsPath() const;
    std::optional<QByteArray> savedSettings() const;

private:
    QTemporaryDir config_;
    QTemporaryDir runtime_;
    QProcess process_;
    QElapsedTimer started_;
};

} // namespace zorvik::e2e
