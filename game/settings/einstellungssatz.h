#pragma once
// The 63-byte record of DENKOMAX.CFG: identifier 05 "DCFG" 07, colours, rows, positions, step,
// twelve colour values, sound switch, and the screen size it was saved at. Little-endian. The
// settings travel in it as one value: encoded and decoded here, and checked here before the
// game takes them.

#include "game/model/einstellungen.h"

#include <array>
#include <cstdint>
#include <optional>

namespace dnk {

inline constexpr std::size_t EinstellungsSatzGroesse = 63;
using EinstellungsBytes = std::array<std::uint8_t, EinstellungsSatzGroesse>;
inline constexpr std::array<std::uint8_t, 6> EinstellungsKennung = {5, 'D', 'C', 'F', 'G', 7};

struct EinstellungsSatz {
    std::array<std::uint8_t, 6> Kennung = EinstellungsKennung;
    Einstellungen Werte;
    std::int16_t BildschirmBreite = 0, BildschirmHoehe = 0;
};

// A sound byte of any value but 0 reads as on, and is written as 1.
EinstellungsBytes SatzKodieren(const EinstellungsSatz& satz);
EinstellungsSatz SatzDekodieren(const EinstellungsBytes& bytes);

// The settings a record brings in on a screen of `breite` x `hoehe` pixels: none when its
// identifier differs, when it was saved at another screen size, or when a value lies outside
// what the options dialog could have made (those would break the board's arrays and layout).
std::optional<Einstellungen> SatzAnnehmen(const EinstellungsSatz& satz, std::int16_t breite,
                                          std::int16_t hoehe);

bool FarbenVerschieden(const Einstellungen& e);
// The record of settings `e` as saving writes it at a screen of `breite` x `hoehe` pixels: a
// step below 3 as 3, the default palette in place of one with duplicate colours.
EinstellungsSatz SatzAusEinstellungen(const Einstellungen& e, std::int16_t breite,
                                      std::int16_t hoehe);

} // namespace dnk
