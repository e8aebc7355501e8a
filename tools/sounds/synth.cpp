/*
 * Renders notes by summing sine partials into a buffer of doubles whose length is fixed at
 * construction, then turns it into bytes. Notes add to what is there, so they may overlap and come
 * in any order, while echo and filter act only on what has been mixed so far. Finishing belongs
 * last before conversion, since it sets the peak that the byte range relies on.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::sounds {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A raised-cosine ramp from 0 to 1 over [0, width].
double ramp(double t, double width) {
    if (width <= 0 || t >= width) return 1;
    if (t <= 0) return 0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / width);
}

double envelope(const Voice& v, const Note& n, double t) {
    // Falls from 1 towards sustain; with sustain 0.7 and decay 0.2 it is about 0.81 after 0.2 s.
    const double level = v.sustain + (1 - v.sustain) * std::exp(-t / v.decay);
    const double off = t - n.length;
    return ramp(t, v.attack) * level * (off > 0 ? 1 - ramp(off, v.release) : 1);
}

} // namespace

double midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Widening before the multiplication keeps long durations from overflowing int; 1500 ms gives
// 12000 frames.
Mix::Mix(int duration_ms) : s_(static_cast<std::size_t>(duration_ms) * kRate / 1000, 0.0) {}

void Mix::add(const Voice& voice, const Note& note) {
    const auto first = static_cast<std::size_t>(std::lround(note.start * kRate));
    const auto count = static_cast<std::size_t>((note.length + voice.release) * kRate);
    const double top = note.frequency * (1 + voice.vibrato);
    for (const Partial& p : voice.partials) {
        // Tested at the top of the vibrato swing; at 880 Hz without vibrato, ratio 4 (3520 Hz) is
        // dropped whole.
        if (top * p.ratio > kHighestPartial) continue;
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < s_.size(); ++i) {
            const double t = double(i) / kRate;
            // Vibrato grows in after the attack, as a player's would.
            const double vib =
                voice.vibrato * ramp(t - 0.15, 0.3) * std::sin(kTwoPi * voice.vibrato_rate * t);
            // The fall spans length plus release, so it is complete only when the release ends.
            const double glide = 1 - note.bend * std::min(1.0, t / (note.length + voice.release));
            // Summing phase steps keeps the wave continuous while the frequency changes.
            phase += kTwoPi * note.frequency * p.ratio * glide * (1 + vib) / kRate;
            s_[first + i] += note.gain * p.gain * std::exp(-p.decay * t) *
                             envelope(voice, note, t) * std::sin(phase);
        }
    }
}

void Mix::echo(double delay_s, double feedback) {
    const auto d = static_cast<std::size_t>(delay_s * kRate);
    // Reads samples that already hold echoes, so feedback 0.5 repeats at 0.5, 0.25 and so on.
    for (std::size_t i = d; i < s_.size(); ++i) s_[i] += feedback * s_[i - d];
}

void Mix::low_pass(double cutoff_hz) {
    const double a = 1 - std::exp(-kTwoPi * cutoff_hz / kRate);
    for (int pass = 0; pass < 2; ++pass) {
        double y = 0;
        for (double& x : s_) x = y += a * (x - y);
    }
}

void Mix::finish(double peak, double fade_in_s, double fade_out_s) {
    double max = 0;
    for (double x : s_) max = std::max(max, std::abs(x));
    // A silent buffer has no peak to divide by and stays silent.
    const double scale = max > 0 ? peak / max : 0;
    const double end = double(s_.size()) / kRate;
    for (std::size_t i = 0; i < s_.size(); ++i) {
        const double t = double(i) / kRate;
        s_[i] *= scale * ramp(t, fade_in_s) * ramp(end - t - 1.0 / kRate, fade_out_s);
    }
}

std::vector<std::byte> Mix::to_u8() const {
    std::vector<std::byte> out;
    out.reserve(s_.size());
    std::uint32_t seed = 0x2545F491; // fixed, so every build writes the same bytes
    auto uniform = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24) - 0.5;
    };
    for (double x : s_) {
        // The sum lies between -1 and 1; exact zeros skip it, so silence stays at 128.
        const double dither = x == 0 ? 0 : uniform() + uniform();
        const long v = std::lround(128 + 127 * x + dither);
        out.push_back(std::byte(static_cast<std::uint8_t>(std::clamp(v, 0L, 255L))));
    }
    return out;
}

} // namespace tools::sounds
