/*
 * Builds the options dialog and turns its clicks into a changed copy of the settings. While it is
 * open, the texts of the four number fields hold the current values: a plus or minus click parses
 * a field, steps the number within its limits and writes it back. Bearbeiten fills the fields
 * beforehand and reads them again after OK. It also keeps the opening settings in InKraft, which
 * the limit for positions needs, so it has to run before the clicks.
 */
#include "game/settings/Dnkoptio.h"

#include "game/dialogs/hilfethemen.h"
#include "game/settings/Dnkoptio_bilder.h"
#include "game/texte/texte.h"
#include "platform/ui/screen.h"

namespace dnk {

namespace ui = platform::ui;

namespace {

// Right alignment lines the captions up: the four placed by the constructor end at x 118, such as
// 19 + 99 or 77 + 41, six pixels before the fields at 124.
ui::Label& Beschriftung(ui::Label& l, const char* name, Text text, int links, int oben,
                        int breite) {
    ui::place(l, name, links, oben, breite, 13);
    l.set_alignment(ui::Alignment::Right);
    l.set_caption(Texte[text]);
    return l;
}

// Shows a value; only the buttons change it, so it neither takes typing nor the Tab key.
ui::Edit& Anzeige(ui::Edit& e, const char* name, int links, int oben, int hoehe) {
    ui::place(e, name, links, oben, 23, hoehe);
    e.set_read_only(true);
    e.tab_stop = false;
    return e;
}

ui::BitButton& Bildknopf(ui::BitButton& b, const char* name, int links, int oben,
                         platform::gfx::Surface bild) {
    ui::place(b, name, links, oben, 20, 20);
    b.set_glyph(std::move(bild));
    return b;
}

ui::BitButton& Vorgabeknopf(ui::BitButton& b, const char* name, Text caption, int links, int oben,
                            int breite, int hoehe, platform::gfx::Surface bild,
                            ui::GlyphLayout lage) {
    ui::place(b, name, links, oben, breite, hoehe);
    b.set_caption(Texte[caption]);
    b.set_glyph(std::move(bild));
    b.set_layout(lage);
    return b;
}

// One box serves for frame and dividing lines alike, since `form` picks the part drawn: BottomLine
// in a box 450 wide and 7 high gives a horizontal rule.
ui::Bevel& Linie(ui::Bevel& b, const char* name, ui::BevelShape form, ui::BevelStyle stil,
                 int links, int oben, int breite, int hoehe) {
    ui::place(b, name, links, oben, breite, hoehe);
    b.set_shape(form);
    b.set_style(stil);
    return b;
}

} // namespace

// The byte is promoted to int, so to_string yields digits and not a character: 4 gives "  4", 12
// gives "12".
std::string ZahlAlsText(std::uint8_t n) {
    return (n < 10 ? "  " : "") + std::to_string(n);
}

// Reverses ZahlAlsText: for "  4" the first loop skips two blanks and the second yields 4; for
// "12" n goes from 1 to 12. Reading stops at the first character that is no digit.
int TextAlsZahl(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    int n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = n * 10 + (text[i] - '0');
    return n;
}

// What the caption, two menu heights and 22 fixed pixels leave of the screen is divided by 9 per
// row, rounded down. With a height of 600 and 19 each for caption and menu, 521 / 9 gives 57.
std::int16_t MaxReihen() {
    using ui::get_system_metrics;
    return static_cast<std::int16_t>((get_system_metrics(ui::SM_CYSCREEN) -
                                      get_system_metrics(ui::SM_CYCAPTION) -
                                      2 * get_system_metrics(ui::SM_CYMENU) - 22) /
                                     9);
}

// The result depends on the positions in effect, as each adds 3 pixels to the width available. On
// a screen 800 wide with frames of 4, 4 positions give 766 / 8 = 95 and 12 give 790 / 8 = 98.
std::int16_t MaxSpalten(int Spalten) {
    using ui::get_system_metrics;
    return static_cast<std::int16_t>((get_system_metrics(ui::SM_CXSCREEN) -
                                      2 * get_system_metrics(ui::SM_CXFRAME) + 3 * Spalten - 38) /
                                     8);
}

// The control members are references, so they must be bound in the initializer list; the helpers
// return the control they were given for that purpose. C++ initializes members in the order of
// their declaration in the class, so that order, not the one written here, decides when each
// control is added.
TOptionen::TOptionen(Spielbesitzer& besitzer)
    : TCenteredForm(besitzer, Texte[Text::OptionenTitel], 469, 213,
                    {"MS Sans Serif", 10, true, false, false, platform::gfx::colors::Black}),
      Bevel1(Linie(add<ui::Bevel>(), "Bevel1", ui::BevelShape::Frame, ui::BevelStyle::Lowered, 10,
                   10, 451, 158)),
      Label1(Beschriftung(add<ui::Label>(), "Label1", Text::OptionenReihen, 19, 20, 99)),
      reihen_anz(Anzeige(add<ui::Edit>(), "reihen_anz", 124, 20, 19)),
      reihen_pl(Bildknopf(add<ui::BitButton>(), "reihen_pl", 156, 20, PlusBild())),
      reihen_mi(Bildknopf(add<ui::BitButton>(), "reihen_mi", 182, 20, MinusBild())),
      Label2(Beschriftung(add<ui::Label>(), "Label2", Text::OptionenSpalten, 58, 59, 60)),
      spalten_anz(Anzeige(add<ui::Edit>(), "spalten_anz", 124, 59, 19)),
      spalten_pl(Bildknopf(add<ui::BitButton>(), "spalten_pl", 156, 59, PlusBild())),
      spalten_mi(Bildknopf(add<ui::BitButton>(), "spalten_mi", 182, 59, MinusBild())),
      Label3(Beschriftung(add<ui::Label>(), "Label3", Text::OptionenFarben, 77, 98, 41)),
      farben_anz(Anzeige(add<ui::Edit>(), "farben_anz", 124, 98, 19)),
      farben_pl(Bildknopf(add<ui::BitButton>(), "farben_pl", 156, 98, PlusBild())),
      farben_mi(Bildknopf(add<ui::BitButton>(), "farben_mi", 182, 98, MinusBild())),
      Bevel2(Linie(add<ui::Bevel>(), "Bevel2", ui::BevelShape::BottomLine, ui::BevelStyle::Lowered,
                   11, 122, 450, 7)),
      Label4(Beschriftung(add<ui::Label>(), "Label4", Text::OptionenFenster, 41, 140, 77)),
      fenster_anz(Anzeige(add<ui::Edit>(), "fenster_anz", 124, 138, 20)),
      fenster_pl(Bildknopf(add<ui::BitButton>(), "fenster_pl", 156, 138, PlusBild())),
      fenster_mi(Bildknopf(add<ui::BitButton>(), "fenster_mi", 182, 138, MinusBild())),
      Bevel4(Linie(add<ui::Bevel>(), "Bevel4", ui::BevelShape::LeftLine, ui::BevelStyle::Raised,
                   215, 21, 8, 97)),
      Bevel3(Linie(add<ui::Bevel>(), "Bevel3", ui::BevelShape::LeftLine, ui::BevelStyle::Raised,
                   215, 140, 8, 18)),
      Klassisch(Vorgabeknopf(add<ui::BitButton>(), "Klassisch", Text::VorgabeKlassisch, 231, 23,
                             110, 40, KlassischBild(), ui::GlyphLayout::Left)),
      Cool(Vorgabeknopf(add<ui::BitButton>(), "Cool", Text::VorgabeCool, 231, 76, 110, 40,
                        CoolBild(), ui::GlyphLayout::Right)),
      Maxidrall(Vorgabeknopf(add<ui::BitButton>(), "Maxidrall", Text::VorgabeMaxidrall, 354, 39, 92,
                             61, MaxidrallBild(), ui::GlyphLayout::Top)),
      SoundBox(ui::place(add<ui::CheckBox>(), "SoundBox", 231, 143, 59, 14)),
      OKBtn(ui::place(add<ui::BitButton>(ui::BitButtonKind::Ok), "OKBtn", 10, 177, 92, 27)),
      CancelBtn(
          ui::place(add<ui::BitButton>(ui::BitButtonKind::Cancel), "CancelBtn", 115, 177, 91, 27)) {
    name = "Optionen";
    help_context = Hilfethema::Einstellungen;
    // Starting texts in the format of ZahlAlsText; Bearbeiten replaces them before it shows the
    // dialog.
    reihen_anz.set_text("10");
    spalten_anz.set_text("  4");
    farben_anz.set_text("  6");
    fenster_anz.set_text("  2");
    SoundBox.set_caption(Texte[Text::OptionenSound]);

    // Both buttons of a pair share one handler, which tells them apart by the sender.
    reihen_pl.on_click = reihen_mi.on_click = [this](ui::Window& s) { reihen_aend(s); };
    spalten_pl.on_click = spalten_mi.on_click = [this](ui::Window& s) { spalten_aend(s); };
    farben_pl.on_click = farben_mi.on_click = [this](ui::Window& s) { farben_aend(s); };
    fenster_pl.on_click = fenster_mi.on_click = [this](ui::Window& s) { fenster_aend(s); };
    Klassisch.on_click = [this](ui::Window&) { KlassischClick(); };
    Cool.on_click = [this](ui::Window&) { CoolClick(); };
    Maxidrall.on_click = [this](ui::Window&) { MaxidrallClick(); };

    // OK has the focus whenever the dialog opens.
    on_show = [this](ui::Window&) { set_active_control(&OKBtn); };
    set_active_control(&OKBtn);
}

std::optional<Einstellungen> TOptionen::Bearbeiten(const Einstellungen& e) {
    // Kept before the dialog is shown, because spalten_aend reads it during the clicks.
    InKraft = e;
    reihen_anz.set_text(ZahlAlsText(e.Reihen));
    spalten_anz.set_text(ZahlAlsText(e.Spalten));
    farben_anz.set_text(ZahlAlsText(e.Farben));
    fenster_anz.set_text(ZahlAlsText(e.Fenster));
    SoundBox.set_checked(e.SoundAn);
    if (ShowCentered() != ui::mrOk) return std::nullopt;
    // Starting from a copy carries over what the dialog has no control for, such as the palette.
    Einstellungen neu = e;
    neu.SoundAn = SoundBox.checked();
    neu.Reihen = static_cast<std::uint8_t>(TextAlsZahl(reihen_anz.text()));
    neu.Spalten = static_cast<std::uint8_t>(TextAlsZahl(spalten_anz.text()));
    neu.Farben = static_cast<std::uint8_t>(TextAlsZahl(farben_anz.text()));
    neu.Fenster = static_cast<std::uint8_t>(TextAlsZahl(fenster_anz.text()));
    return neu;
}

// Moves one field by a single step. Plus does nothing once the value has reached the fixed maximum
// or the screen's limit, and a value already above that limit is left there, not pulled down.
// Minus stops at the fixed minimum and does not ask `grenze`.
void TOptionen::Aendern(ui::Window& Sender, ui::BitButton& plus, ui::Edit& anzeige, Bereich bereich,
                        const std::function<int()>& grenze) {
    int n = TextAlsZahl(anzeige.text());
    // The address identifies the button, so the handler must be given the clicked control itself.
    if (&Sender == &plus) {
        // The screen's limit is asked only below the fixed one.
        if (n < bereich.Groesster && (!grenze || n < grenze())) ++n;
    } else if (n > bereich.Kleinster) {
        --n;
    }
    anzeige.set_text(ZahlAlsText(static_cast<std::uint8_t>(n)));
}

void TOptionen::reihen_aend(ui::Window& Sender) {
    Aendern(Sender, reihen_pl, reihen_anz, ReihenBereich, [] { return int{MaxReihen()}; });
}

void TOptionen::spalten_aend(ui::Window& Sender) {
    // The limit is computed from the positions the dialog was opened with, not from the number now
    // shown, so it does not shift with each click.
    Aendern(Sender, spalten_pl, spalten_anz, SpaltenBereich,
            [this] { return int{MaxSpalten(InKraft.Spalten)}; });
}

void TOptionen::farben_aend(ui::Window& Sender) {
    // Without a `grenze` only the fixed range applies, whatever the screen.
    Aendern(Sender, farben_pl, farben_anz, FarbenBereich);
}

void TOptionen::fenster_aend(ui::Window& Sender) {
    Aendern(Sender, fenster_pl, fenster_anz, FensterBereich);
}

// Changes the field texts only: InKraft keeps its values, and a preset reaches the caller only if
// the dialog is then closed with OK.
void TOptionen::Vorgabe(std::uint8_t reihen, std::uint8_t spalten, std::uint8_t farben) {
    reihen_anz.set_text(ZahlAlsText(reihen));
    spalten_anz.set_text(ZahlAlsText(spalten));
    farben_anz.set_text(ZahlAlsText(farben));
}

void TOptionen::KlassischClick() {
    Vorgabe(10, 4, 6);
}

void TOptionen::CoolClick() {
    Vorgabe(8, 6, 9);
}

void TOptionen::MaxidrallClick() {
    Vorgabe(16, 12, 12);
}

} // namespace dnk
