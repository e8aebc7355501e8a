// The main window's play: the clicks on the palette and the board and the commit of a row go to
// the rules, and what they return is drawn, sounded and asked here; then the end of a game.

#include "game/board/geometrie.h"
#include "game/board/neuzeichnen.h"
#include "game/board/tippen.h"
#include "game/board/zeichnen.h"
#include "game/highscores/highscore_eintragen.h"
#include "game/model/ansage.h"
#include "game/window/Dnkmain.h"
#include "game/window/programm.h"
#include "platform/ui/screen.h"

namespace dnk {

namespace ui = platform::ui;

namespace {

// The image's corner for a peg centred on the pointer.
std::int16_t Ecke(const Spielstand& s, int v) {
    return static_cast<std::int16_t>(v - 5 * s.Einstellungen.Fenster / 2);
}

} // namespace

// The image of a peg carried before goes first, and the changed cells and the cursor are drawn
// before the image of a peg carried now saves the screen under it.
void TMainWindow::ZugZeigen(const Zug& zug, const Cursor& vorher, ui::Window& panel,
                            ui::Point mitte) {
    if (zug.Art == Zugart::Nichts && vorher == Partie.Tastencursor) return;
    Partie.Zeigerstift.StiftVerbergen();
    for (const Zelle& z : zug.Zellen)
        if (z.Reihe != 0) ZelleZeichnen(Partie, z.Reihe, z.Spalte);
    CursorVersetzen(Partie, vorher);
    const Spielstand& s = Partie.Stand;
    if (s.Getragen.FarbeAmZeiger)
        Partie.Zeigerstift.StiftBewegen(panel, Ecke(s, mitte.x), Ecke(s, mitte.y));
}

void TMainWindow::FarbeNeuBestimmen(int k) {
    Partie.Zeigerstift.StiftVerbergen();
    Feld<Farbwert, AnzahlFarben>& tabelle = Partie.Stand.Einstellungen.Farbtabelle;
    if (Partie.Ansicht.Farbdialog) {
        if (const auto neu = Partie.Ansicht.Farbdialog(tabelle[k])) tabelle[k] = *neu;
    }
    Auffrischen(Partie);
}

void TMainWindow::Auswahl_click(ui::Window&, const ui::MouseEvent& e) {
    Spielstand& s = Partie.Stand;
    const Spielstand vorher = s;
    const int farbe = e.touch ? TippFarbe(s, e.x, e.y) : PalettenfarbeBei(s, e.x, e.y);
    const Zug zug = Klicken(s, Palettenfarbe{farbe});
    Ansagen(ZugAnsage(vorher, s, zug));
    if (zug.Art == Zugart::FarbeBestimmen)
        FarbeNeuBestimmen(zug.Farbe);
    else
        ZugZeigen(zug, Partie.Tastencursor, Auswahl, {e.x, e.y});
}

// A click on the board hides the keyboard's cursor.
void TMainWindow::Brett_Klick(ui::Window&, const ui::MouseEvent& e) {
    Spielstand& s = Partie.Stand;
    const Cursor vorher = Partie.Tastencursor;
    const Spielstand stand = s;
    Partie.Tastencursor.Sichtbar = false;
    const int r = ReiheBei(s, e.y);
    const Zelle ziel = e.touch ? TippZelle(s, e.x, e.y) : Zelle{r, r == 0 ? 0 : SpalteBei(s, e.x)};
    const Zug zug = Klicken(s, ziel);
    Ansagen(ZugAnsage(stand, s, zug));
    ZugZeigen(zug, vorher, Brett, {e.x, e.y});
}

void TMainWindow::Go_Klick() {
    Spielstand& s = Partie.Stand;
    const Abgabe abgabe = ReiheAbgeben(s);
    if (abgabe.Ergebnis == Ausgang::KeinSpiel || abgabe.Ergebnis == Ausgang::NichtVoll)
        return Ansagen(AbgabeAnsage(s, abgabe));
    if (s.Einstellungen.SoundAn && abgabe.OhneMarke) Sounds.SoundSpielen(Sound::OhneMarke);
    platform::gfx::Canvas& marken = Auswertung_PB.canvas();
    const int r = abgabe.Reihe;
    for (int k = 1; k <= s.Einstellungen.Spalten; ++k)
        MarkeZeichnen(marken, s, MarkeX(s, k), MarkeY(s, r), s.Wertung[r][k]);
    Punkte.set_caption(Punkteanzeige(s.Punkte));
    const Cursor vorher = Partie.Tastencursor;
    CursorZurReihe(Partie.Tastencursor, s);
    CursorNachziehen(vorher);
    Ansagen(AbgabeAnsage(s, abgabe));
    if (abgabe.Ergebnis != Ausgang::NaechsteReihe) EndeZeigen(abgabe.Ergebnis == Ausgang::Gewonnen);
}

// Ended from outside the play: given up, or by new settings.
void TMainWindow::SpielEnde(bool Gewonnen) {
    SpielBeenden(Partie.Stand);
    if (!Gewonnen) Ansagen(AbbruchAnsage(Partie.Stand));
    EndeZeigen(Gewonnen);
}

void TMainWindow::EndeZeigen(bool Gewonnen) {
    const Spielstand& s = Partie.Stand;
    Partie.Zeigerstift.StiftVerbergen();
    CodeAufdecken(Loesung_PB.canvas(), s);
    if (Gewonnen && s.Einstellungen.SoundAn) {
        Sounds.SoundSpielen(Sound::Gewonnen);
        Sounds.SoundAbwarten();
    }
    if (Gewonnen && s.Punkte > Highscoreliste[AnzahlHighscores].Score)
        HighscoreEintragen(Highscoreliste, Sounds, s,
                           {Eigner.HS_Ein_Win, Eigner.HighScoreWin, Eigner.FehlerWin});
}

void TMainWindow::NeuesSpielBeginnen() {
    SpielBeginnen(Partie.Stand);
    Punkte.set_caption(Punkteanzeige(Partie.Stand.Punkte));
    CursorZurReihe(Partie.Tastencursor, Partie.Stand);
}

void TMainWindow::NeuesSpiel1Click() {
    NeuesSpielBeginnen();
    Auffrischen(Partie);
    Ansagen(NeuesSpielAnsage(Partie.Stand));
}

void TMainWindow::Ansagen(const std::string& text) {
    if (!text.empty()) ui::announce(text);
}

void TMainWindow::Spielabbrechen1Click() {
    if (Partie.Stand.SpielLaeuft) SpielEnde(false);
}

} // namespace dnk
