// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-to-end driver: a real X client that looks at the screen and drives the game with
// xdotool. It needs a display with a window manager; run_e2e.sh provides both.
#include <QGuiApplication>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    // The game under test comes as --zorvik=PATH; the tests read it from the environment.
    constexpr std::string_view option = "--zorvik=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(option)) {
            const auto path = argument.substr(option.size());
            qputenv("ZORVIK_E2E_PROGRAM",
                    QByteArray(path.data(), static_cast<qsizetype>(path.size())));
        }
    }
    if (qEnvironmentVariableIsEmpty("ZORVIK_E2E_PROGRAM")) {
        std::fprintf(stderr, "usage: %s --zorvik=PATH (run it through run_e2e.sh)\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "%s needs an X display: run it through run_e2e.sh\n", argv[0]);
        return 2;
    }
    // Screenshots come from the real X server, never from an offscreen stand-in.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
