#include "game/board/stift.h"

#include "platform/gfx/canvas.h"

namespace dnk {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

namespace {

platform::Rect Quadrat(int x, int y, int seite) {
    return platform::Rect::from_size(x, y, seite, seite);
}

// A paint box has no window of its own: the image goes on the panel that holds it.
ui::Window& HandleVon(ui::Window& sender) {
    if (!sender.is_windowed() && sender.parent()) return *sender.parent();
    return sender;
}

} // namespace

int Stift::Seite() const {
    return 5 * Stand.Einstellungen.Fenster;
}

// Copies the square at (x, y) of the window into the background bitmap. Parts outside the
// window's visible client area are not copied; the restore leaves them alone as well.
void Stift::Sichern(gfx::Canvas& dc, int x, int y) {
    const int seite = Seite();
    if (!BildHintergrund || BildHintergrund->width() != seite)
        BildHintergrund.emplace(seite, seite);
    gfx::Canvas speicher(*BildHintergrund);
    speicher.copy_rect(Quadrat(0, 0, seite), dc, Quadrat(x, y, seite));
}

void Stift::Zurueckschreiben(gfx::Canvas& dc) {
    const int seite = BildHintergrund->width();
    const gfx::Canvas speicher(*BildHintergrund);
    dc.copy_rect(Quadrat(BildX, BildY, seite), speicher, Quadrat(0, 0, seite));
}

// The disc alone, without the flood fill of the board's pegs: the look is the same.
void Stift::Bild(gfx::Canvas& dc, int x, int y) const {
    const int seite = Seite();
    dc.pen = {gfx::colors::Black, gfx::PenStyle::Solid};
    dc.brush = {Stand.Einstellungen.Farbtabelle[Stand.Getragen.AktFarbe], gfx::BrushStyle::Solid};
    dc.ellipse(x, y, x + seite, y + seite);
}

void Stift::Entfernen() {
    if (BildHandle && BildHintergrund) {
        gfx::Canvas dc = BildHandle->device_context();
        Zurueckschreiben(dc);
    }
    BildHintergrund.reset();
}

// The peg's centre on the pointer.
void Stift::Folgen(ui::Window& Handle, const ui::MouseEvent& e) {
    if (!Stand.Getragen.FarbeAmZeiger) return;
    const int halb = Seite() / 2;
    StiftBewegen(Handle, static_cast<std::int16_t>(e.x - halb),
                 static_cast<std::int16_t>(e.y - halb));
}

void Stift::StiftBewegen(ui::Window& Handle, std::int16_t x, std::int16_t y) {
    // Restore before saving, so that overlapping squares save clean pixels. One device
    // context serves both while the image stays on its window.
    std::optional<gfx::Canvas> dc;
    if (BildHandle && BildHintergrund) {
        dc.emplace(BildHandle->device_context());
        Zurueckschreiben(*dc);
    }
    if (!dc || BildHandle != &Handle) dc.emplace(Handle.device_context());
    Sichern(*dc, x, y);
    Bild(*dc, x, y);
    BildX = x;
    BildY = y;
    BildHandle = &Handle;
}

void Stift::StiftVerbergen() {
    Entfernen();
}

void Stift::StiftZeigen() {
    if (!BildHandle) return;
    gfx::Canvas dc = BildHandle->device_context();
    Sichern(dc, BildX, BildY);
    Bild(dc, BildX, BildY);
}

void Stift::Neugemalt(ui::Window& Handle, const platform::Rect& bemalt) {
    if (!Stand.Getragen.FarbeAmZeiger || !BildHintergrund || BildHandle != &Handle) return;
    const int seite = BildHintergrund->width();
    if (seite != Seite()) return;
    const platform::Rect neu = Quadrat(BildX, BildY, seite).intersect(bemalt);
    if (neu.empty()) return;
    gfx::Canvas dc = Handle.device_context();
    gfx::Canvas speicher(*BildHintergrund);
    speicher.copy_rect(neu.offset(-BildX, -BildY), dc, neu);
    Bild(dc, BildX, BildY);
}

void Stift::MouseMove(ui::Window& sender, const ui::MouseEvent& e) {
    Folgen(sender, e);
}

void Stift::Auswahl_MouseMove(ui::Window& sender, const ui::MouseEvent& e) {
    Folgen(HandleVon(sender), e);
}

void Stift::Brett_MouseMove(ui::Window& sender, const ui::MouseEvent& e) {
    Folgen(HandleVon(sender), e);
}

} // namespace dnk
