// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zorvik {

// SIGTERM, SIGINT and SIGHUP close `window` the normal way (window->close()), so its close
// event runs and whatever it saves is saved. SIGINT and SIGHUP are left alone when they were
// ignored as the program started (nohup, a job started in the background): whoever started
// it asked for that. SIGTERM is always handled; SIGQUIT is never touched. The handling ends
// when the window is destroyed, and the signals get back what they had; the newest call wins
// if it is made for several windows.
void closeOnTerminationSignals(QWidget* window);

} // namespace zorvik
