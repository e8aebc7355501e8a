/*
 * Converts between the settings in memory, the record struct and its bytes in the file. Saving
 * goes through SatzAusEinstellungen and then SatzKodieren; loading starts with SatzDekodieren,
 * whose offsets must match the encoder's exactly.
 */
#include "game/settings/einstellungssatz.h"

#include "game/files/kleinendian.h"

namespace dnk {

// Each field goes to a fixed offset, so padding in the struct never reaches the file. The colours
// fill bytes 10 to 57: the last, i = 11, starts at 10 + 44 = 54.
EinstellungsBytes SatzKodieren(const EinstellungsSatz& satz) {
    EinstellungsBytes b{};
    for (std::size_t i = 0; i < 6; ++i) b[i] = satz.Kennung[i];
    b[6] = satz.Farben;
    b[7] = satz.Reihen;
    b[8] = satz.Spalten;
    b[9] = satz.Fenster;
    for (std::size_t i = 0; i < AnzahlFarben; ++i) Schreibe32(&b[10 + 4 * i], satz.Farbtabelle[i]);
    b[58] = satz.SoundAn;
    Schreibe16(&b[59], satz.BildschirmBreite);
    Schreibe16(&b[61], satz.BildschirmHoehe);
    return b;
}

// Checks neither identifier nor ranges; the caller must do so before using the values.
EinstellungsSatz SatzDekodieren(const EinstellungsBytes& b) {
    EinstellungsSatz satz;
    for (std::size_t i = 0; i < 6; ++i) satz.Kennung[i] = b[i];
    satz.Farben = b[6];
    satz.Reihen = b[7];
    satz.Spalten = b[8];
    satz.Fenster = b[9];
    for (std::size_t i = 0; i < AnzahlFarben; ++i) satz.Farbtabelle[i] = Lies32(&b[10 + 4 * i]);
    satz.SoundAn = b[58];
    satz.BildschirmBreite = Lies16(&b[59]);
    satz.BildschirmHoehe = Lies16(&b[61]);
    return satz;
}

// Compares all twelve entries, even when the game uses fewer colours. The table counts from 1.
bool FarbenVerschieden(const Spielstand& s) {
    for (int i = 1; i <= AnzahlFarben; ++i)
        for (int j = i + 1; j <= AnzahlFarben; ++j)
            if (s.Farbtabelle[i] == s.Farbtabelle[j]) return false;
    return true;
}

EinstellungsSatz SatzAusEinstellungen(const Spielstand& s, std::int16_t breite,
                                      std::int16_t hoehe) {
    EinstellungsSatz satz;
    satz.Kennung = EinstellungsKennung;
    satz.Farben = s.Farben;
    satz.Reihen = s.Reihen;
    satz.Spalten = s.Spalten;
    // A step of 1 is stored as 3, a step of 5 as 5.
    satz.Fenster = s.Fenster > 3 ? s.Fenster : 3;
    // Decided once for the whole table: a single duplicate replaces all twelve colours, never just
    // the repeated one. The index shifts because the settings' table counts from 1, the record's
    // and the default palette from 0.
    const bool eigene = FarbenVerschieden(s);
    for (int i = 1; i <= AnzahlFarben; ++i)
        satz.Farbtabelle[static_cast<std::size_t>(i - 1)] =
            eigene ? s.Farbtabelle[i] : Standardfarben[i - 1];
    satz.SoundAn = s.SoundAn ? 1 : 0;
    satz.BildschirmBreite = breite;
    satz.BildschirmHoehe = hoehe;
    return satz;
}

} // namespace dnk
