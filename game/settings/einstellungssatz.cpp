#include "game/settings/einstellungssatz.h"

namespace dnk {

namespace {

void Schreibe16(std::uint8_t* p, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<std::uint8_t>(u & 0xFF);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}

void Schreibe32(std::uint8_t* p, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}

std::int16_t Lies16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

std::int32_t Lies32(const std::uint8_t* p) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

} // namespace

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

bool FarbenVerschieden() {
    for (int i = 1; i <= AnzahlFarben; ++i)
        for (int j = i + 1; j <= AnzahlFarben; ++j)
            if (Farbtabelle[i] == Farbtabelle[j]) return false;
    return true;
}

EinstellungsSatz SatzAusEinstellungen(std::int16_t breite, std::int16_t hoehe) {
    EinstellungsSatz satz;
    satz.Kennung = EinstellungsKennung;
    satz.Farben = Farben;
    satz.Reihen = Reihen;
    satz.Spalten = Spalten;
    satz.Fenster = Fenster > 3 ? Fenster : 3;
    const bool eigene = FarbenVerschieden();
    for (int i = 1; i <= AnzahlFarben; ++i)
        satz.Farbtabelle[static_cast<std::size_t>(i - 1)] =
            eigene ? Farbtabelle[i] : Standardfarben[i - 1];
    satz.SoundAn = SoundAn ? 1 : 0;
    satz.BildschirmBreite = breite;
    satz.BildschirmHoehe = hoehe;
    return satz;
}

} // namespace dnk
