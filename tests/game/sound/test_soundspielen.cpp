#include "platform/sound/sound.h"
#include "tests/game/sound/sound_fixture.h"

#include <cstdint>

namespace dnk::test {
namespace {

using SoundSpiel = SoundTest;

TEST_F(SoundSpiel, SpieltDasBildAusDemSpeicherUndSetztDasEnde) {
    bank.SoundsLaden();
    clock.now = 5000;
    bank.SoundSpielen(3);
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
    for (std::uint8_t n = 1; n <= AnzahlSounds; ++n) bank.SoundSpielen(n);
    EXPECT_TRUE(audio->events().empty());
    EXPECT_EQ(bank.SoundEnde, 1234);
}

TEST_F(SoundSpiel, EinUnspielbaresBildSetztDasEndeTrotzdem) {
    bank.SoundsLaden();
    bank.SoundDaten[1][0] = std::byte{'X'};
    clock.now = 100;
    bank.SoundSpielen(1);
    EXPECT_EQ(bank.SoundEnde, 100 + 1190);
}

TEST_F(SoundSpiel, FreigebenLeertDieBankUndLaesstSieGeladen) {
    bank.SoundsLaden();
    bank.SoundStoppen();
    bank.SoundsFreigeben();
    EXPECT_TRUE(bank.SoundsGeladen);
    for (int k = 1; k <= AnzahlSounds; ++k) EXPECT_EQ(bank.SoundDaten[k].capacity(), 0u);
    audio->clear();
    bank.SoundSpielen(5);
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
        bank.SoundSpielen(2);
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
