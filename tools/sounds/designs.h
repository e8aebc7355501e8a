#pragma once
// The game's five sounds, each exactly as long as the game expects it to play.

#include <cstddef>
#include <vector>

namespace tools::sounds {

// 8-bit unsigned mono samples at kRate of sound n (1 to 5): the start chime, the win fanfare,
// the buzz of a row without marks, the rising jingle of a new high score and the fanfare of
// the high-score list.
std::vector<std::byte> sound_samples(int n);

} // namespace tools::sounds
