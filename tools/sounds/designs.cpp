/*
 * Composes the sounds of the game from notes. sound_samples takes a sound's length from
 * dnk::SoundDauer and hands it to the design for that number. Each design fills a Mix of that
 * length with notes played by the shared voices, applies its effects to the whole mix, then calls
 * finish and returns the result of to_u8. Start and length of a note are in seconds; pitches are
 * key numbers converted by midi, except in the buzz, which gives frequencies directly.
 */
#include "tools/sounds/designs.h"

#include "game/sound/soundbank.h"
#include "tools/sounds/synth.h"

#include <stdexcept>

namespace tools::sounds {

namespace {

// A struck bell: slightly stretched partials that fade on their own.
const Voice kBell{
    {{1, 1, 0}, {2.01, 0.35, 3}, {3.02, 0.12, 6}, {4.2, 0.06, 9}}, 0.005, 0.35, 0, 0.08};
// A mallet: shorter ring than the bell, a bright strike.
const Voice kMallet{{{1, 1, 0}, {2, 0.25, 6}, {4, 0.1, 12}}, 0.006, 0.22, 0, 0.06};
// A soft brass: a rich row of harmonics, held with a little vibrato.
const Voice kBrass{{{1, 1, 0},
                    {2, 0.6, 0.5},
                    {3, 0.42, 1},
                    {4, 0.28, 1.5},
                    {5, 0.18, 2},
                    {6, 0.11, 2.5},
                    {7, 0.07, 3},
                    {8, 0.045, 3.5}},
                   0.03,
                   0.15,
                   0.75,
                   0.12,
                   0.004,
                   5.5};
// A round bass under the fanfare.
const Voice kBass{{{1, 1, 0}, {2, 0.3, 1}, {3, 0.1, 2}}, 0.02, 0.3, 0.6, 0.1};
// A pad of plain sines that fills the final chords.
const Voice kPad{{{1, 1, 0}, {2, 0.15, 0}}, 0.08, 0.5, 0.8, 0.4};
// A dull buzz: a sawtooth, low-passed afterwards.
const Voice kSaw = [] {
    Voice v{{}, 0.02, 0.4, 0.8, 0.12};
    // A sawtooth holds every harmonic k at strength 1/k; forty of them come close enough. The
    // third value rises with k, from 0.3 to 12.
    for (int k = 1; k <= 40; ++k) v.partials.push_back({double(k), 1.0 / k, 0.3 * k});
    return v;
}();

// Start and length count in beats, so a tune's tempo is set by the beat length alone.
struct Step {
    double beat, beats;
    int key;
};

void play(Mix& mix, const Voice& voice, double beat_s, std::initializer_list<Step> steps,
          double gain = 1) {
    // A note sounds for 92% of its length, which leaves a short gap before the next. At 0.17 s a
    // beat, {3, 3, 79} starts at 0.51 s and lasts about 0.47 s.
    for (const Step& s : steps)
        mix.add(voice, {s.beat * beat_s, s.beats * beat_s * 0.92, midi(s.key), gain});
}

std::vector<std::byte> start_chime(int ms) {
    Mix mix(ms);
    // Start and length of each bell add up to 1.00 s, so the three enter one by one and end
    // together.
    mix.add(kBell, {0.00, 1.00, midi(76), 0.8}); // E5
    mix.add(kBell, {0.13, 0.87, midi(79), 0.8}); // G5
    mix.add(kBell, {0.26, 0.74, midi(84), 0.9}); // C6
    mix.add(kPad, {0.26, 0.55, midi(60), 0.25}); // C4 underneath
    mix.echo(0.09, 0.25);
    mix.finish(0.8, 0.002, 0.12);
    return mix.to_u8();
}

std::vector<std::byte> win_fanfare(int ms) {
    Mix mix(ms);
    const double b = 0.17;
    play(mix, kBrass, b, {{0, 1, 67}, {1, 1, 72}, {2, 1, 76}, {3, 3, 79}, {6, 1, 76}, {7, 4, 79}});
    mix.add(kBrass, {11 * b, 1.3, midi(84), 1.0}); // C6, held
    for (int key : {72, 76, 79})                   // C major under it
        mix.add(kPad, {11 * b, 1.3, midi(key), 0.3});
    // The run takes 11 beats, or 1.87 s. This bass note stops 0.05 s earlier, so that the next one
    // is heard as a new stroke with the chord.
    mix.add(kBass, {0, 11 * b - 0.05, midi(48), 0.45});
    mix.add(kBass, {11 * b, 1.3, midi(48), 0.5});
    mix.echo(0.11, 0.25);
    mix.finish(0.85, 0.003, 0.25);
    return mix.to_u8();
}

std::vector<std::byte> no_mark_buzz(int ms) {
    Mix mix(ms);
    // 92 and 73 are frequencies, not keys. Between the two buzzes lies a pause from 0.70 to 0.95
    // s.
    mix.add(kSaw, {0.00, 0.70, 92, 1.0, 0.06});
    mix.add(kSaw, {0.95, 0.95, 73, 1.0, 0.08});
    mix.low_pass(320);
    mix.finish(0.6, 0.01, 0.08);
    return mix.to_u8();
}

std::vector<std::byte> rising_jingle(int ms) {
    Mix mix(ms);
    const double b = 0.14;
    // Each note is two beats long but the next starts after one, so neighbours ring into each
    // other.
    play(mix, kMallet, b,
         {{0, 2, 72},
          {1, 2, 74},
          {2, 2, 76},
          {3, 2, 79},
          {4, 2, 81},
          {5, 2, 84},
          {6, 2, 86},
          {7, 2, 88},
          {8, 3, 91}});
    // The chord enters at 1.33 s, while the last mallet note, begun at 1.12 s, still sounds.
    const double top = 9.5 * b;
    for (int key : {84, 88, 91}) mix.add(kBell, {top, 2.2, midi(key), 0.7});
    for (int key : {60, 67, 72}) mix.add(kPad, {top, 1.9, midi(key), 0.25});
    mix.echo(0.12, 0.3);
    mix.finish(0.8, 0.002, 0.3);
    return mix.to_u8();
}

std::vector<std::byte> list_fanfare(int ms) {
    Mix mix(ms);
    const double b = 0.5;
    play(mix, kBrass, b,
         {{0, 0.5, 67},
          {0.5, 0.5, 72},
          {1, 0.5, 76},
          {1.5, 1.5, 79},
          {3, 0.5, 76},
          {3.5, 0.5, 79},
          {4, 2, 84},
          {6, 0.5, 81},
          {6.5, 0.5, 79},
          {7, 0.5, 77},
          {7.5, 0.5, 76},
          {8, 0.5, 74},
          {8.5, 0.5, 76},
          {9, 1, 74},
          {10, 0.5, 67},
          {10.5, 0.5, 71},
          {11, 0.5, 74},
          {11.5, 0.5, 77}});
    // Six bass notes of two beats each carry the whole tune up to beat 12, where the final chord
    // begins at 6 s.
    play(mix, kBass, b, {{0, 2, 48}, {2, 2, 55}, {4, 2, 48}, {6, 2, 53}, {8, 2, 55}, {10, 2, 43}},
         0.5);
    const double last = 12 * b;
    mix.add(kBrass, {last, 1.45, midi(84), 1.0});
    for (int key : {72, 76, 79}) mix.add(kPad, {last, 1.45, midi(key), 0.3});
    mix.add(kBass, {last, 1.45, midi(48), 0.5});
    mix.echo(0.13, 0.22);
    mix.finish(0.85, 0.003, 0.35);
    return mix.to_u8();
}

} // namespace

std::vector<std::byte> sound_samples(int n) {
    const int ms = dnk::SoundDauer[n];
    // Sounds are numbered from 1. A new one needs a case here as well as its length in SoundDauer.
    switch (n) {
    case 1:
        return start_chime(ms);
    case 2:
        return win_fanfare(ms);
    case 3:
        return no_mark_buzz(ms);
    case 4:
        return rising_jingle(ms);
    case 5:
        return list_fanfare(ms);
    default:
        throw std::out_of_range("no such sound");
    }
}

} // namespace tools::sounds
