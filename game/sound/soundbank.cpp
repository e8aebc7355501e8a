#include "game/sound/soundbank.h"

#include "game/files/datenpfad.h"
#include "game/files/kleinendian.h"
#include "platform/sound/sound.h"
#include "platform/sys/clock.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"

#include <new>
#include <utility>

namespace dnk {

namespace {

using platform::sys::Access;
using platform::sys::DosError;
using platform::sys::File;

// Room for twelve records; the file is read whole into it, up to its size.
constexpr std::size_t IndexGroesse = 96;
constexpr std::size_t MinIndexGroesse = 8 * AnzahlSounds;
// A damaged index reads as a read error, like an index that ends too early.
constexpr int DefekterIndex = platform::sys::dos::DiskReadError;

struct IndexEintrag {
    std::int32_t Start = 0;
    std::int32_t Laenge = 0;
};

Feld<IndexEintrag, AnzahlSounds> IndexLesen(const std::string& pfad) {
    File idx = File::open(pfad, Lesezugriff());
    std::uint8_t tabelle[IndexGroesse] = {};
    const std::size_t gelesen = idx.read(tabelle, sizeof tabelle);
    idx.close();
    if (gelesen < MinIndexGroesse) throw DosError(DefekterIndex);
    Feld<IndexEintrag, AnzahlSounds> index;
    for (int k = 1; k <= AnzahlSounds; ++k) {
        const std::uint8_t* satz = tabelle + 8 * (k - 1);
        index[k] = {Lies32(satz), Lies32(satz + 4)};
        if (index[k].Start < 0 || index[k].Laenge < 0 || index[k].Laenge > MaxSoundLaenge)
            throw DosError(DefekterIndex);
    }
    return index;
}

// Sound k's image, or an empty block when there is no memory for it.
std::vector<std::byte> SoundLesen(File& dat, const IndexEintrag& eintrag) {
    dat.seek(eintrag.Start);
    std::vector<std::byte> block;
    try {
        block.resize(static_cast<std::size_t>(eintrag.Laenge));
    } catch (const std::bad_alloc&) {
        return {};
    }
    dat.read_exact(block.data(), block.size());
    return block;
}

} // namespace

void Soundbank::SoundsLaden() {
    if (SoundsGeladen) return;
    // Both files are only read, but opened as for writing, as the bank always was (only for
    // reading where the player may not write the program's directory). Everything
    // is built aside and taken over only when the whole bank is in, so a failure leaves no
    // file open and nothing allocated.
    File dat = File::open(Datenpfad("SOUNDS.DAT"), Lesezugriff());
    const auto index = IndexLesen(Datenpfad("SOUNDS.IDX"));
    Feld<std::vector<std::byte>, AnzahlSounds> daten;
    for (int k = 1; k <= AnzahlSounds; ++k) daten[k] = SoundLesen(dat, index[k]);
    dat.close();
    SoundDaten = std::move(daten);
    SoundsGeladen = true;
}

void Soundbank::SoundSpielen(Sound n) {
    const std::vector<std::byte>& bild = SoundDaten[Nummer(n)];
    if (bild.empty()) return;
    using namespace platform::sound;
    play_memory(bild.data(), bild.size(), SND_ASYNC | SND_NODEFAULT | SND_MEMORY);
    // Set even when the platform could not play the image: the game goes by the table.
    SoundEnde = static_cast<std::int32_t>(platform::sys::tick_count() +
                                          static_cast<std::uint32_t>(SoundDauer[Nummer(n)]));
}

void Soundbank::SoundAbwarten() const {
    // The distance to the end, taken modulo 2^32, is right across the wrap of the counter. An
    // end further ahead than the longest sound lies in fact in the past (a sound that never
    // started, long ago), so the wait cannot hang for weeks.
    constexpr std::int32_t LaengsteDauer = SoundDauer[Nummer(Sound::Highscoreliste)];
    std::uint32_t jetzt = platform::sys::tick_count();
    for (;;) {
        const auto rest = static_cast<std::int32_t>(static_cast<std::uint32_t>(SoundEnde) - jetzt);
        if (rest <= 0 || rest > LaengsteDauer) return;
        const std::uint32_t vorher = jetzt;
        jetzt = platform::sys::tick_count();
        // Give the processor away while the counter stands still.
        if (jetzt == vorher) platform::sys::wait_ms(1);
    }
}

void Soundbank::SoundStoppen() {
    platform::sound::stop();
}

void Soundbank::SoundsFreigeben() {
    for (int k = 1; k <= AnzahlSounds; ++k) SoundDaten[k] = std::vector<std::byte>();
}

} // namespace dnk
