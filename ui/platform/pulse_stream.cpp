// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/pulse_stream.h"

#include <pulse/error.h>

#include <algorithm>

namespace zorvik {

PulseLoop::PulseLoop() : loop_(pa_mainloop_new()) {}

// The table belongs to the loop and must not be used after it.
pa_mainloop_api* PulseLoop::api() const {
    return pa_mainloop_get_api(loop_.get());
}

// Ends a poll that is under way, so that until() asks its conditions again. Whatever interrupted()
// reads must be set before this call, or the loop may see the old value and go back to sleep.
void PulseLoop::wake() const {
    pa_mainloop_wakeup(loop_.get());
}

PulseLoop::Wait PulseLoop::until(const std::function<bool()>& done, const Interrupted& interrupted,
                                 std::chrono::milliseconds deadline) const {
    using Clock = std::chrono::steady_clock;
    // The end is fixed once, so events on the way do not lengthen the wait: of 1000 ms, an event
    // after 300 leaves 700.
    const Clock::time_point end = Clock::now() + deadline;
    while (true) {
        // Done is asked first: a condition already met wins over an interruption and over a
        // deadline of zero.
        if (done()) {
            return Wait::Done;
        }
        if (interrupted()) {
            return Wait::Interrupted;
        }
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now());
        // This must come before the poll, because a negative timeout would make it block without
        // limit.
        if (left.count() <= 0) {
            return Wait::TimedOut;
        }
        // One turn of the loop. Dispatch runs the library's handlers, which change the states that
        // done() looks at; without it no wait here would end in success. The timeout is in
        // microseconds, and an int of them holds about 35 minutes.
        if (pa_mainloop_prepare(loop_.get(), int(left.count())) < 0 ||
            pa_mainloop_poll(loop_.get()) < 0 || pa_mainloop_dispatch(loop_.get()) < 0) {
            return Wait::Failed;
        }
    }
}

void PulseStream::ContextCloser::operator()(pa_context* context) const {
    // Unref drops only this reference, so the connection is ended explicitly first.
    pa_context_disconnect(context);
    pa_context_unref(context);
}

void PulseStream::StreamCloser::operator()(pa_stream* stream) const {
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

// Meaningful only after the context has begun to connect, since an unconnected one does not count
// as good. While there is no stream yet, the context alone decides.
bool PulseStream::broken() const {
    const pa_context_state_t context = pa_context_get_state(context_.get());
    if (!PA_CONTEXT_IS_GOOD(context)) {
        return true;
    }
    return stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_.get()));
}

std::string PulseStream::why() const {
    return pa_strerror(pa_context_errno(context_.get()));
}

// Connects in two stages, context and then stream, each with its own full deadline. Every return
// without a stream sets error, and the closers undo what had been opened.
std::optional<PulseStream> PulseStream::open(const PulseLoop& loop, const std::string& client,
                                             int rate, int channels,
                                             const PulseLoop::Interrupted& interrupted,
                                             std::string& error) {
    // A wait that ended as Done also comes here when the connection broke, and then the context
    // knows the reason. A timeout is our own verdict, of which the context has no record, so its
    // text is given directly.
    const auto ended = [&](PulseLoop::Wait wait, const PulseStream& stream) {
        if (wait == PulseLoop::Wait::TimedOut) {
            error = pa_strerror(PA_ERR_TIMEOUT);
        } else if (wait == PulseLoop::Wait::Interrupted) {
            error = "stopped";
        } else {
            error = stream.why();
        }
        return std::nullopt;
    };
    PulseStream stream(loop, rate, channels);
    stream.context_.reset(pa_context_new(loop.api(), client.c_str()));
    if (!stream.context_) {
        error = pa_strerror(PA_ERR_INTERNAL);
        return std::nullopt;
    }
    // The server of PULSE_SERVER or the desktop's, as every client of the server finds it.
    if (pa_context_connect(stream.context_.get(), nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        error = stream.why();
        return std::nullopt;
    }
    const PulseLoop::Wait connected = loop.until(
        [&] {
            // A broken connection ends the wait as well, so a refusal is reported at once instead
            // of at the deadline; the check below tells the two apart.
            return pa_context_get_state(stream.context_.get()) == PA_CONTEXT_READY ||
                   stream.broken();
        },
        interrupted, Deadline);
    if (connected != PulseLoop::Wait::Done || stream.broken()) {
        return ended(connected, stream);
    }

    const pa_sample_spec format{PA_SAMPLE_FLOAT32LE, std::uint32_t(rate), std::uint8_t(channels)};
    // At 44100 Hz in stereo a frame is 8 bytes, so 100 ms come to 35280 bytes and 10 ms to 3528.
    const auto bytesFor = [&](int milliseconds) {
        return std::uint32_t(pa_usec_to_bytes(pa_usec_t(milliseconds) * 1000, &format));
    };
    // The server's default target is two seconds: a short cue would sit in the buffer waiting
    // for it to fill before it starts. A 100 ms target that starts playing at the first 10 ms
    // keeps a cue prompt and, when it must be cut off, leaves little to drop.
    pa_buffer_attr buffer{};
    // The largest value leaves a field to the server's choice.
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = bytesFor(100);
    buffer.prebuf = bytesFor(10);
    buffer.minreq = std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(-1);
    stream.stream_.reset(pa_stream_new(stream.context_.get(), "cue", &format, nullptr));
    if (!stream.stream_) {
        error = stream.why();
        return std::nullopt;
    }
    const auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_ADJUST_LATENCY |
                                         PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(stream.stream_.get(), nullptr, &buffer, flags, nullptr,
                                   nullptr) < 0) {
        error = stream.why();
        return std::nullopt;
    }
    const PulseLoop::Wait ready = loop.until(
        [&] {
            return pa_stream_get_state(stream.stream_.get()) == PA_STREAM_READY || stream.broken();
        },
        interrupted, Deadline);
    if (ready != PulseLoop::Wait::Done || stream.broken()) {
        return ended(ready, stream);
    }
    return stream;
}

