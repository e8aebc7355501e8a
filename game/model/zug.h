#pragma once
// The rules of the play on the game's value: a click on the board or the palette is a move
// that changes the state and says what changed, and the commit of the current row says how it
// ended. Whoever shows the game only draws, sounds and opens dialogs from what they return; a
// key that stands for a click makes the same move.

#include "game/model/spielstand.h"

#include <array>
#include <variant>

namespace dnk {

// A click on the board: the row and position of the cell hit, 0 for a click between cells.
struct Zelle {
    int Reihe = 0;
    int Spalte = 0;
    friend bool operator==(const Zelle&, const Zelle&) = default;
};

// A click on the palette: the colour index under the pointer, which may lie above Farben.
struct Palettenfarbe {
    int Farbe = 0;
};

using Klick = std::variant<Zelle, Palettenfarbe>;

enum class Zugart {
    Nichts,         // nothing changed
    Aufgenommen,    // a peg lifted out of the current row: its cell is empty, the peg carried
    Gesetzt,        // the carried colour put into a cell of the current row, over any peg there
    Getauscht,      // the lifted peg put into the current row, in exchange with that cell's peg
    Abgelegt,       // the carried peg given up; a lifted one is thereby removed from its row
    Kopiert,        // a copy of a peg of another row carried; one carried before is given up
    FarbeGenommen,  // a palette colour carried; one carried before is given up
    FarbeBestimmen, // the colour clicked is to be redefined; a carried peg is given up
    Geleert,        // a cell of the current row emptied by a key
};

struct Zug {
    Zugart Art = Zugart::Nichts;
    // The cells whose peg changed, in the order they are to be drawn again; Reihe 0 for none.
    std::array<Zelle, 2> Zellen{};
    // For FarbeBestimmen: the colour index to redefine.
    int Farbe = 0;
    friend bool operator==(const Zug&, const Zug&) = default;
};

// One click, with a game running or not. A peg carried is in s.Getragen before and after.
Zug Klicken(Spielstand& s, const Klick& k);

enum class Ausgang {
    KeinSpiel,     // no game runs: nothing happens
    NichtVoll,     // a cell of the current row is empty: nothing happens
    NaechsteReihe, // the row is marked and the one above it is the current row
    Gewonnen,      // the row equals the code: the game is over, AktReihe stays on it
    Verloren,      // the last row failed: the game is over, AktReihe and Punkte are 0
};

struct Abgabe {
    Ausgang Ergebnis = Ausgang::KeinSpiel;
    // The row committed, whose marks Wertung now holds; 0 when nothing was committed.
    int Reihe = 0;
    // The committed row got no mark at all.
    bool OhneMarke = false;
};

// "Ich hab's!": commits the current row once it is full. A peg carried stays carried unless
// the game ends.
Abgabe ReiheAbgeben(Spielstand& s);

// Ends the carrying: FarbeAmZeiger and VomBrett are cleared, AktFarbe and VonSpalte kept.
void StiftAblegen(GetragenerStift& g);

// The running game is over, won or not: no game runs and a carried peg is given up.
void SpielBeenden(Spielstand& s);

} // namespace dnk
