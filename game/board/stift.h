#pragma once
// The image of the peg carried at the mouse pointer; what is carried is the game's (Getragen of
// its Spielstand, changed by the moves). The screen square under the image is saved off-screen,
// the peg is drawn over it, and every move puts the old pixels back before saving and drawing
// at the new place, so the peg follows the pointer without any repaint.

#include "game/model/spielstand.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/surface.h"
#include "platform/ui/window.h"

#include <cstdint>
#include <optional>

namespace dnk {

class Stift {
  public:
    // The peg of the game `stand`: its colour, whether it is carried and the step it is drawn at.
    explicit Stift(const Spielstand& stand) : Stand(stand) {}
    Stift(const Stift&) = delete;
    Stift& operator=(const Stift&) = delete;

    // Top-left corner of the image in the client coordinates of BildHandle, the window it is
    // drawn on: the main window, the palette panel or the board panel.
    std::int16_t BildX = 0;
    std::int16_t BildY = 0;
    platform::ui::Window* BildHandle = nullptr;
    // The pixels under the image; held exactly while the image is on the screen.
    std::optional<platform::gfx::Surface> BildHintergrund;

    // Moves the image of the peg carried to (x, y) of Handle, which may be another window than
    // before; an image not on the screen appears there.
    void StiftBewegen(platform::ui::Window& Handle, std::int16_t x, std::int16_t y);
    // Takes the image off the screen, putting back what it covered; nothing when none is shown.
    // Around a repaint the carrying goes on, and StiftZeigen() puts the image back where it was.
    void StiftVerbergen();
    void StiftZeigen();
    // The window system painted `bemalt` (client coordinates) of Handle, as when the window is
    // restored from its icon: where that covered the image, its saved pixels take what was
    // painted, and the image is drawn again where it is.
    void Neugemalt(platform::ui::Window& Handle, const platform::Rect& bemalt);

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

    const Spielstand& Stand;
};

} // namespace dnk
