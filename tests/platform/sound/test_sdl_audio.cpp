#include "platform/backend/sdl/sdl_audio.h"
#include "platform/sound/sound.h"
#include "platform/sound/wave.h"
#include "tests/platform/sound/wave_images.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace platform::sound::test {
namespace {

using backend::SdlAudio;

host::PlayRequest request(const Bytes& image) {
    // The request points into the image, which must outlive the call. The parse result is used
    // unchecked, so only well-formed images may be passed.
    return {image.data(), image.size(), SND_ASYNC | SND_NODEFAULT | SND_MEMORY, *parse_wave(image)};
}

// SDL's dummy driver: a device that consumes its queue in real time and is heard nowhere.
class SdlAudioDummy : public ::testing::Test {
  protected:
    void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }

    // Waits for `done`, polling, up to a deadline generous enough for a loaded machine: the
    // device opens and closes on a thread of its own.
    template <typename F>
    static bool eventually(F done) {
        const Uint64 deadline = SDL_GetTicks64() + 30000;
        while (SDL_GetTicks64() < deadline) {
            if (done()) return true;
            SDL_Delay(5);
        }
        return done();
    }
};

// The threads of SDL's audio that run in this process.
int audio_threads() {
    int n = 0;
    // Linux lists each thread of the process here, with its name in comm. Another output still
    // open in this process would be counted too.
    for (const auto& t : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(t.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("SDLAudio", 0) == 0) ++n;
    }
    return n;
}

TEST_F(SdlAudioDummy, QueuesTheSoundAsItIsAndANewOneReplacesIt) {
    SdlAudio out;
    EXPECT_FALSE(out.is_open()); // opened only when the first sound comes
    const Bytes two_seconds = write_wave({1, 8000, 8}, filled(16000, 0x90));
    {
        const Bytes gone_after_the_call = two_seconds; // the caller's copy lives only for play()
        out.play(request(gone_after_the_call));
    }
    ASSERT_TRUE(eventually([&] { return out.queued_bytes() > 0; }));
    // The device took the sound's own format, so its samples wait as they are; the device may
    // have taken a buffer or two already.
    const SDL_AudioSpec spec = out.device_spec();
    EXPECT_EQ(spec.freq, 8000);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_U8);
    EXPECT_LE(out.queued_bytes(), 16000u);
    EXPECT_GT(out.queued_bytes(), 8000u);

    // A sound of another format is converted to the device's: a tenth of a second, 800 bytes.
    const Bytes short_one = write_wave({2, 22050, 16}, filled(4 * 2205, 0));
    out.play(request(short_one));
    EXPECT_LE(out.queued_bytes(), 900u);

    out.stop();
    EXPECT_EQ(out.queued_bytes(), 0u);
}

TEST_F(SdlAudioDummy, StoppedBeforeTheDeviceIsOpenNothingPlays) {
    SdlAudio out;
    out.play(request(write_wave({1, 8000, 8}, filled(8000, 0x70))));
    out.stop();
    // The opening goes on after the stop; the device must then come up with an empty queue.
    ASSERT_TRUE(eventually([&] { return out.is_open(); }));
    EXPECT_EQ(out.queued_bytes(), 0u);
}

TEST_F(SdlAudioDummy, NoAudioThreadRunsOnceTheSoundHasPlayed) {
    SdlAudio out;
    const Bytes tenth = write_wave({1, 8000, 8}, filled(800, 0x70));
    // Long enough that a busy machine still sees the device open before the sound ends.
    const Bytes second = write_wave({1, 8000, 8}, filled(8000, 0x70));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        out.play(request(second));
        ASSERT_TRUE(eventually([&] { return out.is_open(); }));
        // SDL's thread names itself once it runs, which may be a moment after the device opened.
        EXPECT_TRUE(eventually([] { return audio_threads() > 0; })) << "no audio thread plays";
        ASSERT_TRUE(eventually([&] { return !out.is_open(); })) << "still open after the sound";
        EXPECT_TRUE(eventually([] { return audio_threads() == 0; }));
    }
    // Without SND_ASYNC the call returns when the sound has been played.
    out.play({tenth.data(), tenth.size(), SND_NODEFAULT | SND_MEMORY, *parse_wave(tenth)});
    EXPECT_TRUE(out.is_open());
    EXPECT_EQ(out.queued_bytes(), 0u);
    // Shut down, the output stays silent; it is done once the device is closed.
    EXPECT_TRUE(eventually([&] { return out.shut_down(); }));
    out.play(request(tenth));
    EXPECT_FALSE(out.is_open());
    EXPECT_EQ(audio_threads(), 0);
}

