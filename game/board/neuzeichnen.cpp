#include "game/board/neuzeichnen.h"

#include "game/board/zeichnen.h"

namespace dnk {

namespace ui = platform::ui;

void Neuzeichnen(const Spiel& spiel, ui::Window& sender) {
    const Spielfenster& h = spiel.Hauptfenster;
    const Spielstand& s = spiel.Stand;
    if (&sender == h.Auswahl_PB)
        AuswahlMalen(sender.canvas(), s);
    else if (&sender == h.Loesung_PB)
        LoesungMalen(sender.canvas(), s);
    else if (&sender == h.Brett_PB)
        BrettMalen(sender.canvas(), s);
    else if (&sender == h.Auswertung_PB)
        AuswertungMalen(sender.canvas(), s);
}

void ZelleZeichnen(const Spiel& spiel, int r, int p) {
    BrettzelleZeichnen(spiel.Hauptfenster.Brett_PB->canvas(), spiel.Stand, r, p);
}

void Auffrischen(Spiel& spiel) {
    if (spiel.Stand.Getragen.FarbeAmZeiger) spiel.Zeigerstift.StiftVerbergen();
    spiel.Hauptfenster.Fenster->redraw(ui::RDW_INVALIDATE | ui::RDW_UPDATENOW |
                                       ui::RDW_ALLCHILDREN);
    if (spiel.Stand.Getragen.FarbeAmZeiger) spiel.Zeigerstift.StiftZeigen();
}

} // namespace dnk
