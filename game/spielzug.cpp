#include "game/spielzug.h"

#include "game/board/geometrie.h"
#include "game/board/hauptfenster.h"
#include "game/board/neuzeichnen.h"
#include "game/board/stift.h"
#include "game/board/zeichnen.h"
#include "game/highscores/highscoreliste.h"
#include "game/model/geheimcode.h"
#include "game/model/punkte.h"
#include "game/model/spielstand.h"
#include "game/sound/soundbank.h"

namespace dnk {

namespace ui = platform::ui;

namespace {

// The image's corner for a peg centred on the pointer.
std::int16_t Ecke(int v) {
    return static_cast<std::int16_t>(v - 5 * Fenster / 2);
}

void Aufnehmen(ui::Window& panel, const ui::MouseEvent& e, std::uint8_t farbe) {
    StiftAufnehmen(panel, Ecke(e.x), Ecke(e.y), farbe);
}

void FarbeNeuBestimmen(int k) {
    if (FarbeAmZeiger) StiftAblegen();
    if (Hauptfenster.Farbdialog) {
        if (const auto neu = Hauptfenster.Farbdialog(Farbtabelle[k])) Farbtabelle[k] = *neu;
    }
    Auffrischen();
}

bool ReiheVoll(int r) {
    for (int p = 1; p <= Spalten; ++p)
        if (Tipps[r][p] == 0) return false;
    return true;
}

} // namespace

void Auswahl_click(ui::Window&, const ui::MouseEvent& e) {
    const int k = PalettenfarbeBei(e.x, e.y);
    if (k < 1 || k > Farben) return;
    if (!SpielLaeuft || (FarbeAmZeiger && AktFarbe == k)) {
        FarbeNeuBestimmen(k);
        return;
    }
    if (FarbeAmZeiger) StiftAblegen();
    Aufnehmen(*Hauptfenster.Auswahl, e, static_cast<std::uint8_t>(k));
}

void Brett_Klick(ui::Window&, const ui::MouseEvent& e) {
    if (!SpielLaeuft) return;
    const int r = ReiheBei(e.y);
    if (r == 0) return;
    const int p = SpalteBei(e.x);
    if (p == 0) return;
    const int A = AktReihe;
    ui::Window& brett = *Hauptfenster.Brett;

    if (FarbeAmZeiger) {
        // Any click on a cell puts the carried peg down or gives it up.
        const std::uint8_t farbe = AktFarbe;
        const bool vomBrett = VomBrett;
        StiftAblegen();
        if (r == A && vomBrett) {
            Tipps[A][VonSpalte] = Tipps[A][p];
            Tipps[A][p] = farbe;
            ZelleZeichnen(A, VonSpalte);
            ZelleZeichnen(A, p);
        } else if (r == A) {
            Tipps[A][p] = farbe;
            ZelleZeichnen(A, p);
        } else if (Tipps[r][p] != 0) {
            Aufnehmen(brett, e, Tipps[r][p]);
        }
        return;
    }
    if (Tipps[r][p] == 0) return;
    if (r == A) {
        // Lift the peg out of the current row: its cell shows empty before the screen under
        // the pointer is saved.
        VomBrett = true;
        VonSpalte = static_cast<std::uint8_t>(p);
        const std::uint8_t farbe = Tipps[A][p];
        Tipps[A][p] = 0;
        ZelleZeichnen(A, p);
        Aufnehmen(brett, e, farbe);
    } else {
        Aufnehmen(brett, e, Tipps[r][p]);
    }
}

void Go_Klick() {
    if (!SpielLaeuft) return;
    const int A = AktReihe;
    if (!ReiheVoll(A)) return;
    ReiheAuswerten();
    if (SoundAn && ReiheOhneMarke()) SoundSpielen(3);
    const bool gewonnen = ReiheGewonnen();
    platform::gfx::Canvas& marken = Hauptfenster.Auswertung_PB->canvas();
    for (int k = 1; k <= Spalten; ++k) MarkeZeichnen(marken, MarkeX(k), MarkeY(A), Wertung[A][k]);
    if (!gewonnen) --AktReihe;
    if (AktReihe == 0) Punkte = 0;
    PunkteBerechnen();
    if (AktReihe == 0 || gewonnen) SpielEnde(gewonnen);
}

void SpielEnde(bool Gewonnen) {
    SpielLaeuft = false;
    if (FarbeAmZeiger) StiftAblegen();
    CodeAufdecken(Hauptfenster.Loesung_PB->canvas());
    if (Gewonnen && SoundAn) {
        SoundSpielen(2);
        SoundAbwarten();
    }
    if (Gewonnen && Punkte > Highscoreliste[AnzahlHighscores].Score) HighscoreEintragen();
}

void NeuesSpiel1Click() {
    SpielBeginnen();
    Auffrischen();
}

void Spielabbrechen1Click() {
    if (SpielLaeuft) SpielEnde(false);
}

} // namespace dnk
