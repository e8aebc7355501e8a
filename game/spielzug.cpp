// The main window's play: the palette, the board, the commit of a row and the end of a game.

#include "game/Dnkmain.h"
#include "game/board/geometrie.h"
#include "game/board/neuzeichnen.h"
#include "game/board/zeichnen.h"
#include "game/highscores/highscore_eintragen.h"
#include "game/model/geheimcode.h"
#include "game/model/punkte.h"

namespace dnk {

namespace ui = platform::ui;

namespace {

// The image's corner for a peg centred on the pointer.
std::int16_t Ecke(const Spielstand& s, int v) {
    // The product is formed before the halving: with Fenster 3 it is 15 / 2 = 7, so a pointer at
    // 100 puts the corner at 93.
    return static_cast<std::int16_t>(v - 5 * s.Fenster / 2);
}

// Columns count from 1 and colour 0 marks an empty cell, so a single 0 up to Spalten means the row
// is not full.
bool ReiheVoll(const Spielstand& s, int r) {
    for (int p = 1; p <= s.Spalten; ++p)
        if (s.Tipps[r][p] == 0) return false;
    return true;
}

} // namespace

void TMainWindow::Aufnehmen(ui::Window& panel, const ui::MouseEvent& e, std::uint8_t farbe) {
    const Spielstand& s = Partie.Stand;
    Partie.Zeigerstift.StiftAufnehmen(panel, Ecke(s, e.x), Ecke(s, e.y), farbe);
}

void TMainWindow::FarbeNeuBestimmen(int k) {
    StiftWeglegen();
    Feld<Farbwert, AnzahlFarben>& tabelle = Partie.Stand.Farbtabelle;
    if (Partie.Hauptfenster.Farbdialog) {
        // A cancelled dialog returns no value and leaves the entry as it was; the refresh below
        // runs either way.
        if (const auto neu = Partie.Hauptfenster.Farbdialog(tabelle[k])) tabelle[k] = *neu;
    }
    Auffrischen(Partie);
}

void TMainWindow::Auswahl_click(ui::Window&, const ui::MouseEvent& e) {
    const Spielstand& s = Partie.Stand;
    const int k = PalettenfarbeBei(s, e.x, e.y);
    if (k < 1 || k > s.Farben) return;
    // During a game the first click on a colour takes it and a second click on the same one
    // redefines it. With no game running there is nothing to place, so one click is enough to
    // redefine.
    if (!s.SpielLaeuft || (s.FarbeAmZeiger && s.AktFarbe == k)) {
        FarbeNeuBestimmen(k);
        return;
    }
    StiftWeglegen();
    Aufnehmen(Auswahl, e, static_cast<std::uint8_t>(k));
}

// Any click on a cell puts the carried peg down or gives it up.
void TMainWindow::AmZeigerKlicken(int r, int p, const ui::MouseEvent& e) {
    Spielstand& s = Partie.Stand;
    const int A = s.AktReihe;
    // Colour and origin are copied before StiftAblegen, so the branches below do not depend on
    // what it leaves in them. VonSpalte is still read afterwards and has to survive that call.
    const std::uint8_t farbe = s.AktFarbe;
    const bool vomBrett = s.VomBrett;
    Partie.Zeigerstift.StiftAblegen();
    if (r == A && vomBrett) {
        // The two cells trade contents: colour 4 lifted from column 2 and put on a 7 in column 3
        // leaves 7 in column 2 and 4 in column 3. An empty target hands back its 0, which makes
        // this a plain move.
        s.Tipps[A][s.VonSpalte] = s.Tipps[A][p];
        s.Tipps[A][p] = farbe;
        ZelleZeichnen(Partie, A, s.VonSpalte);
        ZelleZeichnen(Partie, A, p);
    } else if (r == A) {
        s.Tipps[A][p] = farbe;
        ZelleZeichnen(Partie, A, p);
    } else if (s.Tipps[r][p] != 0) {
        Aufnehmen(Brett, e, s.Tipps[r][p]);
    }
}

void TMainWindow::Brett_Klick(ui::Window&, const ui::MouseEvent& e) {
    Spielstand& s = Partie.Stand;
    if (!s.SpielLaeuft) return;
    const int r = ReiheBei(s, e.y);
    if (r == 0) return;
    const int p = SpalteBei(s, e.x);
    if (p == 0) return;
    if (s.FarbeAmZeiger) {
        AmZeigerKlicken(r, p, e);
        return;
    }
    const int A = s.AktReihe;
    if (s.Tipps[r][p] == 0) return;
    if (r == A) {
        // Lift the peg out of the current row: its cell shows empty before the screen under
        // the pointer is saved.
        s.VomBrett = true;
        s.VonSpalte = static_cast<std::uint8_t>(p);
        const std::uint8_t farbe = s.Tipps[A][p];
        s.Tipps[A][p] = 0;
        ZelleZeichnen(Partie, A, p);
        Aufnehmen(Brett, e, farbe);
    } else {
        Aufnehmen(Brett, e, s.Tipps[r][p]);
    }
}

void TMainWindow::Go_Klick() {
    Spielstand& s = Partie.Stand;
    if (!s.SpielLaeuft) return;
    const int A = s.AktReihe;
    if (!ReiheVoll(s, A)) return;
    ReiheAuswerten(s);
    if (s.SoundAn && ReiheOhneMarke(s)) Sounds.SoundSpielen(3);
    const bool gewonnen = ReiheGewonnen(s);
    platform::gfx::Canvas& marken = Auswertung_PB.canvas();
    for (int k = 1; k <= s.Spalten; ++k)
        MarkeZeichnen(marken, s, MarkeX(s, k), MarkeY(s, A), s.Wertung[A][k]);
    // Rows count down, so 0 means that none is left. A win keeps the index: won in row 1, it stays
    // at 1 and the next line does not take the game for lost.
    if (!gewonnen) --s.AktReihe;
    if (s.AktReihe == 0) s.Punkte = 0;
    PunkteBerechnen(s);
    if (s.AktReihe == 0 || gewonnen) SpielEnde(gewonnen);
}

void TMainWindow::SpielEnde(bool Gewonnen) {
    Spielstand& s = Partie.Stand;
    s.SpielLaeuft = false;
    StiftWeglegen();
    CodeAufdecken(Loesung_PB.canvas(), s);
    if (Gewonnen && s.SoundAn) {
        Sounds.SoundSpielen(2);
        Sounds.SoundAbwarten();
    }
    // The comparison is strict, so a score equal to that of the last entry does not get in.
    if (Gewonnen && s.Punkte > Highscoreliste[AnzahlHighscores].Score)
        HighscoreEintragen(Highscoreliste, Sounds, s);
}

void TMainWindow::NeuesSpiel1Click() {
    SpielBeginnen(Partie.Stand);
    Auffrischen(Partie);
}

void TMainWindow::Spielabbrechen1Click() {
    if (Partie.Stand.SpielLaeuft) SpielEnde(false);
}

} // namespace dnk
