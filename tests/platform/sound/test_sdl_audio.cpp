#include "platform/backend/sdl/sdl_audio.h"
#include "platform/sound/sound.h"
#include "platform/sound/wave.h"
#include "tests/platform/sound/wave_images.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace platform::sound::test {
namespace {

using backend::SdlAudio;

// The samples of `frames` at 8 kHz mono, 8-bit, in the device's format.
std::size_t device_bytes(const SDL_AudioSpec& spec, std::size_t frames) {
    return frames * std::size_t(spec.freq) / 8000 * spec.channels * SDL_AUDIO_BITSIZE(spec.format) /
           8;
}

host::PlayRequest request(const Bytes& image) {
    return {image.data(), image.size(), SND_ASYNC | SND_NODEFAULT | SND_MEMORY, *parse_wave(image)};
}

// SDL's dummy driver: a device that consumes its queue in real time and is heard nowhere.
class SdlAudioDummy : public ::testing::Test {
  protected:
    void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudioDummy, QueuesTheConvertedSoundAndANewOneReplacesIt) {
    SdlAudio out;
    EXPECT_FALSE(out.is_open()); // opened only when the first sound comes
    const Bytes two_seconds = write_wave({1, 8000, 8}, filled(16000, 0x90));
    out.play(request(two_seconds));
    ASSERT_TRUE(out.is_open());
    const std::size_t full = device_bytes(out.device_spec(), 16000);
    // The device may have taken a buffer or two already.
    EXPECT_LE(out.queued_bytes(), full + 64);
    EXPECT_GT(out.queued_bytes(), full / 2);

    const Bytes short_one = write_wave({2, 22050, 16}, filled(4 * 2205, 0));
    out.play(request(short_one));
    EXPECT_LE(out.queued_bytes(), full / 8);

    out.stop();
    EXPECT_EQ(out.queued_bytes(), 0u);
}

TEST_F(SdlAudioDummy, ASoundStartedWhileOpeningInTheBackgroundPlaysOnceOpen) {
    const Bytes image = write_wave({1, 8000, 8}, filled(8000, 0x70));
    {
        SdlAudio out;
        out.open_in_background();
        {
            const Bytes gone_after_the_call = image; // the caller's copy lives only for play()
            out.play(request(gone_after_the_call));
        }
        for (int i = 0; i < 200 && out.queued_bytes() == 0; ++i) SDL_Delay(10);
        EXPECT_TRUE(out.is_open());
        EXPECT_GT(out.queued_bytes(), device_bytes(out.device_spec(), 8000) / 2);
    }
    // Stopped before the device is open, nothing is played.
    SdlAudio out;
    out.open_in_background();
    out.play(request(image));
    out.stop();
    for (int i = 0; i < 200 && !out.is_open(); ++i) SDL_Delay(10);
    ASSERT_TRUE(out.is_open());
    EXPECT_EQ(out.queued_bytes(), 0u);
}

TEST_F(SdlAudioDummy, OpenedAtTheFirstSoundInTheBackgroundNothingIsOpenBeforeIt) {
    SdlAudio out;
    out.open_in_background_at_first_sound();
    out.stop();
    SDL_Delay(50);
    EXPECT_FALSE(out.is_open());
    out.play(request(write_wave({1, 8000, 8}, filled(8000, 0x70))));
    for (int i = 0; i < 200 && out.queued_bytes() == 0; ++i) SDL_Delay(10);
    EXPECT_TRUE(out.is_open());
    EXPECT_GT(out.queued_bytes(), 0u);
}

TEST_F(SdlAudioDummy, PlaysThroughPlayMemory) {
    backend::install_sdl_audio();
    const Bytes image = write_wave({1, 8000, 8}, filled(8000, 0x70));
    EXPECT_TRUE(play_memory(image.data(), image.size(), SND_ASYNC | SND_NODEFAULT | SND_MEMORY));
    auto& out = static_cast<SdlAudio&>(host::audio_output());
    EXPECT_TRUE(out.is_open());
    EXPECT_GT(out.queued_bytes(), 0u);
    stop();
    EXPECT_EQ(out.queued_bytes(), 0u);
    host::set_audio_output(nullptr);
}

TEST_F(SdlAudioDummy, AnImageAtARateNoOutputPlaysIsSilent) {
    backend::install_sdl_audio();
    const Bytes five_hertz = write_wave({1, 5, 8}, filled(64000, 0x70));
    EXPECT_FALSE(play_memory(five_hertz.data(), five_hertz.size(), SND_ASYNC | SND_MEMORY));
    EXPECT_EQ(static_cast<SdlAudio&>(host::audio_output()).queued_bytes(), 0u);
    host::set_audio_output(nullptr);
}

TEST(SdlAudioConversion, StaysWithinWhatTheImageCanBecome) {
    SDL_AudioSpec device{};
    device.freq = 48000;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    for (const WaveFormat f : {WaveFormat{1, 1000, 8}, WaveFormat{2, 1000, 16},
                               WaveFormat{1, 384000, 16}, WaveFormat{2, 11025, 8}}) {
        SCOPED_TRACE(testing::Message()
                     << f.sample_rate << " Hz, " << f.channels << " x " << f.bits_per_sample);
        const Bytes image = write_wave(f, filled(64000));
        const Wave wave = *parse_wave(image);
        const std::size_t expected = wave.frames() * 48000 / std::size_t(f.sample_rate) * 4;
        const auto out = backend::convert_for_device(wave, device);
        EXPECT_LE(out.size(), backend::converted_size_limit(wave, device));
        EXPECT_GE(out.size(), expected / 2);
    }
}

TEST(SdlAudioWithoutDevice, StaysSilentWithoutAnError) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio out;
    const Bytes image = write_wave({1, 8000, 8}, filled(800));
    out.play(request(image));
    out.play(request(image));
    out.stop();
    EXPECT_FALSE(out.is_open());
    EXPECT_EQ(out.queued_bytes(), 0u);
    ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace platform::sound::test
