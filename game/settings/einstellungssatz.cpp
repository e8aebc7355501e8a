/*
 * Converts settings to and from the fixed bytes of the file and decides which records are
 * accepted. Saving goes through SatzAusEinstellungen, which adjusts the values, and then
 * SatzKodieren; loading goes through SatzDekodieren, which checks nothing, and then SatzAnnehmen.
 * Encoder and decoder share the same offsets and must change together.
 */
#include "game/settings/einstellungssatz.h"

#include "game/files/kleinendian.h"
#include "platform/gfx/color.h"

#include <algorithm>

namespace dnk {

namespace {

// Twelve colours of 4 bytes from 10 end at 58, the sound byte takes 58, and two 16-bit sizes at 59
// and 61 fill the record to 63.
constexpr std::size_t FarbenStelle = 10, SoundStelle = 58, BildschirmStelle = 59;

// Colours count from 1: colour 1 starts at byte 10, colour 12 at 10 + 4 * 11 = 54.
std::uint8_t* FarbeBei(EinstellungsBytes& b, int i) {
    return &b[FarbenStelle + 4 * static_cast<std::size_t>(i - 1)];
}

const std::uint8_t* FarbeBei(const EinstellungsBytes& b, int i) {
    return &b[FarbenStelle + 4 * static_cast<std::size_t>(i - 1)];
}

bool Brauchbar(const Einstellungen& e) {
    for (int i = 1; i <= AnzahlFarben; ++i)
        if (!platform::gfx::is_valid_color(e.Farbtabelle[i])) return false;
    return FarbenBereich.enthaelt(e.Farben) && ReihenBereich.enthaelt(e.Reihen) &&
           SpaltenBereich.enthaelt(e.Spalten) && FensterBereich.enthaelt(e.Fenster);
}

} // namespace

EinstellungsBytes SatzKodieren(const EinstellungsSatz& satz) {
    const Einstellungen& e = satz.Werte;
    EinstellungsBytes b{};
    std::copy(satz.Kennung.begin(), satz.Kennung.end(), b.begin());
    b[6] = e.Farben;
    b[7] = e.Reihen;
    b[8] = e.Spalten;
    b[9] = e.Fenster;
    for (int i = 1; i <= AnzahlFarben; ++i) Schreibe32(FarbeBei(b, i), e.Farbtabelle[i]);
    b[SoundStelle] = e.SoundAn ? 1 : 0;
    Schreibe16(&b[BildschirmStelle], satz.BildschirmBreite);
    Schreibe16(&b[BildschirmStelle + 2], satz.BildschirmHoehe);
    return b;
}

EinstellungsSatz SatzDekodieren(const EinstellungsBytes& b) {
    EinstellungsSatz satz;
    std::copy(b.begin(), b.begin() + satz.Kennung.size(), satz.Kennung.begin());
    Einstellungen& e = satz.Werte;
    e.Farben = b[6];
    e.Reihen = b[7];
    e.Spalten = b[8];
    e.Fenster = b[9];
    for (int i = 1; i <= AnzahlFarben; ++i) e.Farbtabelle[i] = Lies32(FarbeBei(b, i));
    e.SoundAn = b[SoundStelle] != 0;
    satz.BildschirmBreite = Lies16(&b[BildschirmStelle]);
    satz.BildschirmHoehe = Lies16(&b[BildschirmStelle + 2]);
    return satz;
}

// The size must match exactly, and a single bad value rejects the whole record; nothing is
// repaired or taken in part.
std::optional<Einstellungen> SatzAnnehmen(const EinstellungsSatz& satz, std::int16_t breite,
                                          std::int16_t hoehe) {
    if (satz.Kennung != EinstellungsKennung || satz.BildschirmBreite != breite ||
        satz.BildschirmHoehe != hoehe || !Brauchbar(satz.Werte))
        return std::nullopt;
    return satz.Werte;
}

// Compares each pair once, as j starts above i.
bool FarbenVerschieden(const Einstellungen& e) {
    for (int i = 1; i <= AnzahlFarben; ++i)
        for (int j = i + 1; j <= AnzahlFarben; ++j)
            if (e.Farbtabelle[i] == e.Farbtabelle[j]) return false;
    return true;
}

EinstellungsSatz SatzAusEinstellungen(const Einstellungen& e, std::int16_t breite,
                                      std::int16_t hoehe) {
    EinstellungsSatz satz{EinstellungsKennung, e, breite, hoehe};
    // Only the record's copy is adjusted, a step of 2 becoming 3 while 5 stays; `e` is untouched.
    satz.Werte.Fenster = std::max<std::uint8_t>(e.Fenster, 3);
    // One duplicate replaces all twelve colours, not just the repeated one.
    if (!FarbenVerschieden(e)) satz.Werte.Farbtabelle = Standardeinstellungen.Farbtabelle;
    return satz;
}

} // namespace dnk
