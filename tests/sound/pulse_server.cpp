// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/pulse_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>

namespace zorvik::sound {
namespace {

// Shared by the server and its clients, so both look under the same root. It starts from the
// system's environment, which keeps PATH and the like, and changes only what could lead to the
// desktop's sound server or its files.
QProcessEnvironment privateEnvironment(const QString& root) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These go first because an inherited PULSE_SERVER would send a client to another server;
    // clientEnvironment() puts its own value in afterwards.
    for (const char* name : {"PULSE_SERVER", "PULSE_COOKIE", "DBUS_SESSION_BUS_ADDRESS",
                             "DISPLAY", "WAYLAND_DISPLAY", "PULSE_CLIENTCONFIG"}) {
        environment.remove(name);
    }
    environment.insert("HOME", root + "/home");
    environment.insert("XDG_RUNTIME_DIR", root + "/run");
    environment.insert("XDG_CONFIG_HOME", root + "/home/.config");
    environment.insert("PULSE_RUNTIME_PATH", root + "/run/pulse");
    environment.insert("PULSE_STATE_PATH", root + "/state");
    return environment;
}

} // namespace

PulseServer::PulseServer() = default;

// Waits for the process to end in the destructor's body, so the server is gone before root_ and
// the other members are destroyed.
PulseServer::~PulseServer() {
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }
}

// Returns true only once a client has had an answer; otherwise error() tells why, and a process
// still running is left to the destructor.
bool PulseServer::start() {
    if (!root_.isValid()) {
        error_ = "no temporary folder";
        return false;
    }
    const QString root = root_.path();
    for (const char* folder : {"home", "run", "run/pulse", "state"}) {
        QDir().mkpath(root + "/" + folder);
        // The server refuses a runtime folder that others may read.
        QFile::setPermissions(root + "/" + folder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    server_.setProcessEnvironment(privateEnvironment(root));
    // Ends with the test, also when the test is killed.
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_.setWorkingDirectory(root);
    // The server logs to stderr, so the channels are merged to bring that log into server.log,
    // which is read back below if no answer comes.
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(root + "/server.log");
    // As root, pulseaudio runs in user mode only when it does not daemonize; -n skips the
    // desktop's default.pa, so nothing but the null sink and the socket is loaded.
    server_.start("pulseaudio",
                  {"--daemonize=no", "--system=no", "--exit-idle-time=-1", "--disable-shm=yes",
                   "--use-pid-file=no", "--log-target=stderr", "-n",
                   "--load=module-null-sink sink_name=nullsink rate=44100 channels=2",
                   "--load=module-native-protocol-unix auth-anonymous=1 socket=" + root +
                       "/run/pulse/native"});
    // This shows only that the process runs; its socket may not exist yet, hence the probing
    // below.
    if (!server_.waitForStarted(10000)) {
        error_ = "pulseaudio did not start: " + server_.errorString();
        return false;
    }
    // The deadline is checked between probes, so one begun at 19.9 s can stretch the wait to about
    // 25 s.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (server_.state() == QProcess::NotRunning) {
            break;
        }
        QProcess probe;
        probe.setProcessEnvironment(clientEnvironment());
        probe.start("pactl", {"info"});
        // A pactl that cannot start, hangs, crashes or returns an error counts as no answer yet,
        // and the loop tries again.
        if (probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0) {
            return true;
        }
        QThread::msleep(50);
    }
    QFile log(root + "/server.log");
    log.open(QIODevice::ReadOnly);
    error_ = "pulseaudio did not answer: " + QString::fromLocal8Bit(log.readAll());
    return false;
}

// Must name the same path as the socket= argument in start().
QString PulseServer::address() const {
    return "unix:" + root_.path() + "/run/pulse/native";
}

QProcessEnvironment PulseServer::clientEnvironment() const {
    QProcessEnvironment environment = privateEnvironment(root_.path());
    environment.insert("PULSE_SERVER", address());
    return environment;
}

} // namespace zorvik::sound
