#include "game/board/neuzeichnen.h"

#include "game/board/hauptfenster.h"
#include "game/board/stift.h"
#include "game/board/zeichnen.h"
#include "game/model/spielstand.h"

namespace dnk {

namespace ui = platform::ui;

void Neuzeichnen(ui::Window& sender) {
    const Spielfenster& h = Hauptfenster;
    if (&sender == h.Auswahl_PB)
        AuswahlMalen(sender.canvas());
    else if (&sender == h.Loesung_PB)
        LoesungMalen(sender.canvas());
    else if (&sender == h.Brett_PB)
        BrettMalen(sender.canvas());
    else if (&sender == h.Auswertung_PB)
        AuswertungMalen(sender.canvas());
}

void ZelleZeichnen(int r, int p) {
    BrettzelleZeichnen(Hauptfenster.Brett_PB->canvas(), r, p);
}

void Auffrischen() {
    if (FarbeAmZeiger) StiftVerbergen();
    Hauptfenster.Fenster->redraw(ui::RDW_INVALIDATE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
    if (FarbeAmZeiger) StiftZeigen();
}

} // namespace dnk
