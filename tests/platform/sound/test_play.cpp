/*
 * Checks what play_memory and stop pass to the installed output, using a backend that records
 * events instead of making sound. A playable image arrives as one play event; a stop, a null sound
 * or an unplayable image arrives as one event that is not a play. The output is global, so the
 * fixture installs the recorder before each test and removes it afterwards.
 */
#include "platform/backend/headless/recording_audio.h"
#include "platform/sound/sound.h"
#include "platform/sound/wave.h"
#include "tests/platform/sound/wave_images.h"

#include <gtest/gtest.h>

namespace platform::sound::test {
namespace {

using backend::AudioEvent;
constexpr unsigned kGameFlags = SND_ASYNC | SND_NODEFAULT | SND_MEMORY;

class Play : public ::testing::Test {
  protected:
    void SetUp() override { audio = &backend::install_recording_audio(); }
    void TearDown() override { host::set_audio_output(nullptr); }

    backend::RecordingAudio* audio = nullptr;
    // One second of sound: 8000 one-byte frames at 8000 Hz.
    const Bytes image = write_wave({1, 8000, 8}, filled(8000));
};

TEST_F(Play, AGoodImageIsHandedToTheOutputAsItIs) {
    EXPECT_EQ(kGameFlags, 7u);
    EXPECT_TRUE(play_memory(image.data(), image.size(), kGameFlags));
    ASSERT_EQ(audio->events().size(), 1u);
    const AudioEvent& e = audio->events()[0];
    EXPECT_TRUE(e.is_play());
    // The address is compared, not the content: the output gets the caller's own buffer and no
    // copy.
    EXPECT_EQ(e.image, image.data());
    EXPECT_EQ(e.size, image.size());
    EXPECT_EQ(e.flags, kGameFlags);
    EXPECT_EQ(e.format, (WaveFormat{1, 8000, 8}));
    EXPECT_EQ(e.frames, 8000u);
}

TEST_F(Play, StopAndANullSoundBothEndWhatPlays) {
    stop();
    EXPECT_TRUE(play_memory(nullptr, 0, 0));
    ASSERT_EQ(audio->events().size(), 2u);
    EXPECT_FALSE(audio->events()[0].is_play());
    EXPECT_FALSE(audio->events()[1].is_play());
}

TEST_F(Play, AnUnplayableImageIsSilentButStillCutsOffTheSoundBefore) {
    Bytes broken = image;
    // The first byte of the RIFF tag is enough to make the image unreadable.
    broken[0] = std::byte{'X'};
    const struct {
        const char* name;
        // A reference, so each case plays the buffer declared above; both outlive the array.
        const Bytes& bytes;
        std::size_t size;
        unsigned flags;
    } cases[] = {
        {"not a RIFF image", broken, broken.size(), kGameFlags},
        {"cut short by the size given", image, image.size() - 1, kGameFlags},
        {"a sound by name", image, image.size(), SND_ASYNC | SND_NODEFAULT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the single event expected below belongs to this call.
        audio->clear();
        EXPECT_FALSE(play_memory(c.bytes.data(), c.size, c.flags));
        ASSERT_EQ(audio->events().size(), 1u);
        EXPECT_FALSE(audio->events()[0].is_play());
    }
}

TEST(PlayWithoutBackend, IsSilentAndFailsNothing) {
    host::set_audio_output(nullptr);
    const Bytes image = write_wave({1, 8000, 8}, filled(80));
    // A good image counts as played even when no output is there to receive it.
    EXPECT_TRUE(play_memory(image.data(), image.size(), kGameFlags));
    stop();
}

} // namespace
} // namespace platform::sound::test
