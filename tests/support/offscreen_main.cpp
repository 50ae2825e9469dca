// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main() of the GoogleTest binaries that drive real widgets.
#include "tests/support/unexpected_windows.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Test discovery runs the binary without the test's environment, so the display-free
    // platform is chosen here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion"); // the program's own style
    zorvik::testing::watchForUnexpectedWindows();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
