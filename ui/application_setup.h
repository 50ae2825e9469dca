// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

class QApplication;

namespace zorvik {

// The command line Qt is given: the program's name alone. Qt reads options of its own from the
// command line it is handed (-reverse mirrors every window, -style, -platform, ...), and the
// program reads no command line at all.
struct ProgramNameOnly {
    explicit ProgramNameOnly(char* programName) : argv{programName, nullptr} {}
    int argc = 1;
    std::array<char*, 2> argv;
};

// What the program sets on its application object before it makes a window: Qt's standard
// texts in Russian, the program's names, its style, and one pooled thread for the painter.
void setUpApplication(QApplication& app);

} // namespace zorvik
