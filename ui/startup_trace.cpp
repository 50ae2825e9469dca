// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup_trace.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

namespace zorvik {

namespace {

// Milliseconds from the process's start to now, or -1 when they cannot be told. The caller may
// hand in the moment of its exec (ZORVIK_TRACE_STARTUP=<nanoseconds since 1970>, as
// `date +%s%N` prints); otherwise the kernel's start time of this process is used, which is
// counted in clock ticks (10 ms here) and so reads up to one tick long.
double msSinceProcessStart(const QByteArray& execNs) {
    timespec now{};
    bool isNumber = false;
    const qint64 execAt = execNs.toLongLong(&isNumber);
    if (isNumber && clock_gettime(CLOCK_REALTIME, &now) == 0) {
        return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - double(execAt)) / 1e6;
    }
    std::ifstream statFile("/proc/self/stat");
    std::string stat;
    std::getline(statFile, stat);
    const auto nameEnd = stat.rfind(')'); // the command name may hold blanks
    if (nameEnd == std::string::npos || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1;
    }
    // After the name: state is field 3, starttime field 22.
    std::size_t at = nameEnd + 2;
    for (int field = 3; field < 22 && at != std::string::npos; ++field) {
        at = stat.find(' ', at);
        at = at == std::string::npos ? at : at + 1;
    }
    if (at == std::string::npos) {
        return -1;
    }
    const double ticks = std::strtod(stat.c_str() + at, nullptr);
    const double startedMs = ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6 - startedMs;
}

} // namespace

StartupTrace::StartupTrace() : enabled_(qEnvironmentVariableIsSet("ZORVIK_TRACE_STARTUP")) {
    if (enabled_) {
        beforeMainMs_ = msSinceProcessStart(qgetenv("ZORVIK_TRACE_STARTUP"));
        clock_.start();
    }
}

double StartupTrace::nowMs() const {
    return enabled_ ? beforeMainMs_ + double(clock_.nsecsElapsed()) / 1e6 : 0;
}

void StartupTrace::print(const char* what, double ms) const {
    if (enabled_) {
        std::fprintf(stderr, "startup %s %.2f\n", what, ms);
    }
}

} // namespace zorvik
