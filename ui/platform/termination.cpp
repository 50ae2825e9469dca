// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/termination.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace zorvik {
namespace {

constexpr std::array<int, 3> handledSignals{SIGTERM, SIGINT, SIGHUP};

// A signal ignored at start stays ignored, as nohup and the shell's job control expect; the
// request to end (SIGTERM) is honoured whatever the parent did with it.
bool keepsIgnoredDisposition(int signalNumber) {
    return signalNumber != SIGTERM;
}

// The one piece of process-wide state: a signal handler can reach nothing else. It is the
// write end of the self-pipe, or -1 while no window listens.
volatile std::sig_atomic_t signalPipeWriteEnd = -1;

extern "C" void onTerminationSignal(int signalNumber) {
    // Only async-signal-safe calls here: write one byte and keep errno as it was.
    const int savedErrno = errno;
    const int fd = signalPipeWriteEnd;
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

// Owns the self-pipe and its notifier; a child of the window, so it goes with the window and
// puts the signals' default actions back.
class TerminationWatcher final : public QObject {
public:
    TerminationWatcher(QWidget* window, int readEnd, int writeEnd)
        : QObject(window), window_(window), readEnd_(readEnd), writeEnd_(writeEnd),
          notifier_(new QSocketNotifier(readEnd, QSocketNotifier::Read, this)) {
        connect(notifier_, &QSocketNotifier::activated, this, &TerminationWatcher::onSignal);
        signalPipeWriteEnd = writeEnd_;
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < handledSignals.size(); ++i) {
            const int signalNumber = handledSignals[i];
            struct sigaction previous {};
            sigaction(signalNumber, nullptr, &previous);
            if (previous.sa_handler == SIG_IGN && keepsIgnoredDisposition(signalNumber)) {
                continue;
            }
            if (sigaction(signalNumber, &action, &previous) == 0) {
                // An older watcher's handler would do nothing once this one is gone.
                if (previous.sa_handler == onTerminationSignal) {
                    previous.sa_handler = SIG_DFL;
                }
                previous_[i] = previous;
            }
        }
    }

    ~TerminationWatcher() override {
        if (signalPipeWriteEnd == writeEnd_) {
            signalPipeWriteEnd = -1;
            for (std::size_t i = 0; i < handledSignals.size(); ++i) {
                if (previous_[i]) {
                    sigaction(handledSignals[i], &*previous_[i], nullptr);
                }
            }
        }
        ::close(readEnd_);
        ::close(writeEnd_);
    }

    TerminationWatcher(const TerminationWatcher&) = delete;
    TerminationWatcher& operator=(const TerminationWatcher&) = delete;

private:
    void onSignal() {
        std::array<unsigned char, 64> drained{};
        while (::read(readEnd_, drained.data(), drained.size()) > 0) {
        }
        if (window_) {
            window_->close();
        }
    }

    QPointer<QWidget> window_;
    int readEnd_;
    int writeEnd_;
    QSocketNotifier* notifier_;
    // What each signal had before this watcher took it; nothing where it was left alone.
    std::array<std::optional<struct sigaction>, handledSignals.size()> previous_;
};

} // namespace

void closeOnTerminationSignals(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // the signals keep their default action: the program ends as before
    }
    new TerminationWatcher(window, ends[0], ends[1]); // owned by the window
}

} // namespace zorvik
