/*
 * Applies a grid step to the main window and snaps dragged sizes to whole steps. Resize turns the
 * new outer size into a step and passes it to Anordnen, which stores it before anything is
 * measured from it. The two share InAnordnung: while a layout runs, Resize returns at once, so the
 * layout's own size changes cannot start another.
 */
#include "game/board/anordnen.h"

#include "game/board/geometrie.h"
#include "game/board/neuzeichnen.h"

namespace dnk {

namespace ui = platform::ui;

namespace {

// The window's bounds for n menu lines: kept at its corner when the step did not grow and the
// new size fits the screen (strictly), else centred.
void Platzieren(const Spielstand& s, ui::Window& f, bool groesser, int n) {
    const Bildschirmmasse m = BildschirmmasseAbfragen();
    const int breite = AussenBreite(s.Einstellungen.Spalten, s.Einstellungen.Fenster, m);
    const int hoehe = AussenHoehe(s.Einstellungen.Reihen, s.Einstellungen.Fenster, n, m);
    // Failing in one direction recentres both: at left 300, a width of 724 on a 1024 screen
    // reaches 1024 exactly and is centred.
    if (!groesser && f.left() + breite < m.cxScreen && f.top() + hoehe < m.cyScreen)
        f.set_bounds(f.left(), f.top(), breite, hoehe);
    else
        f.set_bounds(ZentriertLinks(breite, m), ZentriertOben(hoehe, m), breite, hoehe);
}

void Setzen(ui::Window* w, const Platz& p) {
    w->set_bounds(p.Links, p.Oben, p.Breite, p.Hoehe);
}

void SteuerelementeSetzen(const Spielansicht& v, const Anordnung& a) {
    Setzen(v.Auswahl, a.Auswahl);
    Setzen(v.Auswahl_PB, a.Auswahl_PB);
    Setzen(v.Loesung, a.Loesung);
    Setzen(v.Loesung_PB, a.Loesung_PB);
    Setzen(v.Brett, a.Brett);
    Setzen(v.Brett_PB, a.Brett_PB);
    Setzen(v.Auswertung, a.Auswertung);
    Setzen(v.Auswertung_PB, a.Auswertung_PB);
    Setzen(v.Punkte, a.Punkte);
    Setzen(v.Punkte_label, a.Punkte_label);
    Setzen(v.go, a.go);
    Setzen(v.Neu, a.Neu);
}

// Clears InAnordnung however Anordnen is left.
struct Anordnungsphase {
    // The end sets false, not the former value, so phases must not nest; a copy would likewise
    // clear the flag too early.
    explicit Anordnungsphase(bool& InAnordnung) : flag(InAnordnung) { flag = true; }
    ~Anordnungsphase() { flag = false; }
    Anordnungsphase(const Anordnungsphase&) = delete;
    Anordnungsphase& operator=(const Anordnungsphase&) = delete;
    bool& flag;
};

} // namespace

void Anordnen(Spiel& spiel, std::uint8_t Schritt) {
    const Anordnungsphase phase(spiel.InAnordnung);
    Spielstand& s = spiel.Stand;
    // Compared before Fenster is overwritten; an equal step counts as not grown.
    const bool groesser = Schritt > s.Einstellungen.Fenster;
    s.Einstellungen.Fenster = Schritt;
    ui::Window& f = *spiel.Ansicht.Hauptform;

    platform::gfx::Font schrift = f.font();
    schrift.set_points(SchriftPunkte(s.Einstellungen.Fenster));
    f.set_font(schrift);

    Platzieren(s, f, groesser, 1);
    // Set once, as these places do not depend on the number of menu lines.
    SteuerelementeSetzen(spiel.Ansicht,
                         AnordnungBerechnen(s.Einstellungen.Reihen, s.Einstellungen.Spalten,
                                            s.Einstellungen.Fenster));
    // A narrow window wraps its menu bar, which takes client height from the board.
    const int brettUnten = (9 * s.Einstellungen.Reihen + 22) * s.Einstellungen.Fenster;
    // The Brett panel ends at 19 + 9R + 3 units, 4 short of the planned client height. With 10
    // rows at step 4 that is 448 of 464 pixels, so a lost menu line of up to 16 pixels needs no
    // second try.
    if (f.client_height() < brettUnten) {
        Platzieren(s, f, groesser, 2);
        if (f.client_height() < brettUnten) Platzieren(s, f, groesser, 3);
    }
    Auffrischen(spiel);
}

void Resize(Spiel& spiel, ui::Window& sender) {
    if (spiel.InAnordnung) return;
    Anordnen(spiel, FensterFuerGroesse(spiel.Stand, static_cast<std::int16_t>(sender.width()),
                                       static_cast<std::int16_t>(sender.height())));
}

} // namespace dnk
