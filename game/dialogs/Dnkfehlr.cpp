/*
 * Builds the notice of a failed save and runs it. One dialog serves both kinds of file: its
 * message, hint lines and help topic are set anew before each showing. The check box is read back
 * once the modal dialog has closed and kept in MeldungZeigen for that kind, which decides whether
 * the next failure is shown.
 */
#include "game/dialogs/Dnkfehlr.h"

#include "game/dialogs/hilfethemen.h"
#include "game/texte/texte.h"
#include "platform/host/file_store.h"

namespace dnk {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// The labels are children of Panel1, so Panel1 has to stay declared before them in the class:
// members are initialised in that order, whatever this list says.
TFehlerWin::TFehlerWin(Spielbesitzer& besitzer)
    : TCenteredForm(besitzer, Texte[Text::FehlerTitel], 416, 174,
                    {"MS Sans Serif", 14, false, false, false, gfx::colors::Black}),
      Panel1(add<ui::Panel>()),
      Fehler(Textzeile(Panel1.add<ui::Label>(), "Fehler", 11, 11, 380, "")),
      Label1(Textzeile(Panel1.add<ui::Label>(), "Label1", 13, 30, 378, Texte[Text::FehlerZeile1])),
      Label2(Textzeile(Panel1.add<ui::Label>(), "Label2", 13, 48, 337, Texte[Text::FehlerZeile2])),
      Label3(Textzeile(Panel1.add<ui::Label>(), "Label3", 13, 66, 378, Texte[Text::FehlerZeile3])),
      CheckBox(add<ui::CheckBox>()), OKButton(add<ui::BitButton>(ui::BitButtonKind::Ok)) {
    name = "FehlerWin";
    Panel1.name = "Panel1";
    Panel1.set_bounds(8, 8, 399, 92);
    Panel1.set_bevel_inner(ui::BevelCut::Raised);
    Panel1.set_bevel_outer(ui::BevelCut::Lowered);
    Fehler.set_font({"MS Sans Serif", 13, true, false, false, gfx::colors::Black});

    CheckBox.name = "CheckBox";
    CheckBox.set_bounds(10, 109, 352, 17);
    CheckBox.set_caption(Texte[Text::FehlerNichtMehrZeigen]);
    CheckBox.tab_stop = true;

    OKButton.name = "OKButton";
    OKButton.set_bounds(148, 140, 77, 26);
    OKButton.set_font({"MS Sans Serif", 12, true, false, false, gfx::colors::Black});
    OKButton.tab_stop = true;
}

// Any kind other than ArtHighscores gets the settings' message.
std::string_view Speicherfehlertext(std::uint8_t art) {
    return Texte[art == ArtHighscores ? Text::FehlerHighscores : Text::FehlerEinstellungen];
}

void SpeicherfehlerMelden(TFehlerWin& notiz, std::uint8_t art) {
    // The range is checked first, as art is the index into MeldungZeigen.
    if (art < 1 || art > 2 || !notiz.MeldungZeigen[art]) return;
    notiz.Fehler.set_caption(Speicherfehlertext(art));
    // In a browser, its settings are where the player allows a page to keep its files.
    const bool browser = platform::host::store_in_browser();
    notiz.Label1.set_caption(Texte[browser ? Text::FehlerBrowserZeile1 : Text::FehlerZeile1]);
    notiz.Label2.set_caption(Texte[browser ? Text::FehlerBrowserZeile2 : Text::FehlerZeile2]);
    notiz.Label3.set_caption(Texte[browser ? Text::FehlerBrowserZeile3 : Text::FehlerZeile3]);
    notiz.help_context =
        art == ArtHighscores ? Hilfethema::PunkteUndHighscores : Hilfethema::EinstellungenSpeichern;
    // The box is shared by both kinds. A tick left from silencing the high scores would otherwise
    // silence the settings as well.
    notiz.CheckBox.set_checked(false);
    notiz.set_active_control(&notiz.OKButton);
    notiz.ShowCentered();
    // ShowCentered returns only after the dialog has closed, so the tick is final here. It counts
    // however the dialog was closed, as the modal result is not looked at.
    notiz.MeldungZeigen[art] = !notiz.CheckBox.checked();
}

} // namespace dnk
