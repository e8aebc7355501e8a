#include "game/dialogs/Dnkcentr.h"

#include "platform/ui/screen.h"

namespace dnk {

TCenteredForm::TCenteredForm(Spielbesitzer& besitzer, std::string_view caption, int client_width,
                             int client_height, const platform::gfx::Font& font)
    : Besitzer(besitzer) {
    hide();
    set_border_style(platform::ui::BorderStyle::Dialog);
    set_border_icons({true, false, false});
    set_caption(caption);
    set_font(font);
    set_client_width(client_width);
    set_client_height(client_height);
}

int MittigeKante(int screen, int dialog, int main_pos, int main_size) {
    const int raum = screen - dialog;
    // The room is compared with the main window's edge, not with the centred place, so a
    // narrow dialog over a window near the edge may reach past the screen by a little.
    const int kante = raum < main_pos ? raum : main_pos + main_size / 2 - dialog / 2;
    return kante > 0 ? kante : 0;
}

platform::ui::Label& Textzeile(platform::ui::Label& l, const char* name, int x, int y, int breite,
                               std::string_view text) {
    platform::ui::place(l, name, x, y, breite, 16).set_caption(text);
    return l;
}

void TCenteredForm::CenterOnMain() {
    const platform::ui::Form& haupt = Besitzer.Hauptform();
    using platform::ui::get_system_metrics;
    const int links = MittigeKante(get_system_metrics(platform::ui::SM_CXSCREEN), width(),
                                   haupt.left(), haupt.width());
    const int oben = MittigeKante(get_system_metrics(platform::ui::SM_CYSCREEN), height(),
                                  haupt.top(), haupt.height());
    set_bounds(links, oben, width(), height());
}

int TCenteredForm::ShowCentered() {
    Besitzer.StiftWeglegen();
    CenterOnMain();
    return show_modal();
}

} // namespace dnk
