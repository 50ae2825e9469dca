// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/wayland_probe.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zorvik {

namespace {

using Clock = std::chrono::steady_clock;

// The Wayland wire format: 32-bit words in the machine's byte order; a message starts with its
// object's id and a word holding its size in bytes (high half) and its opcode (low half).
constexpr std::uint32_t DisplayObject = 1;  // wl_display, always id 1
constexpr std::uint32_t CallbackObject = 2; // the first id a client allocates
constexpr std::uint32_t SyncRequest = 0;    // wl_display.sync(new_id callback)
constexpr std::uint32_t HeaderBytes = 8;

class Socket {
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

int remainingMs(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for `events` on the socket until `end`; false when the time ran out or it failed.
bool waitFor(int fd, short events, Clock::time_point end) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, remainingMs(end));
        if (ready > 0) {
            return (entry.revents & events) != 0;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

bool connectBefore(int fd, const std::string& path, Clock::time_point end) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    const auto* name = reinterpret_cast<const sockaddr*>(&address);
    // A local socket whose queue is full refuses at once (EAGAIN) instead of connecting later.
    while (::connect(fd, name, sizeof address) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN || remainingMs(end) == 0) {
            return false;
        }
        ::usleep(10'000);
    }
    return true;
}

} // namespace

std::string waylandSocketPath(const std::string& waylandDisplay, const std::string& runtimeDir) {
    const std::string name = waylandDisplay.empty() ? "wayland-0" : waylandDisplay;
    if (name.front() == '/') {
        return name;
    }
    if (runtimeDir.empty()) {
        return {};
    }
    return runtimeDir + "/" + name;
}

bool waylandAnswers(const std::string& socketPath, std::chrono::milliseconds deadline) {
    const Clock::time_point end = Clock::now() + deadline;
    const Socket socket;
    if (socket.fd() < 0 || !connectBefore(socket.fd(), socketPath, end)) {
        return false;
    }
    const std::array<std::uint32_t, 3> sync{DisplayObject, (12u << 16) | SyncRequest,
                                            CallbackObject};
    if (!waitFor(socket.fd(), POLLOUT, end) ||
        ::send(socket.fd(), sync.data(), sizeof sync, MSG_NOSIGNAL) !=
            static_cast<ssize_t>(sizeof sync)) {
        return false;
    }
    // The answer is the callback's "done" event, or an error event of the display: either way
    // a message to one of the two objects this client knows.
    std::array<std::uint32_t, 2> header{};
    std::size_t got = 0;
    while (got < HeaderBytes) {
        if (!waitFor(socket.fd(), POLLIN, end)) {
            return false;
        }
        const ssize_t n =
            ::recv(socket.fd(), reinterpret_cast<char*>(header.data()) + got, HeaderBytes - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            return false; // closed, or failed
        }
    }
    const std::uint32_t size = header[1] >> 16;
    return (header[0] == CallbackObject || header[0] == DisplayObject) && size >= HeaderBytes;
}

} // namespace zorvik
