#include "game/model/ansage.h"

#include "game/model/punkte.h"

namespace dnk {

namespace {

// The names of the built-in palette's colours; a colour the player redefined has none.
const char* Farbname(Farbwert wert) {
    constexpr const char* namen[AnzahlFarben] = {
        "rot",       "blau",   "grün",    "gelb", "magenta", "türkis",
        "dunkelrot", "orange", "hellrot", "lila", "weiß",    "oliv",
    };
    for (int i = 0; i < AnzahlFarben; ++i)
        if (Standardfarben[i] == wert) return namen[i];
    return nullptr;
}

std::string Marken(const Spielstand& s, int r) {
    int schwarz = 0, weiss = 0;
    for (int k = 1; k <= s.Einstellungen.Spalten; ++k) {
        schwarz += s.Wertung[r][k] == 2;
        weiss += s.Wertung[r][k] == 1;
    }
    if (schwarz == 0 && weiss == 0) return "keine Marke";
    std::string text;
    if (schwarz > 0) text = std::to_string(schwarz) + " schwarz";
    if (schwarz > 0 && weiss > 0) text += ", ";
    if (weiss > 0) text += std::to_string(weiss) + " weiß";
    return text;
}

// Each peg by the number that types it, and by its colour's name where it has one.
std::string Code(const Spielstand& s) {
    std::string text = "Der Code war: ";
    for (int p = 1; p <= s.Einstellungen.Spalten; ++p) {
        const Farbindex f = s.Geheimcode[p];
        if (p > 1) text += ", ";
        text += std::to_string(f);
        if (const char* name = Farbname(s.Einstellungen.Farbtabelle[f]))
            text += std::string(" ") + name;
    }
    return text + ".";
}

} // namespace

std::string AbgabeAnsage(const Spielstand& s, const Abgabe& a) {
    std::string text = "Reihe " + std::to_string(s.Einstellungen.Reihen - a.Reihe + 1) + ": " +
                       Marken(s, a.Reihe) + ".";
    if (a.Ergebnis == Ausgang::Gewonnen)
        text += " Gewonnen mit " + PunkteText(s.Punkte) + (s.Punkte == 1 ? " Punkt." : " Punkten.");
    else if (a.Ergebnis == Ausgang::Verloren)
        text += " Verloren. " + Code(s);
    return text;
}

std::string AbbruchAnsage(const Spielstand& s) {
    return "Spiel abgebrochen. " + Code(s);
}

} // namespace dnk
