// The installer's texts: German as it always was, and every English one short enough for the
// control it shows in, which keeps its German place and size.

#include "installer/texte.h"
#include "platform/gfx/canvas.h"
#include "tests/installer/installer_fixture.h"

namespace inst::test {
namespace {

namespace gfx = platform::gfx;

class Texte_ : public Installer_ {
  protected:
    void TearDown() override {
        platform::set_language(platform::Language::German);
        Installer_::TearDown();
    }

    int Breite(const ui::Window& control, std::string_view text) {
        gfx::Surface scratch(1, 1);
        gfx::Canvas m(scratch);
        m.font = control.font();
        return m
            .measure_text({0, 0, 1 << 20, 1 << 20}, text,
                          gfx::text::SingleLine | gfx::text::NoPrefix)
            .width;
    }
};

TEST_F(Texte_, GermanShowsUntilAnotherLanguageIsChosen) {
    Starten(false);
    EXPECT_EQ(w->caption(), "Installation");
    EXPECT_EQ(w->Label1.caption(), "Geben Sie den Zielpfad für die Installation an:");
    EXPECT_EQ(w->BitBtn2.caption(), "Installation abbrechen");
    EXPECT_EQ(TextMit(Text::Erfolg, {Produkt}),
              "Das Spiel wurde erfolgreich installiert. Ich wünsche viel Spaß mit \"Denko "
              "Maxidrall\"!");
}

TEST_F(Texte_, EveryEnglishTextFitsItsControl) {
    platform::set_language(platform::Language::English);
    Starten(false);
    EXPECT_EQ(w->BitBtn1.caption(), "Install");
    // A button's caption shares its face with the picture and the bevel, 4 pixels each side.
    const auto platz_im_knopf = [](const ui::BitButton& b) {
        return b.bounds().width() - 2 * 4 - (b.glyph() ? b.glyph()->width() + 4 : 0);
    };
    struct Fall {
        const ui::Window& control;
        Text text;
        int platz;
    };
    const Fall faelle[] = {
        {w->Label2, Text::InstallationVon, w->Label2.bounds().width()},
        {w->Label1, Text::ZielpfadAngeben, w->Label1.bounds().width()},
        {w->BitBtn1, Text::Installieren, platz_im_knopf(w->BitBtn1)},
        {w->BitBtn2, Text::InstallationAbbrechen, platz_im_knopf(w->BitBtn2)},
        {w->Meldung, Text::PfadWirdAngelegt, w->Meldung.bounds().width()},
        {w->Meldung, Text::DateienWerdenKopiert, w->Meldung.bounds().width()},
        {w->Meldung, Text::IconWirdPlaziert, w->Meldung.bounds().width()},
        {w->Meldung, Text::Fertig, w->Meldung.bounds().width()},
    };
    for (const Fall& f : faelle) {
        const platform::TextRow<Text>& zeile = Texte.row(f.text);
        EXPECT_LE(Breite(f.control, zeile.english), f.platz) << zeile.english;
        EXPECT_LE(Breite(f.control, zeile.german), f.platz) << zeile.german;
    }
    // Every row has its English, with the German's placeholders.
    for (const auto& zeile : Texte) {
        EXPECT_FALSE(zeile.english.empty()) << zeile.german;
        for (const char* platzhalter : {"{1}", "{2}"})
            EXPECT_EQ(zeile.german.find(platzhalter) == std::string_view::npos,
                      zeile.english.find(platzhalter) == std::string_view::npos)
                << zeile.german;
    }
}

} // namespace
} // namespace inst::test
