/*
 * Builds the high-score window once and refills it for every showing. The constructor places the
 * heading, frame and button, then has ZeilenAnlegen create twelve rows of labels and keep pointers
 * to them. HighscoresZeigen later writes names and scores through those pointers, while the rank
 * numbers stay as first set.
 */
#include "game/highscores/Dnkhighs.h"

#include "game/dialogs/hilfethemen.h"
#include "game/model/punkte.h"
#include "game/texte/texte.h"
#include "platform/ui/button_glyphs.h"

#include <string>

namespace dnk {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// Places of one row. The rank label's left edge and width change together so that its right edge
// stays at 33: row 2 has 23 + 10, row 10 with its two digits 16 + 17. The heights are separate
// because they can differ within a row, as in row 7 with its rank at 192 and its name at 190.
struct Zeile {
    const char* rang_name;
    int rang_x, rang_y, rang_breite, name_y, score_y;
};

// Rows 2 to 12; row 1 has its own places and fonts.
constexpr Zeile Zeilen[] = {
    {"Label2", 23, 101, 10, 101, 101},  {"Label8", 23, 119, 10, 119, 119},
    {"Label11", 23, 137, 10, 137, 137}, {"Label14", 23, 154, 10, 154, 154},
    {"Label17", 20, 172, 13, 172, 172}, {"Label20", 23, 192, 10, 190, 190},
    {"Label23", 23, 208, 10, 208, 208}, {"Label26", 23, 226, 10, 226, 226},
    {"Label29", 16, 244, 17, 244, 244}, {"Label32", 16, 262, 17, 262, 262},
    {"Label35", 16, 278, 17, 278, 278},
};

// A right-pointing green arrow for the button that closes the list.
gfx::Surface WeiterBild() {
    // Sixteen strings of sixteen characters draw the arrow: k forms the outline, G the filling and
    // g the edge along the lower side of the head.
    return ui::glyph_from_rows({
        "................",
        "................",
        ".........k......",
        ".........kk.....",
        ".........kGk....",
        ".........kGGk...",
        "..kkkkkkkkGGGk..",
        "..kGGGGGGGGGGGk.",
        "..kGGGGGGGGGGgk.",
        "..kkkkkkkkGGgk..",
        ".........kGgk...",
        ".........kgk....",
        ".........kk.....",
        ".........k......",
        "................",
        "................",
    });
}

ui::Label& Feste(ui::Label& l, std::string name, int x, int y, int breite, int hoehe,
                 ui::Alignment ausrichtung) {
    ui::place(l, name, x, y, breite, hoehe).set_alignment(ausrichtung);
    // Names are typed by players, so an ampersand in one has to appear as itself and not mark a
    // shortcut key.
    l.set_show_accel_char(false);
    return l;
}

} // namespace

THighScoreWin::THighScoreWin(Spielbesitzer& besitzer)
    : TCenteredForm(besitzer, Texte[Text::HighscoreTitel], 317, 353,
                    {"MS Sans Serif", 11, true, false, false, gfx::colors::Black}),
      Label1(add<ui::Label>()), Bevel1(add<ui::Bevel>()), OKBtn(add<ui::BitButton>()) {
    name = "HighScoreWin";
    help_context = Hilfethema::PunkteUndHighscores;
    Feste(Label1, "Label1", 54, 10, 209, 31, ui::Alignment::Center);
    Label1.set_caption(Texte[Text::HighscoreUeberschrift]);
    Label1.set_font({"Helvetica", 27, false, true, true, gfx::colors::Red});

    Bevel1.name = "Bevel1";
    Bevel1.set_bounds(8, 59, 300, 241);
    Bevel1.set_shape(ui::BevelShape::Frame);
    Bevel1.set_style(ui::BevelStyle::Raised);

    OKBtn.name = "OKBtn";
    OKBtn.set_bounds(98, 309, 121, 40);
    OKBtn.set_caption(Texte[Text::HighscoreWeiter]);
    OKBtn.set_glyph(WeiterBild());
    OKBtn.set_modal_result(ui::mrOk);
    OKBtn.set_default(true);
    OKBtn.tab_stop = true;

    ZeilenAnlegen();
}

// The form owns the labels; the three arrays only point to them. Each entry from 1 to 12 must be
// set here, since HighscoresZeigen uses the name and score pointers without a check.
void THighScoreWin::ZeilenAnlegen() {
    const ui::Alignment rechts = ui::Alignment::Right;
    const gfx::Font gross{"Helvetica", 16, true, false, false, gfx::colors::Yellow};
    Rang[1] = &Feste(add<ui::Label>(), "Label3", 20, 72, 13, 19, rechts);
    Name[1] = &Feste(add<ui::Label>(), "Name1", 39, 72, 187, 19, ui::Alignment::Left);
    Score[1] = &Feste(add<ui::Label>(), "Score1", 221, 73, 81, 16, rechts);
    Rang[1]->set_font(gross);
    Name[1]->set_font(gross);
    Score[1]->set_font({"MS Sans Serif", 15, true, false, false, gfx::colors::Yellow});
    for (int k = 2; k <= 12; ++k) {
        // The table starts at row 2, so k = 2 reads Zeilen[0] and k = 12 reads Zeilen[10], its
        // last element.
        const Zeile& z = Zeilen[k - 2];
        const std::string n = std::to_string(k);
        Rang[k] =
            &Feste(add<ui::Label>(), z.rang_name, z.rang_x, z.rang_y, z.rang_breite, 13, rechts);
        Name[k] = &Feste(add<ui::Label>(), "Name" + n, 42, z.name_y, 196, 13, ui::Alignment::Left);
        Score[k] = &Feste(add<ui::Label>(), "Score" + n, 234, z.score_y, 65, 13, rechts);
    }
    for (int k = 1; k <= 12; ++k) Rang[k]->set_caption(std::to_string(k) + ".");
}

void HighscoresZeigen(THighScoreWin& d, const HighscoreTabelle& Highscoreliste, Soundbank& sounds,
                      bool SoundAn) {
    // Runs over the length of the list, while the rows are built for a fixed twelve: a longer list
    // needs more places in Zeilen and larger label arrays first.
    for (int k = 1; k <= AnzahlHighscores; ++k) {
        d.Name[k]->set_caption(Highscoreliste[k].Name);
        d.Score[k]->set_caption(PunkteText(Highscoreliste[k].Score));
    }
    // Started before the form is shown, because ShowCentered returns only once the list is closed.
    if (SoundAn) sounds.SoundSpielen(Sound::Highscoreliste);
    d.set_active_control(&d.OKBtn);
    d.ShowCentered();
    sounds.SoundStoppen();
}

} // namespace dnk
