// A RIFF WAVE image as the platform plays it: parsed, then converted to the formats an output
// may have. The samples found lie inside the image, and the converted sound stays within what
// the image can become.

#include "platform/sound/wave.h"

#include "fuzz_support.h"
#include "platform/backend/sdl/sdl_audio.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = std::as_bytes(std::span(data, size));
    const auto wave = platform::sound::parse_wave(image);
    if (!wave) return 0;
    FUZZ_CHECK(wave->samples.data() >= image.data());
    FUZZ_CHECK(wave->samples.data() + wave->samples.size() <= image.data() + image.size());
    FUZZ_CHECK(wave->samples.size() % std::size_t(wave->format.block_align()) == 0);
    // The input's last byte picks one of the formats that devices give.
    static const SDL_AudioSpec devices[] = {
        {44100, AUDIO_S16SYS, 2, 0, 1024, 0, 0, nullptr, nullptr},
        {48000, AUDIO_F32SYS, 2, 0, 1024, 0, 0, nullptr, nullptr},
        {8000, AUDIO_U8, 1, 0, 512, 0, 0, nullptr, nullptr},
        {96000, AUDIO_S32SYS, 6, 0, 1024, 0, 0, nullptr, nullptr},
    };
    const SDL_AudioSpec& device = devices[data[size - 1] % std::size(devices)];
    const auto out = platform::backend::convert_for_device(*wave, device);
    FUZZ_CHECK(out.size() <= platform::backend::converted_size_limit(*wave, device));
    return 0;
}
