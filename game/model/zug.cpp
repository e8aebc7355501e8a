/*
 * Turns clicks and commits into changes of the Spielstand and reports each as a Zug or an Abgabe.
 * Klicken sends a click to the board or the palette; what it does there depends on whether a peg
 * is carried, which is kept in s.Getragen from one click to the next. ReiheAbgeben marks the
 * current row, moves AktReihe on unless the row won, and ends the game on a win or after the last
 * row.
 */
#include "game/model/zug.h"

#include "game/model/geheimcode.h"
#include "game/model/punkte.h"

namespace dnk {

namespace {

Zug Ergebnis(Zugart art, Zelle erste = {}, Zelle zweite = {}) {
    return {art, {erste, zweite}, 0};
}

// Leaves VomBrett alone, so it must be false already; otherwise a copied or palette colour would
// later be swapped as if lifted from the row.
void Tragen(GetragenerStift& g, Farbindex farbe) {
    g.FarbeAmZeiger = true;
    g.AktFarbe = farbe;
}

bool ReiheVoll(const Spielstand& s, int r) {
    for (int p = 1; p <= s.Einstellungen.Spalten; ++p)
        if (s.Tipps[r][p] == 0) return false;
    return true;
}

// Any click on a cell puts the carried peg down or gives it up; on a peg of another row it
// then takes a copy.
Zug AmZeigerKlicken(Spielstand& s, int r, int p) {
    GetragenerStift& g = s.Getragen;
    const int A = s.AktReihe;
    const Farbindex farbe = g.AktFarbe;
    const bool vomBrett = g.VomBrett;
    // Clears VomBrett, hence the copies taken above.
    StiftAblegen(g);
    if (r == A && vomBrett) {
        // The gap gets the target's peg first, then the target gets the carried one. An empty
        // target makes this a plain move, and with p equal to VonSpalte the second write puts the
        // peg back.
        s.Tipps[A][g.VonSpalte] = s.Tipps[A][p];
        s.Tipps[A][p] = farbe;
        return Ergebnis(Zugart::Getauscht, {A, g.VonSpalte}, {A, p});
    }
    if (r == A) {
        s.Tipps[A][p] = farbe;
        return Ergebnis(Zugart::Gesetzt, {A, p});
    }
    if (s.Tipps[r][p] == 0) return Ergebnis(Zugart::Abgelegt);
    Tragen(g, s.Tipps[r][p]);
    return Ergebnis(Zugart::Kopiert);
}

Zug Brettklick(Spielstand& s, Zelle z) {
    const int r = z.Reihe, p = z.Spalte;
    if (!s.SpielLaeuft || r < 1 || r > s.Einstellungen.Reihen || p < 1 ||
        p > s.Einstellungen.Spalten)
        return {};
    if (s.Getragen.FarbeAmZeiger) return AmZeigerKlicken(s, r, p);
    const Farbindex farbe = s.Tipps[r][p];
    if (farbe == 0) return {};
    if (r != s.AktReihe) {
        Tragen(s.Getragen, farbe);
        return Ergebnis(Zugart::Kopiert);
    }
    // The peg now exists only in Getragen, and its gap keeps the row from being committed
    // meanwhile.
    s.Getragen = {true, farbe, true, static_cast<std::uint8_t>(p)};
    s.Tipps[r][p] = 0;
    return Ergebnis(Zugart::Aufgenommen, {r, p});
}

// During a game one click on a colour takes it and a second one redefines it; outside a game
// every click redefines.
Zug Palettenklick(Spielstand& s, int k) {
    if (k < 1 || k > s.Einstellungen.Farben) return {};
    GetragenerStift& g = s.Getragen;
    // Worked out before StiftAblegen, which clears the FarbeAmZeiger it depends on.
    const bool bestimmen = !s.SpielLaeuft || (g.FarbeAmZeiger && g.AktFarbe == k);
    StiftAblegen(g);
    if (bestimmen) return {Zugart::FarbeBestimmen, {}, k};
    Tragen(g, static_cast<Farbindex>(k));
    return Ergebnis(Zugart::FarbeGenommen);
}

} // namespace

Zug Klicken(Spielstand& s, const Klick& k) {
    if (const Zelle* z = std::get_if<Zelle>(&k)) return Brettklick(s, *z);
    return Palettenklick(s, std::get<Palettenfarbe>(k).Farbe);
}

Abgabe ReiheAbgeben(Spielstand& s) {
    Abgabe a;
    if (!s.SpielLaeuft) return a;
    const int A = s.AktReihe;
    a.Ergebnis = Ausgang::NichtVoll;
    if (!ReiheVoll(s, A)) return a;
    // Marks and both judgements work on row AktReihe, so they come before it is decremented.
    ReiheAuswerten(s);
    a.Reihe = A;
    a.OhneMarke = ReiheOhneMarke(s);
    const bool gewonnen = ReiheGewonnen(s);
    if (!gewonnen) --s.AktReihe;
    // PunkteBerechnen leaves Punkte as it is for row 0, so a loss sets it here. Otherwise the
    // score becomes what the new current row would earn.
    if (s.AktReihe == 0) s.Punkte = 0;
    PunkteBerechnen(s);
    a.Ergebnis = gewonnen          ? Ausgang::Gewonnen
                 : s.AktReihe == 0 ? Ausgang::Verloren
                                   : Ausgang::NaechsteReihe;
    if (a.Ergebnis != Ausgang::NaechsteReihe) SpielBeenden(s);
    return a;
}

void StiftAblegen(GetragenerStift& g) {
    g.FarbeAmZeiger = false;
    g.VomBrett = false;
}

void SpielBeenden(Spielstand& s) {
    s.SpielLaeuft = false;
    StiftAblegen(s.Getragen);
}

} // namespace dnk
