// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/game_process.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace zorvik::e2e {

// The bytes go to disk unchanged. An empty array still creates an empty file, while nullopt
// creates none.
GameProcess::GameProcess(const std::optional<QByteArray>& settings) {
    if (settings) {
        QFile file(settingsPath());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(*settings);
        }
    }
}

// This body runs before the members are destroyed, so the game is gone before its temporary
// folders are deleted.
GameProcess::~GameProcess() {
    // A failed test may leave the game or one of its modal windows up.
    if (running()) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool GameProcess::start(const QStringList& arguments) {
    const QString program = qEnvironmentVariable("ZORVIK_E2E_PROGRAM");
    const QFileInfo info(program);
    // The copy is taken at each start, so a variable set with qputenv just before, such as
    // PULSE_SERVER, reaches the game.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config_.path());
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(info.absolutePath());
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(info.absoluteFilePath(), arguments);
    // Started ahead of the wait below, so sinceStart() includes the launch time.
    started_.start();
    return process_.waitForStarted(10000);
}

// The wait also handles the exit notification, so running() can turn false without an event loop.
bool GameProcess::waitForExit(std::chrono::milliseconds timeout) {
    return process_.waitForFinished(static_cast<int>(timeout.count()));
}

QString GameProcess::settingsPath() const {
    return config_.filePath("Zorvik.ini");
}

// Nullopt means the file could not be opened; an empty file gives an empty array.
std::optional<QByteArray> GameProcess::savedSettings() const {
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace zorvik::e2e
