// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display the program chooses before Qt starts, for the sessions a desktop gives it.
#include "ui/platform/display_check.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(DisplayChoice, XWinsBesideWaylandAndWaylandAloneNeedsQtsWaylandPlatform) {
    struct Case {
        const char* what;
        DisplaySession session;
        std::string platform; // asked of Qt
        bool error;
    };
    const Case cases[] = {
        {"X alone", {"", ":0", "", false}, "xcb", false},
        {"X beside Wayland (XWayland)", {"", ":0", "wayland-0", true}, "xcb", false},
        {"Wayland alone, its platform installed", {"", "", "wayland-0", true}, "wayland", false},
        {"Wayland alone, no Wayland platform", {"", "", "wayland-0", false}, "", true},
        {"no display", {"", "", "", true}, "", true},
        {"the user's choice is Qt's", {"offscreen", "", "", false}, "", false},
        {"the user asks for X without one", {"xcb", "", "wayland-0", true}, "", true},
        {"the user asks for Wayland without it", {"wayland", ":0", "wayland-0", false}, "", true},
        {"the user asks for Wayland", {"wayland", ":0", "wayland-0", true}, "", false},
    };
    for (const Case& c : cases) {
        const DisplayChoice choice = chooseDisplay(c.session);
        EXPECT_EQ(choice.platform, c.platform) << c.what;
        EXPECT_EQ(choice.error.has_value(), c.error) << c.what;
        if (choice.error) {
            EXPECT_EQ(choice.error->find('\n'), std::string::npos) << c.what;
            EXPECT_EQ(choice.error->rfind("zorvik: ", 0), 0u) << c.what;
        }
    }
}

} // namespace
} // namespace zorvik
