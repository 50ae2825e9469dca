// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display the program chooses before Qt starts, for the sessions a desktop gives it.
#include "ui/platform/display_check.h"
#include "ui/platform/wayland_probe.h"

#include <QTemporaryDir>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zorvik {
namespace {

// Tests the choice of display for a session and the probe that tells a live Wayland compositor
// from a dead socket. The choice and the socket's path are checked as plain functions of their
// arguments. The probe runs against FakeCompositor, which listens on a real local socket and
// serves one client from a thread of its own, so the probe can block in the test's thread
// meanwhile.
TEST(DisplayChoice, XWinsBesideWaylandAndWaylandAloneNeedsQtsWaylandPlatform) {
    struct Case {
        const char* what;
        DisplaySession session;
        std::string platform; // asked of Qt
        bool error;
    };
    // A session holds the platform the user asks for, the X display, the Wayland display and
    // whether Qt's Wayland platform is there. An empty result without an error leaves Qt to follow
    // the user's choice; with an error there is no display to use.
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
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix.
            EXPECT_EQ(choice.error->rfind("zorvik: ", 0), 0u) << c.what;
        }
    }
}

TEST(WaylandProbe, TheSocketIsTheAbsoluteNameOrTheNameInTheRuntimeFolder) {
    EXPECT_EQ(waylandSocketPath("wayland-1", "/run/user/1000"), "/run/user/1000/wayland-1");
    // An empty name falls back to wayland-0.
    EXPECT_EQ(waylandSocketPath("", "/run/user/1000"), "/run/user/1000/wayland-0");
    EXPECT_EQ(waylandSocketPath("/tmp/compositor", ""), "/tmp/compositor");
    // A relative name without a runtime folder leads nowhere, so the path is empty.
    EXPECT_EQ(waylandSocketPath("nothing-here", ""), "");
}

// A stand-in compositor on a local socket, which does one thing with the first client.
enum class Compositor { Answers, HangsUp, Silent };

class FakeCompositor {
public:
    FakeCompositor(const std::string& path, Compositor behaviour)
        : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Zeroed first, so the copied path is followed by a NUL.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), path.size());
        // Once listen succeeds the kernel queues clients by itself, so a probe can connect before
        // the thread reaches accept, or with no thread at all.
        bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(fd_, 4) == 0;
        if (bound_ && behaviour != Compositor::Silent) { // silent: never even accepts
            serving_ = std::thread([this, behaviour] { serve(behaviour); });
        }
    }
    ~FakeCompositor() {
        ::shutdown(fd_, SHUT_RDWR); // ends a pending accept
        // The descriptor is closed only after the join, so the thread never calls accept on a
        // closed one.
        if (serving_.joinable()) {
            serving_.join();
        }
        ::close(fd_);
    }
    // The thread holds this object's address and the destructor closes fd_, so a copy would share
    // both.
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;
    bool bound() const { return bound_; }
    bool sawSync() const { return sawSync_; }

private:
    void serve(Compositor behaviour) {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) {
            return;
        }
        // HangsUp skips this and goes straight to closing the connection.
        if (behaviour == Compositor::Answers) {
            std::array<std::uint32_t, 3> request{};
            // A stream may deliver the 12 bytes in pieces; MSG_WAITALL waits for all three words.
            if (::recv(client, request.data(), sizeof request, MSG_WAITALL) == sizeof request) {
                // wl_display.sync (object 1, opcode 0, 12 bytes) for the new callback 2.
                sawSync_ = request == std::array<std::uint32_t, 3>{1, 12u << 16, 2};
                // The second word has the size in its upper half and the opcode in its lower, so
                // 12u << 16 is 12 bytes with opcode 0, sent from callback 2.
                const std::array<std::uint32_t, 3> done{2, 12u << 16, 7}; // serial 7
                ::send(client, done.data(), sizeof done, MSG_NOSIGNAL);
            }
        }
        ::close(client);
    }

    int fd_;
    bool bound_ = false;
    // Written by the serving thread and read by the test's. It is set before the reply is sent, so
    // it is settled once the probe has its answer.
    std::atomic<bool> sawSync_ = false;
    std::thread serving_;
};

TEST(WaylandProbe, OnlyACompositorThatAnswersTheSyncRequestCounts) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("wayland-test").toStdString();
    using std::chrono::milliseconds;
    EXPECT_FALSE(waylandAnswers(path, milliseconds(2000))) << "no socket at all";
    {
        // Generous: a loaded machine must not make a live compositor look dead.
        FakeCompositor compositor(path, Compositor::Answers);
        ASSERT_TRUE(compositor.bound());
        EXPECT_TRUE(waylandAnswers(path, milliseconds(20000)));
        EXPECT_TRUE(compositor.sawSync());
    }
    ::unlink(path.c_str());
    {
        // Binding fails on a path that already exists, hence the unlink before each new
        // compositor.
        FakeCompositor compositor(path, Compositor::HangsUp);
        ASSERT_TRUE(compositor.bound());
        EXPECT_FALSE(waylandAnswers(path, milliseconds(2000))) << "a compositor that hangs up";
    }
    ::unlink(path.c_str());
    {
        FakeCompositor compositor(path, Compositor::Silent);
        ASSERT_TRUE(compositor.bound());
        // The connection itself succeeds here, so only the timeout can end the probe; it is short
        // because the test waits it out.
        EXPECT_FALSE(waylandAnswers(path, milliseconds(300))) << "a socket nobody serves";
    }
}

} // namespace
} // namespace zorvik
