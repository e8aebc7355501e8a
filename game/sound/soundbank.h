#pragma once
// The sound bank: the game's five sounds, read from SOUNDS.DAT and SOUNDS.IDX beside the
// program when sound is first wanted, kept in memory until the main window closes and played
// from there; one bank, owned by the main window. Callers test SoundAn themselves; nothing here
// reads it.

#include "game/model/feld.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dnk {

inline constexpr int AnzahlSounds = 5;
inline constexpr std::int32_t MaxSoundLaenge = 65535;

// Playing time of each sound in milliseconds. The end of a sound is taken from here only,
// never from its recording.
inline constexpr Feld<std::int32_t, AnzahlSounds> SoundDauer = [] {
    Feld<std::int32_t, AnzahlSounds> d;
    d[1] = 1190; // start
    d[2] = 3800; // game won
    d[3] = 2090; // a row without any mark
    d[4] = 3910; // a new high score
    d[5] = 7990; // the high-score list
    return d;
}();

class Soundbank {
  public:
    // Loads the bank unless it is loaded. A missing, read-only, unreadable or damaged file
    // throws the file's DosError; the load then leaves nothing open or allocated, SoundDaten
    // empty and SoundsGeladen false, so a later call starts afresh.
    void SoundsLaden();
    // Starts sound n (1 to 5) and sets SoundEnde; does nothing while the sound is not in
    // memory.
    void SoundSpielen(std::uint8_t n);
    // Returns once the tick counter has reached SoundEnde. Processes no window messages.
    void SoundAbwarten() const;
    // Ends any sound that plays.
    static void SoundStoppen();
    // Releases the five images. SoundsGeladen keeps its value.
    void SoundsFreigeben();

    // Sound k's RIFF WAVE image; empty while sound k is not in memory.
    Feld<std::vector<std::byte>, AnzahlSounds> SoundDaten{};
    // Tick count at which the sound started last is taken to have ended.
    std::int32_t SoundEnde = 0;
    // True once the bank has been loaded completely; never cleared.
    bool SoundsGeladen = false;
};

} // namespace dnk
