// The installer's texts: German as it always was, and every text short enough for the control
// it shows in, which keeps its German place and size in English.

#include "installer/texte.h"
#include "tests/installer/installer_fixture.h"
#include "tests/platform/ui/captions_fit.h"

#include <string>
#include <vector>

namespace inst::test {
namespace {

class Texte_ : public Installer_ {
  protected:
    void TearDown() override {
        platform::set_language(platform::Language::German);
        Installer_::TearDown();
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

// The window in each language, with each line of its status shown.
TEST_F(Texte_, EveryTextFitsItsControlInEachLanguage) {
    for (const platform::Language l : {platform::Language::German, platform::Language::English}) {
        platform::set_language(l);
        Starten(false);
        for (const Text status : {Text::PfadWirdAngelegt, Text::DateienWerdenKopiert,
                                  Text::IconWirdPlaziert, Text::Fertig}) {
            w->Meldung.set_caption(TextVon(status));
            EXPECT_EQ(platform::ui::testing::cut_captions(*w), std::vector<std::string>{});
        }
        EXPECT_EQ(w->BitBtn1.caption(),
                  l == platform::Language::English ? "Install" : "Installieren");
    }
}

} // namespace
} // namespace inst::test
