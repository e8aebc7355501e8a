// The sound bank as the game loads it: SOUNDS.IDX and SOUNDS.DAT from one input (its first
// byte tells how long the index is), then every sound that loaded parsed as a wave image and
// converted to an output's format, which must stay within what its image can become.

#include "game/sound/soundbank.h"

#include "fuzz_support.h"
#include "game/files/datenpfad.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/sound/wave.h"
#include "platform/sys/dos_error.h"

#include <algorithm>

using namespace dnk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t index_size = std::min<std::size_t>(data[0], size - 1);
    fuzz::drive().put("SOUNDS.IDX", {data + 1, index_size});
    fuzz::drive().put("SOUNDS.DAT", {data + 1 + index_size, size - 1 - index_size});
    DatenverzeichnisSetzen("F:\\");
    Soundbank bank;
    try {
        bank.SoundsLaden();
    } catch (const platform::sys::DosError&) {
        FUZZ_CHECK(!bank.SoundsGeladen);
        for (int k = 1; k <= AnzahlSounds; ++k) FUZZ_CHECK(bank.SoundDaten[k].empty());
        return 0;
    }
    FUZZ_CHECK(bank.SoundsGeladen);
    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    for (int k = 1; k <= AnzahlSounds; ++k) {
        FUZZ_CHECK(bank.SoundDaten[k].size() <= std::size_t(MaxSoundLaenge));
        const auto wave = platform::sound::parse_wave(bank.SoundDaten[k]);
        if (!wave) continue;
        const auto out = platform::backend::convert_for_device(*wave, device);
        FUZZ_CHECK(out.size() <= platform::backend::converted_size_limit(*wave, device));
    }
    bank.SoundsFreigeben();
    return 0;
}
