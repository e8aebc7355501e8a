/*
 * Spoils SOUNDS.DAT or SOUNDS.IDX in the fixture's own directory, loads the bank and checks which
 * images it then holds or which DOS error came out. The index is a table of 8-byte records, a
 * start and then a length, both 32-bit little-endian, with record k at byte 8 * (k - 1). A test
 * usually takes the generated index, changes it, writes it back and only then loads, since a bank
 * once loaded does not read the files again.
 */
#include "platform/sound/sound.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"
#include "tests/game/sound/sound_fixture.h"

#include <functional>

namespace dnk::test {
namespace {

using platform::sys::DosError;
namespace dos = platform::sys::dos;

// Listing the directory takes a descriptor of its own, which is counted too, so only the
// difference between two counts means anything.
int OffeneDateien() {
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator{}));
}

// Writes the low byte first: 65536 becomes 00 00 01 00, and -1 becomes four bytes of FF. The bytes
// at to at + 3 must already exist in b.
void Le32Setzen(std::vector<std::byte>& b, std::size_t at, std::int32_t wert) {
    const auto v = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::byte((v >> (8 * i)) & 0xFF);
}

// The DOS error code that SoundsLaden throws, or 0.
int LadeFehler(Soundbank& bank) {
    // Only a DosError becomes a number; an exception of another type passes through and fails the
    // test.
    try {
        bank.SoundsLaden();
    } catch (const DosError& e) {
        return e.code();
    }
    return 0;
}

// All five images must be empty, so a fault in record 5 may not leave the four sounds before it
// behind.
void ErwarteNichtGeladen(const Soundbank& bank) {
    EXPECT_FALSE(bank.SoundsGeladen);
    for (int k = 1; k <= AnzahlSounds; ++k)
        EXPECT_TRUE(bank.SoundDaten[k].empty()) << "sound " << k;
}

using SoundBank = SoundTest;

TEST_F(SoundBank, LaedtDieFuenfBilderAusDerBank) {
    bank.SoundsLaden();
    EXPECT_TRUE(bank.SoundsGeladen);
    const auto daten = GenerierteDaten();
    std::size_t start = 0; // the generator writes the images one after another
    for (int k = 1; k <= AnzahlSounds; ++k) {
        const auto& bild = bank.SoundDaten[k];
        ASSERT_GT(bild.size(), 44u) << k;
        EXPECT_TRUE(std::equal(bild.begin(), bild.end(), daten.begin() + std::ptrdiff_t(start)));
        start += bild.size();
    }
    EXPECT_EQ(start, daten.size());
}

TEST_F(SoundBank, EinZweitesLadenLiestNichts) {
    bank.SoundsLaden();
    const auto vorher = bank.SoundDaten[2];
    // With both files gone, a second read would end in FileNotFound, so code 0 shows that nothing
    // was opened.
    std::filesystem::remove(dat());
    std::filesystem::remove(idx());
    EXPECT_EQ(LadeFehler(bank), 0);
    EXPECT_TRUE(bank.SoundsGeladen);
    EXPECT_EQ(bank.SoundDaten[2], vorher);
}

TEST_F(SoundBank, IndexSaetzeHinterDemFuenftenZaehlenNicht) {
    auto index = GenerierterIndex();
    // The 40 real bytes stay and 160 bytes of FF follow. Read as a record they give start and
    // length -1, which is refused within the first five.
    index.resize(200, std::byte{0xFF}); // records 6 to 12 and bytes beyond the table
    DateiSchreiben(idx(), index);
    EXPECT_EQ(LadeFehler(bank), 0);
    EXPECT_TRUE(bank.SoundsGeladen);
}

TEST_F(SoundBank, EineLaengeNullLaesstDenSoundStumm) {
    auto index = GenerierterIndex();
    // Byte 28 is the length in record 4. Its start stays, and record 5 has a start of its own, so
    // sound 5 still loads.
    Le32Setzen(index, 8 * 3 + 4, 0);
    DateiSchreiben(idx(), index);
    bank.SoundsLaden();
    EXPECT_TRUE(bank.SoundsGeladen);
    EXPECT_TRUE(bank.SoundDaten[4].empty());
    bank.SoundSpielen(Sound::NeuerHighscore);
    EXPECT_TRUE(audio->events().empty());
    EXPECT_FALSE(bank.SoundDaten[5].empty());
}

