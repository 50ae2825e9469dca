// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paint timings of one shown window on stderr, for the whole-process benchmarks.
#pragma once

class QWidget;

namespace zorvik {

class StartupTrace;

// When the trace is on, prints "startup mapped-to-painted MS" once the window's first expose
// has been painted and flushed to the window system, "startup window-painted MS" (since the
// process's start) at that moment, and for the N-th mouse release on the window
// "paint release N MS" at the end of its handling and of each paint and flush after it: from
// the release reaching the program to that moment, so the last line of each N is the release's
// figure. Does nothing when the trace is off.
void tracePaints(QWidget* window, const StartupTrace& trace);

} // namespace zorvik