TEST_F(SdlAudioDummy, PlaysThroughPlayMemory) {
    SdlAudio out;
    backend::install_sdl_audio(out);
    const Bytes image = write_wave({1, 8000, 8}, filled(8000, 0x70));
    EXPECT_TRUE(play_memory(image.data(), image.size(), SND_ASYNC | SND_NODEFAULT | SND_MEMORY));
    EXPECT_TRUE(eventually([&] { return out.queued_bytes() > 0; }));
    stop();
    EXPECT_EQ(out.queued_bytes(), 0u);
    // out is a local object, so it is taken out of the global slot before it is destroyed.
    host::set_audio_output(nullptr);
}

TEST_F(SdlAudioDummy, AnImageAtARateNoOutputPlaysIsSilent) {
    SdlAudio out;
    backend::install_sdl_audio(out);
    // At 5 Hz these 64000 frames would last 12800 seconds, over 600 million frames at 48 kHz.
    // parse_wave takes no rate below 1000 Hz, so nothing is converted.
    const Bytes five_hertz = write_wave({1, 5, 8}, filled(64000, 0x70));
    EXPECT_FALSE(play_memory(five_hertz.data(), five_hertz.size(), SND_ASYNC | SND_MEMORY));
    EXPECT_EQ(out.queued_bytes(), 0u);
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
        // Kept in a variable because the samples in wave point into it.
        const Bytes image = write_wave(f, filled(64000));
        const Wave wave = *parse_wave(image);
        // The factor 4 is the device frame, two channels of two bytes. 64000 frames at 1000 Hz
        // become 3072000 frames or 12288000 bytes. Half of that is the lower bound, so a resampler
        // may hold back some frames at the edges.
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

TEST(SdlAudioWithoutDevice, AlsasComplaintsStayOffTheConsole) {
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::setenv("AUDIODEV", "no-such-device", 1);
    // A writable array, since mkstemp replaces the X's with the name it chose.
    char name[] = "/tmp/dnk-stderr-XXXXXX";
    const int file = ::mkstemp(name);
    ASSERT_GE(file, 0);
    // Text already buffered goes to the real console and is not taken for a complaint.
    std::fflush(stderr);
    // The descriptor itself is redirected, which also catches libraries that write to it without
    // this program's stream.
    const int console = ::dup(2);
    ::dup2(file, 2);
    {
        // The inner scope destroys the output while stderr is still redirected, so messages from
        // closing are caught as well.
        SdlAudio out;
        out.play(request(write_wave({1, 8000, 8}, filled(800))));
        // Done once the search for the device has failed.
        for (int i = 0; i < 400 && !out.shut_down(); ++i) SDL_Delay(5);
    }
    // Flushed before the console comes back, so that buffered text still ends up in the file.
    std::fflush(stderr);
    ::dup2(console, 2);
    ::close(console);
    std::string said(4096, '\0');
    // pread starts at offset 0 because writing has moved the shared file position to the end. A
    // failed read returns -1, which max turns into an empty string instead of a huge size.
    said.resize(
        static_cast<std::size_t>(std::max<ssize_t>(0, ::pread(file, said.data(), said.size(), 0))));
    ::close(file);
    ::unlink(name);
    EXPECT_EQ(said, "");
    ::unsetenv("AUDIODEV");
    ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace platform::sound::test
