/*
 * Routes painting to the routines for the single areas, either when a window asks for it or at
 * once on the board's canvas. The game's state is read at that moment, so it must be changed
 * before the call. Auffrischen instead has the whole window painted again.
 */
#include "game/board/neuzeichnen.h"

#include "game/board/zeichnen.h"

namespace dnk {

namespace ui = platform::ui;

void Neuzeichnen(const Spiel& spiel, ui::Window& sender) {
    const Spielansicht& v = spiel.Ansicht;
    const Spielstand& s = spiel.Stand;
    if (&sender == v.Auswahl_PB)
        AuswahlMalen(sender.canvas(), s);
    else if (&sender == v.Loesung_PB)
        LoesungMalen(sender.canvas(), s);
    else if (&sender == v.Brett_PB)
        BrettMalen(sender.canvas(), s, spiel.Tastencursor);
    else if (&sender == v.Auswertung_PB)
        AuswertungMalen(sender.canvas(), s);
}

void ZelleZeichnen(const Spiel& spiel, int r, int p) {
    BrettzelleZeichnen(spiel.Ansicht.Brett_PB->canvas(), spiel.Stand, r, p);
}

void CursorVersetzen(const Spiel& spiel, const Cursor& vorher) {
    platform::gfx::Canvas& brett = spiel.Ansicht.Brett_PB->canvas();
    const Cursor& jetzt = spiel.Tastencursor;
    // Erasing comes first because at step 1 the frames of neighbouring positions share a pixel
    // column, which would otherwise be wiped from the new frame.
    if (vorher.Sichtbar && !(jetzt.Sichtbar && jetzt.Ort == vorher.Ort))
        CursorZeichnen(brett, spiel.Stand, vorher.Ort, false);
    if (jetzt.Sichtbar) CursorZeichnen(brett, spiel.Stand, jetzt.Ort, true);
}

void Auffrischen(Spiel& spiel) {
    if (spiel.Stand.Getragen.FarbeAmZeiger) spiel.Zeigerstift.StiftVerbergen();
    // RDW_UPDATENOW finishes the painting within this call, so StiftZeigen saves the new pixels
    // under the peg and not the old ones.
    spiel.Ansicht.Hauptform->redraw(ui::RDW_INVALIDATE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
    if (spiel.Stand.Getragen.FarbeAmZeiger) spiel.Zeigerstift.StiftZeigen();
}

} // namespace dnk
