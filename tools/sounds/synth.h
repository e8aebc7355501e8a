#pragma once
// A small additive synthesiser for the game's sounds: voices made of sine partials with their
// own decay, shaped by an attack-decay-sustain-release envelope, mixed into a mono buffer.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools::sounds {

inline constexpr int kRate = 8000;              // frames per second of every sound
inline constexpr double kHighestPartial = 3500; // below half the rate, so nothing aliases

struct Partial {
    double ratio = 1; // of the note's frequency
    double gain = 1;
    double decay = 0; // extra fading per second, so that high partials die first
};

struct Voice {
    std::vector<Partial> partials;
    double attack = 0.01; // seconds to full level
    double decay = 0.2;   // time constant of the fall towards the sustain level
    double sustain = 0.7; // level held while the note lasts
    double release = 0.1; // seconds to silence after the note
    double vibrato = 0;   // depth as a fraction of the frequency
    double vibrato_rate = 5.5;
};

struct Note {
    double start = 0;  // seconds
    double length = 0; // seconds until the release begins
    double frequency = 440;
    double gain = 1;
    double bend = 0; // fraction of the frequency lost by the note's end (a falling tone)
};

// Frequency of a MIDI note number (69 is A at 440 Hz).
double midi(int note);

class Mix {
  public:
    explicit Mix(int duration_ms);

    void add(const Voice& voice, const Note& note);
    // A feedback echo, for a sense of room.
    void echo(double delay_s, double feedback);
    // Two passes of a one-pole low-pass filter.
    void low_pass(double cutoff_hz);
    // Scales to the given peak and fades the first and last milliseconds, so the sound starts
    // and ends in silence.
    void finish(double peak, double fade_in_s, double fade_out_s);

    // 8-bit unsigned samples, with a little deterministic dither against quantisation noise.
    std::vector<std::byte> to_u8() const;
    const std::vector<double>& samples() const { return s_; }

  private:
    std::vector<double> s_;
};

} // namespace tools::sounds
