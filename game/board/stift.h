#pragma once
// The peg carried at the mouse pointer. The screen square under it is saved off-screen, the peg
// is drawn over it, and every move puts the old pixels back before saving and drawing at the
// new place, so the peg follows the pointer without any repaint.

#include "game/model/spielstand.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/surface.h"
#include "platform/ui/window.h"

#include <cstdint>
#include <optional>

namespace dnk {

class Stift {
  public:
    // The peg of the game `stand`: its colour, its carrying and the step it is drawn at.
    explicit Stift(Spielstand& stand) : Stand(stand) {}
    Stift(const Stift&) = delete;
    Stift& operator=(const Stift&) = delete;

    // Top-left corner of the image in the client coordinates of BildHandle, the window it is
    // drawn on: the main window, the palette panel or the board panel.
    std::int16_t BildX = 0;
    std::int16_t BildY = 0;
    platform::ui::Window* BildHandle = nullptr;
    // The pixels under the image; held exactly while the image is on the screen.
    std::optional<platform::gfx::Surface> BildHintergrund;

    // Starts carrying a peg of colour Farbe with its image's corner at (x, y) of Handle.
    void StiftAufnehmen(platform::ui::Window& Handle, std::int16_t x, std::int16_t y,
                        std::uint8_t Farbe);
    // Moves the image to (x, y) of Handle, which may be another window than before.
    void StiftBewegen(platform::ui::Window& Handle, std::int16_t x, std::int16_t y);
    // Ends the carrying: the image goes, FarbeAmZeiger and VomBrett are cleared.
    void StiftAblegen();
    // Takes the image off the screen and puts it back, the carrying going on; around a repaint.
    void StiftVerbergen();
    void StiftZeigen();
    // The window system painted `bemalt` (client coordinates) of Fenster, as when the window
    // is restored from its icon: where that covered the image, its saved pixels take what was
    // painted, and the image is drawn again where it is.
    void Neugemalt(platform::ui::Window& Fenster, const platform::Rect& bemalt);

    // The mouse-move handlers: the main window's client area, the palette panel with its paint
    // box, and the board's paint box. Each moves the image, centred on the pointer, onto the
    // window concerned.
    void MouseMove(platform::ui::Window& sender, const platform::ui::MouseEvent& e);
    void Auswahl_MouseMove(platform::ui::Window& sender, const platform::ui::MouseEvent& e);
    void Brett_MouseMove(platform::ui::Window& sender, const platform::ui::MouseEvent& e);

  private:
    int Seite() const;
    void Sichern(platform::gfx::Canvas& dc, int x, int y);
    void Zurueckschreiben(platform::gfx::Canvas& dc);
    void Bild(platform::gfx::Canvas& dc, int x, int y) const;
    void Entfernen();
    void Folgen(platform::ui::Window& Handle, const platform::ui::MouseEvent& e);

    Spielstand& Stand;
};

} // namespace dnk
