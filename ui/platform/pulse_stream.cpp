#include "ui/platform/pulse_stream.h"

#include <pulse/error.h>

namespace zorvik {

std::optional<PulseStream> PulseStream::open(const std::string& client, int rate, int channels,
                                             std::string& error) {
    const pa_sample_spec format{PA_SAMPLE_FLOAT32LE, std::uint32_t(rate), std::uint8_t(channels)};
    const auto bytesFor = [&](int milliseconds) {
        return std::uint32_t(pa_usec_to_bytes(pa_usec_t(milliseconds) * 1000, &format));
    };
    // The server's default target is two seconds: a short cue would sit in the buffer waiting
    // for it to fill before it starts. A 100 ms target that starts playing at the first 10 ms
    // keeps a cue prompt and, when it must be cut off, leaves little to drop.
    pa_buffer_attr buffer{};
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = bytesFor(100);
    buffer.prebuf = bytesFor(10);
    buffer.minreq = std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(-1);
    int code = 0;
    pa_simple* stream = pa_simple_new(nullptr, client.c_str(), PA_STREAM_PLAYBACK, nullptr,
                                      "cue", &format, nullptr, &buffer, &code);
    if (!stream) {
        error = pa_strerror(code);
        return std::nullopt;
    }
    return PulseStream(stream, rate, channels);
}

bool PulseStream::write(std::span<const float> samples, std::string& error) {
    int code = 0;
    if (pa_simple_write(stream_.get(), samples.data(), samples.size_bytes(), &code) < 0) {
        error = pa_strerror(code);
        return false;
    }
    return true;
}

void PulseStream::flush() {
    int code = 0;
    pa_simple_flush(stream_.get(), &code);
}

} // namespace zorvik
