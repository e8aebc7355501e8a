/*
 * Builds the installer's window and connects its buttons. The constructor creates the controls and
 * leaves their looks and handlers to Aufbauen; the creation event then fills in the proposed path
 * and the product's name. From there the Ok button starts the copying, which reports its progress
 * through Status, and the Cancel button closes the window.
 */
#include "installer/Instmain.h"

#include "installer/texte.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"

namespace inst {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

TInstallation::TInstallation()
    : Shape1(ui::place(add<ui::Shape>(), "Shape1", 20, 16, 397, 47)),
      Label2(ui::place(add<ui::Label>(), "Label2", 28, 34, 104, 16)),
      inst_titel(ui::place(add<ui::Label>(), "inst_titel", 148, 28, 253, 25)),
      Bevel1(ui::place(add<ui::Bevel>(), "Bevel1", 20, 88, 397, 137)),
      Label1(ui::place(add<ui::Label>(), "Label1", 70, 108, 297, 16)),
      Pfad(ui::place(add<ui::Edit>(), "Pfad", 48, 142, 341, 24)),
      Bevel2(ui::place(add<ui::Bevel>(), "Bevel2", 20, 182, 397, 13)),
      Meldung(ui::place(add<ui::Label>(), "Meldung", 48, 198, 341, 16)),
      BitBtn1(ui::place(add<ui::BitButton>(ui::BitButtonKind::Ok), "BitBtn1", 20, 248, 113, 33)),
      BitBtn2(
          ui::place(add<ui::BitButton>(ui::BitButtonKind::Cancel), "BitBtn2", 236, 248, 181, 33)) {
    Aufbauen();
}

TInstallation& ProgrammAnlegen() {
    ui::Application& app = ui::application();
    app.set_title(TextVon(Text::Fenstertitel));
    return app.create_form<TInstallation>();
}

void TInstallation::Aufbauen() {
    name = "Installation";
    hide();
    set_caption(TextVon(Text::Fenstertitel));
    set_border_style(ui::BorderStyle::Dialog);
    set_border_icons({true, true, false});
    set_font({"System", 13, false, false, false, gfx::colors::Black});
    const int breite = 445, hoehe = 327;
    // Centres the window: on a screen of 1024 by 768 its corner lands at (1024 - 445) / 2 = 289
    // and (768 - 327) / 2 = 220.
    set_bounds((ui::get_system_metrics(ui::SM_CXSCREEN) - breite) / 2,
               (ui::get_system_metrics(ui::SM_CYSCREEN) - hoehe) / 2, breite, hoehe);

    Label2.set_transparent(true);
    Label2.set_caption(TextVon(Text::InstallationVon));
    inst_titel.set_transparent(true);
    inst_titel.set_font({"MS Sans Serif", 20, true, false, false, gfx::colors::Black});
    Bevel1.set_shape(ui::BevelShape::Box);
    Bevel1.set_style(ui::BevelStyle::Lowered);
    Label1.set_caption(TextVon(Text::ZielpfadAngeben));
    // Looser than the 217 bytes, closing backslash included, that PfadZulaessig accepts, so a path
    // that fits the field can still be refused.
    Pfad.set_max_length(240);
    Bevel2.set_shape(ui::BevelShape::TopLine);
    Bevel2.set_style(ui::BevelStyle::Raised);
    Meldung.set_show_accel_char(false);
    BitBtn1.set_caption(TextVon(Text::Installieren));
    BitBtn2.set_caption(TextVon(Text::InstallationAbbrechen));
    set_active_control(&Pfad);

    on_create = [this](ui::Window&) { Default_setzen(); };
    BitBtn1.on_click = [this](ui::Window&) { Kopieren(); };
    BitBtn2.on_click = [this](ui::Window&) { Abbrechen(); };
}

void TInstallation::Default_setzen() {
    // Has no closing backslash; PfadBereitstellen adds it before the field's text is used as a
    // prefix for file names.
    Pfad.set_text("C:\\DNK");
    inst_titel.set_caption(Produkt);
}

void TInstallation::Abbrechen() {
    close();
}

void TInstallation::Status(std::string_view text) {
    Meldung.set_caption(text);
    // Kopieren runs inside one click handler, so a repaint left to the message loop could come
    // only after the step it announces.
    Meldung.repaint();
}

} // namespace inst
