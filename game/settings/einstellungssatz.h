#pragma once
// The 63-byte record of DENKOMAX.CFG: identifier 05 "DCFG" 07, colours, rows, positions, step,
// twelve colour values, sound switch, and the screen size it was saved at. Little-endian.

#include "game/model/spielstand.h"

#include <array>
#include <cstdint>

namespace dnk {

inline constexpr std::size_t EinstellungsSatzGroesse = 63;
using EinstellungsBytes = std::array<std::uint8_t, EinstellungsSatzGroesse>;

struct EinstellungsSatz {
    std::array<std::uint8_t, 6> Kennung{};
    std::uint8_t Farben = 0, Reihen = 0, Spalten = 0, Fenster = 0;
    std::array<Farbwert, AnzahlFarben> Farbtabelle{};
    std::uint8_t SoundAn = 0;
    std::int16_t BildschirmBreite = 0, BildschirmHoehe = 0;
};

inline constexpr std::array<std::uint8_t, 6> EinstellungsKennung = {5, 'D', 'C', 'F', 'G', 7};

EinstellungsBytes SatzKodieren(const EinstellungsSatz& satz);
EinstellungsSatz SatzDekodieren(const EinstellungsBytes& bytes);

bool FarbenVerschieden(const Spielstand& s);
// The record of the settings in effect as saving writes it: a step below 3 as 3, the default
// palette in place of one with duplicate colours.
EinstellungsSatz SatzAusEinstellungen(const Spielstand& s, std::int16_t breite, std::int16_t hoehe);

} // namespace dnk