struct Schaden {
    const char* name;
    std::function<void(SoundTest&)> anrichten;
    int code;
};

TEST_F(SoundBank, FehlendeGeschuetzteUndBeschaedigteDateienSindEinDateifehler) {
    // Each case starts from the generated index, so exactly one value is wrong. The inner lambda
    // copies at and wert because it runs after index_mit has returned.
    auto index_mit = [](std::size_t at, std::int32_t wert) {
        return [at, wert](SoundTest& t) {
            auto index = GenerierterIndex();
            Le32Setzen(index, at, wert);
            DateiSchreiben(t.idx(), index);
        };
    };
    const std::size_t groesse = GenerierteDaten().size();
    const Schaden faelle[] = {
        {"SOUNDS.DAT missing", [](SoundTest& t) { std::filesystem::remove(t.dat()); },
         dos::FileNotFound},
        {"SOUNDS.IDX missing", [](SoundTest& t) { std::filesystem::remove(t.idx()); },
         dos::FileNotFound},
        {"SOUNDS.DAT read-only",
         [](SoundTest& t) { platform::sys::set_read_only(platform::sys::to_dos(t.dat()), true); },
         dos::AccessDenied},
        {"SOUNDS.IDX read-only",
         [](SoundTest& t) { platform::sys::set_read_only(platform::sys::to_dos(t.idx()), true); },
         dos::AccessDenied},
        {"index of 39 bytes",
         [](SoundTest& t) {
             auto index = GenerierterIndex();
             // One byte short of the five records of 8 bytes.
             index.resize(39);
             DateiSchreiben(t.idx(), index);
         },
         dos::DiskReadError},
        {"empty index", [](SoundTest& t) { DateiSchreiben(t.idx(), {}); }, dos::DiskReadError},
        {"length below 0", index_mit(8 * 2 + 4, -1), dos::DiskReadError},
        {"length above 65535", index_mit(8 * 4 + 4, 65536), dos::DiskReadError},
        {"start below 0", index_mit(8 * 1, -5), dos::DiskReadError},
        {"start beyond the data", index_mit(8 * 4, std::int32_t(groesse + 10)), dos::DiskReadError},
        {"last sound running past the end", index_mit(8 * 4, std::int32_t(groesse - 100)),
         dos::DiskReadError},
    };
    for (const Schaden& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case gets a new data directory, so no damage adds to that of the case before. The
        // bank stays the same object throughout, so a failed load must leave it ready for another
        // try.
        TearDown();
        SetUp();
        f.anrichten(*this);
        // Counted after the damage is done, so that only files opened by the load can make a
        // difference.
        const int offen = OffeneDateien();
        EXPECT_EQ(LadeFehler(bank), f.code);
        EXPECT_EQ(OffeneDateien(), offen); // nothing left open
        ErwarteNichtGeladen(bank);
        bank.SoundSpielen(Sound::Start);
        EXPECT_TRUE(audio->events().empty());
    }
}

TEST_F(SoundBank, NachEinemFehlerBeginntDasLadenVonVorn) {
    DateiSchreiben(idx(), {});
    EXPECT_EQ(LadeFehler(bank), dos::DiskReadError);
    DateiSchreiben(idx(), GenerierterIndex());
    // Had the failed load marked the bank as loaded, this call would return at once and leave
    // record 5 empty.
    EXPECT_EQ(LadeFehler(bank), 0);
    EXPECT_TRUE(bank.SoundsGeladen);
    EXPECT_FALSE(bank.SoundDaten[5].empty());
}

TEST_F(SoundBank, DieFehlermeldungIstDerDeutscheText) {
    std::filesystem::remove(dat());
    try {
        bank.SoundsLaden();
        FAIL() << "no error";
    } catch (const DosError& e) {
        EXPECT_STREQ(e.what(), "Datei nicht gefunden");
    }
}

} // namespace
} // namespace dnk::test
