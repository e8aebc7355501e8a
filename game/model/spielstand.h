#pragma once
// The game's model: the settings in effect, the state of the board and the peg carried over it,
// in one plain value that its owner hands to the routines working on it.

#include "game/model/einstellungen.h"
#include "game/model/feld.h"

#include <cstdint>

namespace dnk {

using Farbindex = std::uint8_t; // 1 to 12; 0 is an empty cell

// The peg carried at the mouse pointer: its colour, and where in the current row it was lifted
// from. AktFarbe counts only while FarbeAmZeiger is set, VonSpalte only while VomBrett is.
struct GetragenerStift {
    bool FarbeAmZeiger = false;
    Farbindex AktFarbe = 0;
    bool VomBrett = false;
    std::uint8_t VonSpalte = 0;
    friend bool operator==(const GetragenerStift&, const GetragenerStift&) = default;
};

struct Spielstand {
    // The settings in effect; nothing is read before they are loaded.
    dnk::Einstellungen Einstellungen;

    // State of the game.
    bool SpielLaeuft = false;
    std::uint8_t AktReihe = 0; // 0..30
    Feld<Farbindex, MaxSpaltenFeld> Geheimcode{};
    Feld2<Farbindex, MaxReihenFeld, MaxSpaltenFeld> Tipps{};
    Feld2<std::uint8_t, MaxReihenFeld, MaxSpaltenFeld> Wertung{}; // 0 none, 1 white, 2 black
    std::int32_t Punkte = 0;

    // The peg carried at the mouse pointer.
    GetragenerStift Getragen;

    // The state of the pseudo-random generator.
    std::uint32_t Zufallswert = 0;

    friend bool operator==(const Spielstand&, const Spielstand&) = default;
};

// Sets up a new game with the settings in effect and computes its score; the carried peg is
// untouched.
void SpielBeginnen(Spielstand& s);

} // namespace dnk
