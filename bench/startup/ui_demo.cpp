// A small program on the window system: a sizeable form with a menu, panels, a paint box and
// buttons. The start-up benchmark measures it; it also serves to look at the platform.

#include "platform/backend/start.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/message_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen.h"

namespace {

using namespace platform::ui;
namespace gfx = platform::gfx;

// Puts up one form, laid out in fixed pixels, whose board keeps no state and is drawn afresh by a
// paint handler. The constructor makes the menu, the framed paint box and the button, then sizes
// and centres the form. The new-game item and the button only invalidate the board, which leads
// back to the paint handler. main hands run_program a callback that creates the form and then runs
// the application.
class DemoWindow : public Form {
  public:
    DemoWindow() {
        set_caption("Denko Maxidrall");
        set_border_icons({true, true, false});
        gfx::Font f;
        f.family = "Helvetica";
        f.height = 14;
        set_font(f);
        MainMenu& m = menu();
        MenuItem& spiel = m.add("&Spiel");
        // Captures this, not the pointer's value: board_ is still null here and is read when the
        // item is chosen.
        spiel.add("&Neues Spiel", [this](MenuItem&) { board_->invalidate(); });
        spiel.add_separator();
        spiel.add("&Beenden", [this](MenuItem&) { close(); });
        m.add("&Optionen").add("&Einstellen");
        MenuItem& hilfe = m.add("&Hilfe");
        hilfe.add("&Info", [](MenuItem&) { message_box("Ein kleines Programm.", "Info"); });

        Panel& frame = add<Panel>();
        frame.set_border_style(BorderStyle::Single);
        frame.set_bevel_outer(BevelCut::None);
        frame.set_bounds(152, 76, 136, 372);
        PaintBox& board = frame.add<PaintBox>();
        board.set_bounds(0, 0, 132, 368);
        board.on_paint = [](Window& w) {
            gfx::Canvas& c = w.canvas();
            c.pen = {gfx::colors::Black};
            for (int r = 0; r < 10; ++r)
                for (int p = 0; p < 4; ++p) {
                    c.brush = {(r + p) % 3 ? gfx::colors::Silver : gfx::colors::Red};
                    // The last circle ends at 124 across and 356 down, leaving the same 8 and 12
                    // pixels in the 132 x 368 box as before the first.
                    c.ellipse(8 + 32 * p, 12 + 36 * r, 28 + 32 * p, 32 + 36 * r);
                }
        };
        board_ = &board;
        Button& neu = add<Button>();
        neu.set_caption("&Neues Spiel");
        neu.set_bounds(24, 416, 104, 32);
        neu.on_click = [this](Window&) { board_->invalidate(); };
        set_client_width(392);
        set_client_height(464);
        // Must follow the client size, since the centring reads the resulting width and height.
        set_left((get_system_metrics(SM_CXSCREEN) - width()) / 2);
        set_top((get_system_metrics(SM_CYSCREEN) - height()) / 2);
    }

  private:
    PaintBox* board_ = nullptr;
};

} // namespace

int main() {
    return platform::backend::run_program(
        [] {
            Application& app = application();
            app.set_title("Denko Maxidrall");
            app.create_form<DemoWindow>();
            app.run();
        },
        "Denko Maxidrall", "denko-maxidrall");
}
