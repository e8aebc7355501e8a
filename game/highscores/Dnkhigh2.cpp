/*
 * Builds the form that asks for a winner's name and runs it once per call. The constructor sets up
 * what stays the same between showings; NamenAbfragen then puts in the suggested name and the
 * score, shows the form and reads the field after it has closed.
 */
#include "game/highscores/Dnkhigh2.h"

#include "game/dialogs/hilfethemen.h"
#include "game/highscores/highscoreliste.h"
#include "game/model/punkte.h"
#include "game/texte/texte.h"

namespace dnk {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// Members are initialized in the order the class declares them, so Panel1 must stay declared ahead
// of the labels and the field that are added to it.
THS_Ein_Win::THS_Ein_Win(Spielbesitzer& besitzer)
    : TCenteredForm(besitzer, Texte[Text::EintragTitel], 319, 184,
                    {"System", 14, false, false, false, gfx::colors::Black}),
      Panel1(add<ui::Panel>()),
      Label2(Textzeile(Panel1.add<ui::Label>(), "Label2", 26, 10, 55, Texte[Text::EintragPunkte])),
      Punkte(Textzeile(Panel1.add<ui::Label>(), "Punkte", 86, 10, 139, "")),
      Label1(
          Textzeile(Panel1.add<ui::Label>(), "Label1", 26, 34, 269, Texte[Text::EintragErreicht])),
      Label4(Textzeile(Panel1.add<ui::Label>(), "Label4", 26, 51, 272, Texte[Text::EintragName])),
      Edit(Panel1.add<ui::Edit>()), OKButton(add<ui::BitButton>(ui::BitButtonKind::Ok)) {
    name = "HS_Ein_Win";
    help_context = Hilfethema::PunkteUndHighscores;
    Panel1.name = "Panel1";
    Panel1.set_bounds(8, 8, 303, 135);
    Panel1.set_bevel_inner(ui::BevelCut::Raised);
    Panel1.set_bevel_outer(ui::BevelCut::Lowered);

    Edit.name = "Edit";
    Edit.set_bounds(35, 86, 232, 30);
    Edit.set_max_length(MaxNamenLaenge);
    Edit.tab_stop = true;

    OKButton.name = "OKButton";
    OKButton.set_bounds(121, 151, 77, 27);
    OKButton.set_font({"MS Sans Serif", 12, true, false, false, gfx::colors::Black});
    OKButton.tab_stop = true;
}

std::string NamenAbfragen(THS_Ein_Win& d, const std::string& vorgabe, std::int32_t Punkte) {
    d.Edit.set_text(vorgabe);
    d.Punkte.set_caption(PunkteText(Punkte));
    // The first key typed replaces the pre-filled name.
    d.Edit.select_all();
    // The field takes the focus before the form is shown, so typing goes straight into the
    // selected text.
    d.set_active_control(&d.Edit);
    d.ShowCentered();
    return d.Edit.text();
}

} // namespace dnk
