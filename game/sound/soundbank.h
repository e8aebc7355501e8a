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

// The five sounds by the moment they belong to; each number is the sound's place in the bank.
enum class Sound : std::uint8_t {
    Start = 1,          // the program starts
    Gewonnen = 2,       // a game is won
    OhneMarke = 3,      // a committed row earns no mark at all
    NeuerHighscore = 4, // a won game's score enters the high-score list
    Highscoreliste = 5, // the high-score list opens
};
inline constexpr Sound AlleSounds[AnzahlSounds] = {Sound::Start, Sound::Gewonnen, Sound::OhneMarke,
                                                   Sound::NeuerHighscore, Sound::Highscoreliste};

// The sound's place in the bank, 1 to 5.
constexpr int Nummer(Sound n) {
    return static_cast<int>(n);
}

// Playing time of each sound in milliseconds. The end of a sound is taken from here only,
// never from its recording.
inline constexpr Feld<std::int32_t, AnzahlSounds> SoundDauer = [] {
    Feld<std::int32_t, AnzahlSounds> d;
    d[Nummer(Sound::Start)] = 1190;
    d[Nummer(Sound::Gewonnen)] = 3800;
    d[Nummer(Sound::OhneMarke)] = 2090;
    d[Nummer(Sound::NeuerHighscore)] = 3910;
    d[Nummer(Sound::Highscoreliste)] = 7990;
    return d;
}();

class Soundbank {
  public:
    // Loads the bank unless it is loaded. A missing, read-only, unreadable or damaged file
    // throws the file's DosError; the load then leaves nothing open or allocated, SoundDaten
    // empty and SoundsGeladen false, so a later call starts afresh.
    void SoundsLaden();
    // Starts sound n and sets SoundEnde; does nothing while the sound is not in memory.
    void SoundSpielen(Sound n);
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
