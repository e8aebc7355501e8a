/*
 * Builds the game's information dialog: a bevelled panel with the text lines and the program's
 * icon, and an OK button below it. All the work is done in the constructor, where small helpers
 * create each label complete with text, place and font. Showing and centring come from
 * TCenteredForm.
 */
#include "game/dialogs/Dnkinfo.h"

#include "game/texte/texte.h"

namespace dnk {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// Hands back the label it was given, so that the constructor can add a label, set it up and bind
// it to its reference member in a single initialiser.
ui::Label& Zeile(ui::Label& l, const char* name, Text text, ui::Rect platz,
                 const gfx::Font& schrift, bool umbrechen) {
    l.name = name;
    l.set_bounds(platz);
    l.set_caption(Texte[text]);
    l.parent_font = false;
    l.set_font(schrift);
    l.set_word_wrap(umbrechen);
    l.set_transparent(true);
    return l;
}

ui::Rect Platz(int links, int oben, int breite, int hoehe) {
    return ui::Rect::from_size(links, oben, breite, hoehe);
}

// The dialog itself is set in the System font, so whatever should look different gets a font from
// here.
gfx::Font Fett(int hoehe, gfx::Color farbe) {
    return {"MS Sans Serif", hoehe, true, false, false, farbe};
}

} // namespace

// Panel1 must be initialised before the labels and the icon that are added to it. The order of
// declaration in the class decides this, not the order of this list.
TAboutBox::TAboutBox(Spielbesitzer& besitzer)
    : TCenteredForm(besitzer, Texte[Text::InfoTitel], 282, 213,
                    {"System", 13, false, false, false, platform::gfx::colors::Black}),
      Panel1(add<ui::Panel>()),
      ProductName(Zeile(Panel1.add<ui::Label>(), "ProductName", Text::Spielname,
                        Platz(14, 10, 240, 23), Fett(19, gfx::colors::Red), false)),
      Version(Zeile(Panel1.add<ui::Label>(), "Version", Text::InfoVersion, Platz(14, 42, 240, 12),
                    Fett(12, gfx::colors::Yellow), false)),
      Vermerk(Zeile(Panel1.add<ui::Label>(), "Vermerk", Text::InfoVermerk, Platz(8, 80, 252, 17),
                    Fett(12, gfx::colors::Black), false)),
      Comments(Zeile(Panel1.add<ui::Label>(), "Comments", Text::InfoComments,
                     Platz(118, 98, 142, 16), Fett(12, gfx::colors::Black), true)),
      Label1(Zeile(Panel1.add<ui::Label>(), "Label1", Text::InfoZeile1, Platz(118, 117, 142, 17),
                   Fett(12, gfx::colors::Black), true)),
      Label2(Zeile(Panel1.add<ui::Label>(), "Label2", Text::InfoZeile2, Platz(118, 136, 145, 17),
                   Fett(12, gfx::colors::Black), true)),
      ProgramIcon(Panel1.add<ui::Image>()), OKButton(add<ui::BitButton>(ui::BitButtonKind::Ok)) {
    name = "AboutBox";
    Panel1.name = "Panel1";
    Panel1.set_bounds(7, 8, 269, 161);
    Panel1.set_bevel_outer(ui::BevelCut::Lowered);
    Panel1.set_bevel_inner(ui::BevelCut::Raised);
    ProductName.set_alignment(ui::Alignment::Center);
    Version.set_alignment(ui::Alignment::Center);

    ProgramIcon.name = "ProgramIcon";
    // Coordinates are relative to Panel1. The icon's place ends at x = 40 + 47 = 87, clear of the
    // lines beside it, which start at 118.
    ProgramIcon.set_bounds(40, 115, 47, 44);
    ProgramIcon.set_stretch(true);
    // The program's icon is the main window's. An icon keeps its 32 x 32 pixels in the
    // stretched picture's place, well inside the panel.
    ProgramIcon.set_icon(besitzer.Hauptform().icon);

    OKButton.name = "OKButton";
    // The panel ends at y = 8 + 161 = 169, so the button stands 10 pixels below it and ends at 206
    // of the 213 pixels of client height.
    OKButton.set_bounds(93, 179, 77, 27);
    OKButton.parent_font = false;
    OKButton.set_font(Fett(12, gfx::colors::Black));
    set_active_control(&OKButton);
    // The focus is set again at every showing, so a dialog opened a second time also starts on OK.
    // The handler captures this, so it must not be copied to anything that outlives the dialog.
    on_show = [this](ui::Window&) { set_active_control(&OKButton); };
}

} // namespace dnk
