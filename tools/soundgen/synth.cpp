// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/soundgen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorvik::soundgen {
namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// A tiny generator of our own: std::uniform_real_distribution is not the same on every
// standard library, and the output has to be byte for byte reproducible.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}

    // Uniform in [0, 1).
    double unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint32_t state_;
};

std::vector<double> silence(double seconds) {
    return std::vector<double>(static_cast<std::size_t>(seconds * sampleRate), 0.0);
}

// Raised-cosine fades at both ends so no cue starts or stops with a click, then scaling to a
// moderate peak level and rounding to 16 bits.
std::vector<std::int16_t> finish(std::vector<double> signal, double fadeIn, double fadeOut,
                                 double peak) {
    const auto count = signal.size();
    const auto inLength = static_cast<std::size_t>(fadeIn * sampleRate);
    const auto outLength = static_cast<std::size_t>(fadeOut * sampleRate);
    for (std::size_t i = 0; i < inLength && i < count; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(inLength);
        signal[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * x);
    }
    for (std::size_t i = 0; i < outLength && i < count; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(outLength);
        signal[count - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * x);
    }

    double loudest = 0.0;
    for (const double value : signal) {
        loudest = std::max(loudest, std::abs(value));
    }
    const double gain = loudest > 0.0 ? peak / loudest : 0.0;

    std::vector<std::int16_t> samples;
    samples.reserve(count);
    for (const double value : signal) {
        const double scaled = std::clamp(value * gain, -1.0, 1.0) * 32767.0;
        samples.push_back(static_cast<std::int16_t>(std::lround(scaled)));
    }
    return samples;
}

struct Partial {
    double ratio;     // of the fundamental
    double amplitude; // at the start
    double decay;     // per second, exponential
};

// Adds one plucked or struck note starting at `start` seconds.
void addNote(std::vector<double>& signal, double start, double frequency,
             const std::array<Partial, 4>& partials, double attack, double vibratoDepth) {
    const auto first = static_cast<std::size_t>(start * sampleRate);
    std::array<double, 4> phases{};
    for (std::size_t i = first; i < signal.size(); ++i) {
        const double t = static_cast<double>(i - first) / sampleRate;
        const double rise = t < attack ? t / attack : 1.0;
        // A slow vibrato that grows in after the attack keeps the held chord alive.
        const double wobble =
            1.0 + vibratoDepth * std::min(t / 0.4, 1.0) * std::sin(twoPi * 5.5 * t);
        double value = 0.0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            phases[p] += twoPi * frequency * partials[p].ratio * wobble / sampleRate;
            value += partials[p].amplitude * std::exp(-partials[p].decay * t) * std::sin(phases[p]);
        }
        signal[i] += rise * value;
    }
}

// Band-pass biquad (the usual constant-peak form), run over one burst.
void bandPass(std::vector<double>& burst, double centre, double quality) {
    const double w0 = twoPi * centre / sampleRate;
    const double alpha = std::sin(w0) / (2.0 * quality);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0;
    const double b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w0) / a0;
    const double a2 = (1.0 - alpha) / a0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (double& value : burst) {
        const double y = b0 * value + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = value;
        y2 = y1;
        y1 = y;
        value = y;
    }
}

} // namespace

std::vector<std::int16_t> pairCue() {
    auto signal = silence(0.2);
    const double base = 784.0; // G5
    std::array<double, 3> phases{};
    constexpr std::array<Partial, 3> partials{
        {{1.0, 1.0, 28.0}, {2.0, 0.3, 45.0}, {3.0, 0.1, 70.0}}};
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The pitch drops by a fifth in the first few milliseconds: that is the "pop".
        const double frequency = base * (1.0 + 0.5 * std::exp(-t / 0.006));
        double value = 0.0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            phases[p] += twoPi * frequency * partials[p].ratio / sampleRate;
            value += partials[p].amplitude * std::exp(-partials[p].decay * t) * std::sin(phases[p]);
        }
        signal[i] = value;
    }
    return finish(std::move(signal), 0.002, 0.03, 0.45);
}

std::vector<std::int16_t> endCue() {
    auto signal = silence(1.3);
    // C major rising over two octaves; each note rings on so the run ends as a full chord.
    constexpr std::array<double, 5> notes{523.25, 659.26, 783.99, 1046.50, 1318.51};
    constexpr std::array<Partial, 4> bright{
        {{1.0, 1.0, 2.2}, {2.0, 0.45, 3.5}, {3.0, 0.25, 5.0}, {4.0, 0.12, 7.0}}};
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const bool last = n + 1 == notes.size();
        addNote(signal, 0.11 * static_cast<double>(n), notes[n], bright, 0.008, last ? 0.004 : 0.0);
    }
    return finish(std::move(signal), 0.003, 0.25, 0.45);
}

std::vector<std::int16_t> crowdCue() {
    constexpr double length = 1.8;
    auto signal = silence(length);
    Noise noise(0x5EED1234u);

    // How many hands clap per second: the applause swells, holds, then dies away.
    const auto density = [](double t) {
        if (t < 0.35) {
            return 25.0 + 200.0 * t / 0.35;
        }
        if (t < 1.1) {
            return 225.0;
        }
        return std::max(20.0, 225.0 * (1.0 - (t - 1.1) / 0.7));
    };

    double t = 0.0;
    while (true) {
        t += -std::log(1.0 - noise.unit()) / density(t);
        if (t >= length - 0.05) {
            break;
        }
        // One clap: a short noise burst, band-passed at the pitch of that pair of hands.
        std::vector<double> burst(static_cast<std::size_t>(0.05 * sampleRate));
        const double decay = noise.between(0.006, 0.014);
        for (std::size_t i = 0; i < burst.size(); ++i) {
            const double s = static_cast<double>(i) / sampleRate;
            const double rise = std::min(s / 0.0008, 1.0);
            burst[i] = rise * std::exp(-s / decay) * noise.between(-1.0, 1.0);
        }
        bandPass(burst, noise.between(700.0, 2400.0), noise.between(1.0, 2.5));
        const double loudness = noise.between(0.35, 1.0);
        const auto first = static_cast<std::size_t>(t * sampleRate);
        for (std::size_t i = 0; i < burst.size() && first + i < signal.size(); ++i) {
            signal[first + i] += loudness * burst[i];
        }
    }

    // A soft bed of murmur under the claps, so it sounds like a crowd and not a few hands.
    double low = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double s = static_cast<double>(i) / sampleRate;
        low += 0.08 * (noise.between(-1.0, 1.0) - low);
        signal[i] += 0.35 * std::min(density(s) / 225.0, 1.0) * low;
    }
    return finish(std::move(signal), 0.02, 0.4, 0.4);
}

} // namespace zorvik::soundgen
