#include "platform/sound/sound.h"
#include "platform/sound/wave.h"
#include "tests/game/sound/sound_fixture.h"

#include <cstdint>

namespace dnk::test {
namespace {

using SoundSpiel = SoundTest;

TEST_F(SoundSpiel, SpieltDasBildAusDemSpeicherUndSetztDasEnde) {
    bank.SoundsLaden();
    clock.now = 5000;
    bank.SoundSpielen(Sound::OhneMarke);
    ASSERT_EQ(audio->events().size(), 1u);
    const auto& e = audio->events()[0];
    EXPECT_TRUE(e.is_play());
    EXPECT_EQ(e.image, bank.SoundDaten[3].data()); // straight from memory, no copy
    EXPECT_EQ(e.size, bank.SoundDaten[3].size());
    EXPECT_EQ(e.flags, 7u);
    EXPECT_EQ(bank.SoundEnde, 5000 + 2090);

    bank.SoundStoppen();
    ASSERT_EQ(audio->events().size(), 2u);
    EXPECT_FALSE(audio->events()[1].is_play());
}

TEST_F(SoundSpiel, OhneBankSpieltNichtsUndDasEndeBleibt) {
    bank.SoundEnde = 1234;
    for (const Sound n : AlleSounds) bank.SoundSpielen(n);
    EXPECT_TRUE(audio->events().empty());
    EXPECT_EQ(bank.SoundEnde, 1234);
}

TEST_F(SoundSpiel, EinUnspielbaresBildSetztDasEndeTrotzdem) {
    bank.SoundsLaden();
    bank.SoundDaten[1][0] = std::byte{'X'};
    clock.now = 100;
    bank.SoundSpielen(Sound::Start);
    EXPECT_EQ(bank.SoundEnde, 100 + 1190);
}

// A bank of images that no output can sensibly play: a RIFF size below the form type, a rate
// of 5 Hz, three channels, 24 bits. The game starts and nothing is heard.
TEST_F(SoundSpiel, BilderDieKeinGeraetSpielenKannBleibenStumm) {
    const auto wave = [](int channels, std::uint32_t rate, int bits, std::size_t n) {
        return platform::sound::write_wave({channels, static_cast<int>(rate), bits},
                                           std::vector<std::byte>(n, std::byte{0x80}));
    };
    const std::vector<std::vector<std::byte>> bilder = {
        {std::byte{'R'}, std::byte{'I'}, std::byte{'F'}, std::byte{'F'}, std::byte{0}, std::byte{0},
         std::byte{0}, std::byte{0}, std::byte{'W'}, std::byte{'A'}, std::byte{'V'},
         std::byte{'E'}},
        wave(1, 5, 8, 64000),
        wave(1, 1, 8, 64000),
        wave(3, 8000, 8, 600),
        wave(1, 8000, 24, 600),
    };
    std::vector<std::byte> daten, index;
    for (const auto& b : bilder) {
        for (std::uint32_t v :
             {static_cast<std::uint32_t>(daten.size()), static_cast<std::uint32_t>(b.size())})
            for (int i = 0; i < 4; ++i) index.push_back(std::byte((v >> (8 * i)) & 0xFF));
        daten.insert(daten.end(), b.begin(), b.end());
    }
    DateiSchreiben(dat(), daten);
    DateiSchreiben(idx(), index);
    bank.SoundsLaden();
    for (const Sound n : AlleSounds) bank.SoundSpielen(n);
    for (const auto& e : audio->events()) EXPECT_FALSE(e.is_play());
}

TEST_F(SoundSpiel, FreigebenLeertDieBankUndLaesstSieGeladen) {
    bank.SoundsLaden();
    bank.SoundStoppen();
    bank.SoundsFreigeben();
    EXPECT_TRUE(bank.SoundsGeladen);
    for (int k = 1; k <= AnzahlSounds; ++k) EXPECT_EQ(bank.SoundDaten[k].capacity(), 0u);
    audio->clear();
    bank.SoundSpielen(Sound::Highscoreliste);
    EXPECT_TRUE(audio->events().empty());
}

// The win: sound 2, then the wait for its 3800 ms by the tick counter alone.
TEST_F(SoundSpiel, DasWartenNachDemSiegDauert3800ms) {
    bank.SoundsLaden();
    const struct {
        std::uint32_t start, step;
    } faelle[] = {
        {1000, 1},
        {1000, 7},
        {0xFFFFFFFFu - 1000, 1}, // the counter wraps during the wait
        {0xFFFFFFFFu - 3799, 3},
        {0x7FFFFFFFu - 100, 1}, // SoundEnde crosses the sign of a 32-bit integer
        {0xFFFFFFFFu, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "start " << f.start << ", step " << f.step);
        clock.now = f.start;
        clock.step = f.step;
        bank.SoundSpielen(Sound::Gewonnen);
        const std::uint32_t ende = f.start + 3800;
        EXPECT_EQ(static_cast<std::uint32_t>(bank.SoundEnde), ende);
        bank.SoundAbwarten();
        // The last value read is the first one at or past the end.
        const std::uint32_t zuletzt = clock.now - f.step;
        const auto ueber = static_cast<std::int32_t>(zuletzt - ende);
        EXPECT_GE(ueber, 0);
        EXPECT_LT(ueber, static_cast<std::int32_t>(f.step));
    }
}

TEST_F(SoundSpiel, EinVergangenesEndeWartetNicht) {
    const struct {
        const char* name;
        std::int32_t ende;
        std::uint32_t jetzt;
    } faelle[] = {
        {"just now", 5000, 5000},
        {"a while ago", 5000, 9000},
        {"before the wrap", -10, 20},
        // An end that never was set, read half the counter's range later.
        {"never set", 0, 0x90000000u},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bank.SoundEnde = f.ende;
        clock.now = f.jetzt;
        clock.step = 1000;
        bank.SoundAbwarten();
        EXPECT_EQ(clock.now, f.jetzt + 1000) << "one read only";
    }
}

} // namespace
} // namespace dnk::test