// Returns Done once the samples have left for the server, not once they have been heard. The
// length is counted in bytes: 8000 bytes with room for 3000 at a time go as 3000, 3000 and 2000.
PulseStream::Write PulseStream::write(std::span<const float> samples,
                                      const PulseLoop::Interrupted& interrupted,
                                      std::string& error) {
    const auto* bytes = reinterpret_cast<const char*>(samples.data());
    std::size_t left = samples.size_bytes();
    while (left > 0) {
        std::size_t room = 0;
        const PulseLoop::Wait wait = loop_->until(
            [&] {
                // On an error the size is the largest std::size_t, which passes as room here and
                // is caught after the wait.
                room = broken() ? 0 : pa_stream_writable_size(stream_.get());
                return room > 0 || broken();
            },
            interrupted, Deadline);
        // What was written before the interruption stays in the stream; flush() is what drops it.
        if (wait == PulseLoop::Wait::Interrupted) {
            return Write::Interrupted;
        }
        if (wait != PulseLoop::Wait::Done || broken() || room == std::size_t(-1)) {
            error = wait == PulseLoop::Wait::TimedOut ? pa_strerror(PA_ERR_TIMEOUT) : why();
            return Write::Failed;
        }
        // With no free callback given, the library copies the data, so the caller's samples need
        // not outlive this call.
        const std::size_t now = std::min(room, left);
        // Whole frames: the room the server asks for is always a whole number of them.
        if (pa_stream_write(stream_.get(), bytes, now, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            error = why();
            return Write::Failed;
        }
        bytes += now;
        left -= now;
    }
    // The samples go to the socket only as the loop runs; between cues nothing runs it.
    const PulseLoop::Wait sent = loop_->until(
        [&] { return !pa_context_is_pending(context_.get()) || broken(); }, interrupted, Deadline);
    if (sent == PulseLoop::Wait::Interrupted) {
        return Write::Interrupted;
    }
    if (sent != PulseLoop::Wait::Done || broken()) {
        error = sent == PulseLoop::Wait::TimedOut ? pa_strerror(PA_ERR_TIMEOUT) : why();
        return Write::Failed;
    }
    return Write::Done;
}

void PulseStream::flush(const PulseLoop::Interrupted& interrupted) {
    // Drops what is buffered but not yet played. No callback is needed, as the wait looks at the
    // operation's state.
    pa_operation* flushing = pa_stream_flush(stream_.get(), nullptr, nullptr);
    if (!flushing) {
        return;
    }
    loop_->until(
        [&] { return pa_operation_get_state(flushing) != PA_OPERATION_RUNNING || broken(); },
        interrupted, Deadline);
    // The operation is our reference and is released however the wait ended.
    pa_operation_unref(flushing);
}

} // namespace zorvik
