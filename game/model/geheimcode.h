#pragma once
// The hidden code: the pseudo-random generator, the drawing of a code and the marks of a row.

#include "game/model/spielstand.h"

#include <cstdint>

namespace dnk {

// A time of day to the hundredth of a second, as the program read it from the system.
struct Tageszeit {
    int Stunde = 0, Minute = 0, Sekunde = 0, Hundertstel = 0;
};

// Seeds the generator from the time of day `t`: low half hour*256+minute, high half
// second*256+hundredth.
void Zufallsstart(Spielstand& s, Tageszeit t);
// 0..n-1, uniformly; n at least 1.
std::uint16_t Zufall(Spielstand& s, std::uint16_t n);
// Geheimcode[1..Spalten] := Zufall(Farben) + 1, position by position.
void CodeZiehen(Spielstand& s);
// Writes the marks of row AktReihe into Wertung[AktReihe]: first the 2s, then the 1s.
void ReiheAuswerten(Spielstand& s);

// Judgements of the committed row AktReihe.
bool ReiheGewonnen(const Spielstand& s);  // every slot 1..Spalten is 2
bool ReiheOhneMarke(const Spielstand& s); // every slot 1..Spalten is 0

} // namespace dnk
