#include "game/model/tasten.h"

#include <algorithm>

namespace dnk {

namespace {

Zug Ergebnis(Zugart art, Zelle zelle = {}) {
    return {art, {zelle, Zelle{}}, 0};
}

// Whether the keys may change the cell: a game runs and the cursor is on its current row.
bool Aenderbar(const Spielstand& s, const Cursor& c) {
    return s.SpielLaeuft && c.Ort.Reihe == s.AktReihe;
}

Zug FarbeSetzen(Spielstand& s, const Cursor& c, int farbe) {
    StiftAblegen(s.Getragen);
    s.Tipps[c.Ort.Reihe][c.Ort.Spalte] = static_cast<Farbindex>(farbe);
    return Ergebnis(Zugart::Gesetzt, c.Ort);
}

Zug Leeren(Spielstand& s, const Cursor& c) {
    if (!Aenderbar(s, c)) return {};
    Farbindex& zelle = s.Tipps[c.Ort.Reihe][c.Ort.Spalte];
    if (zelle == 0) return {};
    zelle = 0;
    return Ergebnis(Zugart::Geleert, c.Ort);
}

Zug ZifferSetzen(Spielstand& s, Cursor& c, int ziffer) {
    if (!Aenderbar(s, c) || ziffer > s.Einstellungen.Farben) return {};
    if (ziffer == 0) return Leeren(s, c);
    const Zug zug = FarbeSetzen(s, c, ziffer);
    c.Ort.Spalte = std::min(c.Ort.Spalte + 1, static_cast<int>(s.Einstellungen.Spalten));
    return zug;
}

// An empty cell steps to the first or the last colour; the steps wrap around the palette.
Zug Stufen(Spielstand& s, const Cursor& c, int schritt) {
    if (!Aenderbar(s, c)) return {};
    const int n = s.Einstellungen.Farben;
    const int jetzt = s.Tipps[c.Ort.Reihe][c.Ort.Spalte];
    const int neu = jetzt == 0 ? (schritt > 0 ? 1 : n) : (jetzt - 1 + schritt + n) % n + 1;
    return FarbeSetzen(s, c, neu);
}

void Bewegen(const Spielstand& s, Cursor& c, int reihen, int spalten) {
    c.Ort.Reihe = std::clamp(c.Ort.Reihe + reihen, 1, static_cast<int>(s.Einstellungen.Reihen));
    c.Ort.Spalte = std::clamp(c.Ort.Spalte + spalten, 1, static_cast<int>(s.Einstellungen.Spalten));
}

// The colour of the cell, or colour 1 for an empty one; a carried peg is given up, as before
// the palette's dialog.
Zug FarbeBestimmenFuer(Spielstand& s, const Cursor& c) {
    StiftAblegen(s.Getragen);
    const Farbindex farbe = s.Tipps[c.Ort.Reihe][c.Ort.Spalte];
    return {Zugart::FarbeBestimmen, {}, farbe == 0 ? 1 : farbe};
}

} // namespace

Zug TasteDruecken(Spielstand& s, Cursor& c, Taste t) {
    if (!c.Sichtbar) {
        c.Sichtbar = true;
        CursorZurReihe(c, s);
    }
    switch (t.Art) {
    case Tastenart::Ziffer:
        return ZifferSetzen(s, c, t.Ziffer);
    case Tastenart::Links:
        Bewegen(s, c, 0, -1);
        return {};
    case Tastenart::Rechts:
        Bewegen(s, c, 0, 1);
        return {};
    case Tastenart::Hoch:
        Bewegen(s, c, -1, 0);
        return {};
    case Tastenart::Runter:
        Bewegen(s, c, 1, 0);
        return {};
    case Tastenart::Leertaste:
        return Klicken(s, c.Ort);
    case Tastenart::Entfernen:
        return Leeren(s, c);
    case Tastenart::Plus:
        return Stufen(s, c, 1);
    case Tastenart::Minus:
        return Stufen(s, c, -1);
    case Tastenart::Farbdialog:
        return FarbeBestimmenFuer(s, c);
    }
    return {};
}

void CursorZurReihe(Cursor& c, const Spielstand& s) {
    c.Ort = {std::max(1, static_cast<int>(s.AktReihe)), 1};
}

} // namespace dnk
