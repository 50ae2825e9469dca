// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A playback stream on the desktop's sound server (PulseAudio, or PipeWire's pulse service).
#pragma once

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace zorvik {

// The event loop that one thread runs for its connection to the server. Every wait on the
// server has a deadline of its own and ends early when asked: a server that takes the
// connection and never answers holds a wait for the deadline at most, and the program that
// quits never waits for it.
class PulseLoop {
public:
    // True when the wait should end at once (the program quits, a newer cue came).
    using Interrupted = std::function<bool()>;

    PulseLoop();
    PulseLoop(const PulseLoop&) = delete;
    PulseLoop& operator=(const PulseLoop&) = delete;

    pa_mainloop_api* api() const;
    // Wakes the thread that waits in the loop to look at its `interrupted` again; any thread
    // may call it.
    void wake() const;

    enum class Wait { Done, Interrupted, TimedOut, Failed };
    // Handles the server's messages until `done` says so, `interrupted` asks to stop, or the
    // deadline passes. `done` and `interrupted` are asked after every message and wake().
    Wait until(const std::function<bool()>& done, const Interrupted& interrupted,
               std::chrono::milliseconds deadline) const;

private:
    struct Freer {
        void operator()(pa_mainloop* loop) const { pa_mainloop_free(loop); }
    };
    std::unique_ptr<pa_mainloop, Freer> loop_;
};

// A stream of 32-bit float samples. The server's buffer is kept short, so a write waits while
// more than about a tenth of a second waits unplayed; flush() drops what waits, so a sound can
// be cut off at once.
class PulseStream {
public:
    // The longest the server may take to take the stream, or to make room for more of it.
    static constexpr std::chrono::milliseconds Deadline{5000};

    // Connects to the server and opens the stream; empty (and `error` says why) if there is
    // no server, it refuses, it does not answer in time, or the wait is interrupted.
    static std::optional<PulseStream> open(const PulseLoop& loop, const std::string& client,
                                           int rate, int channels,
                                           const PulseLoop::Interrupted& interrupted,
                                           std::string& error);

    bool fits(int rate, int channels) const { return rate == rate_ && channels == channels_; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }

    enum class Write { Done, Interrupted, Failed };
    // Whole frames only; waits for room in the server's buffer. Failed (and `error` says
    // why) when the server went away or made no room in time.
    Write write(std::span<const float> samples, const PulseLoop::Interrupted& interrupted,
                std::string& error);
    // Drops what the server holds unplayed, and waits until it has.
    void flush(const PulseLoop::Interrupted& interrupted);

private:
    struct ContextCloser {
        void operator()(pa_context* context) const;
    };
    struct StreamCloser {
        void operator()(pa_stream* stream) const;
    };
    PulseStream(const PulseLoop& loop, int rate, int channels)
        : loop_(&loop), rate_(rate), channels_(channels) {}
    bool broken() const;
    std::string why() const;

    const PulseLoop* loop_;
    std::unique_ptr<pa_context, ContextCloser> context_;
    std::unique_ptr<pa_stream, StreamCloser> stream_; // closed before its context
    int rate_;
    int channels_;
};

} // namespace zorvik
