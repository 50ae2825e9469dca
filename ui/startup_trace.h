// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>

namespace zorvik {

// Start-up timings on stderr when ZORVIK_TRACE_STARTUP is set; nothing otherwise. Times are
// counted from the process's start, so the loading of libraries before main() counts too.
// The variable may hold the moment of the program's exec in nanoseconds since 1970 (as
// `date +%s%N` prints); otherwise the kernel's start time of the process is used.
class StartupTrace {
public:
    StartupTrace();
    bool enabled() const { return enabled_; }
    double nowMs() const;
    void print(const char* what, double ms) const;
    void mark(const char* what) const { print(what, nowMs()); }

private:
    bool enabled_;
    double beforeMainMs_ = 0;
    QElapsedTimer clock_;
};

} // namespace zorvik
