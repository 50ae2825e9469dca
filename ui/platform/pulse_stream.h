// A playback stream on the desktop's sound server (PulseAudio, or PipeWire's pulse service).
#pragma once

#include <pulse/simple.h>

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace zorvik {

// A pa_simple playback stream of 32-bit float samples. The server's buffer is kept short, so
// a write blocks while more than about a tenth of a second waits unplayed; flush() drops
// what waits, so a sound can be cut off at once.
class PulseStream {
public:
    // Connects to the server and opens the stream; empty (and `error` says why) if there is
    // no server or it refuses.
    static std::optional<PulseStream> open(const std::string& client, int rate, int channels,
                                           std::string& error);

    bool fits(int rate, int channels) const { return rate == rate_ && channels == channels_; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    // Whole frames only. False when the server went away.
    bool write(std::span<const float> samples, std::string& error);
    // Drops what the server holds unplayed.
    void flush();

private:
    struct Closer {
        void operator()(pa_simple* stream) const { pa_simple_free(stream); }
    };
    PulseStream(pa_simple* stream, int rate, int channels)
        : stream_(stream), rate_(rate), channels_(channels) {}

    std::unique_ptr<pa_simple, Closer> stream_;
    int rate_;
    int channels_;
};

} // namespace zorvik
