// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zorvik {

// SIGTERM, SIGINT and SIGHUP close `window` the normal way (window->close()), so its close
// event runs and whatever it saves is saved. The handling ends when the window is destroyed;
// the newest call wins if it is made for several windows.
void closeOnTerminationSignals(QWidget* window);

} // namespace zorvik
