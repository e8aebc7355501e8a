#pragma once
// Playing a sound: a RIFF WAVE image held in memory, or stopping the one that plays.
// At most one sound is heard at a time; a new one cuts off the one before.

#include <cstddef>

namespace platform::sound {

inline constexpr unsigned SND_SYNC = 0x0000;      // return when the sound has been played
inline constexpr unsigned SND_ASYNC = 0x0001;     // return at once, the sound plays on
inline constexpr unsigned SND_NODEFAULT = 0x0002; // no default sound when the image fails
inline constexpr unsigned SND_MEMORY = 0x0004;    // the sound is an image in memory

// Plays the image of `size` bytes at `image`; the image is copied or consumed before the call
// returns, so the caller may change it afterwards. The sound before is cut off, also when the
// new image cannot be played. There is no default sound: an image that is not a playable
// RIFF WAVE image, or a call without SND_MEMORY (sounds by name do not exist here), is silent
// and returns false. A null image stops the sound that plays and returns true.
// No audio device means silence, never an error.
bool play_memory(const void* image, std::size_t size, unsigned flags);

// Ends the sound that plays, if any.
void stop();

} // namespace platform::sound
