// The game in German and in English: every window and dialog the player can open keeps its
// geometry in both, the words differ only where words stand, and every English caption fits
// its control at the default window step and at step 1; the player's files do not change.
// DNK_UI_SHOTS keeps the pictures.

#include "game/board/anordnen.h"
#include "game/dialogs/Dnkfehlr.h"
#include "game/dialogs/Dnkinfo.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/highscores/highscoreliste.h"
#include "game/settings/Dnkoptio.h"
#include "platform/help/help_window.h"
#include "platform/sys/dos_error.h"
#include "platform/ui/application.h"
#include "tests/game/programm_fixture.h"
#include "tests/platform/ui/captions_fit.h"

#include <filesystem>
#include <map>

namespace dnk::test {
namespace {

using platform::Language;
namespace testing_ui = platform::ui::testing;

// A form as the player saw it.
struct Aufnahme {
    gfx::Surface bild;
    ui::Rect platz;                   // on the screen, frame included
    std::vector<ui::Rect> woerter;    // where it draws words
    std::vector<std::string> zu_lang; // captions that do not fit
    bool fest = true;                 // of fixed geometry
};

// The program in one language, every form opened once and taken down as it showed.
class Aufnehmer : public ProgrammTest {
  public:
    explicit Aufnehmer(Language sprache) : sprache_(sprache) {
        platform::set_language(sprache);
        std::filesystem::copy_file(std::filesystem::path(DNK_TEST_GAME_DIR) / "dnk.hlp",
                                   daten.pfad() / "dnk.hlp");
    }
    ~Aufnehmer() override { platform::set_language(Language::German); }
    void TestBody() override {}

    std::map<std::string, Aufnahme> AllesAufnehmen() {
        Starten();
        Aufnehmen(*w, "hauptfenster");
        Anordnen(w->Partie, 1);
        run();
        Aufnehmen(*w, "hauptfenster_schritt1");
        Anordnen(w->Partie, 4);
        run();

        // Each dialog as it opens, then closed with Escape.
        antworten([this](const ui::Form& f) {
            Aufnehmen(f, f.name.empty() ? "Farbdialog" : f.name, f.name != "MessageBox");
            session.display().key(ui::keys::Escape);
        });
        w->Optionen_KIick();
        w->Hiscores1Click();
        NamenAbfragen(programm->HS_Ein_Win, "Graf Zahlreich", 44789760);
        w->Info2Click();
        SpeicherfehlerMelden(programm->FehlerWin, ArtHighscores);
        SpeicherfehlerMelden(programm->FehlerWin, ArtEinstellungen);
        w->Farbdialog.execute();
        // The message boxes: the standard error box, and the help engine's own.
        ui::application().show_exception(
            std::make_exception_ptr(platform::sys::DosError(platform::sys::dos::FileNotFound)));
        programm->Hilfe.win_help(w, "C:\\NIRGENDS\\VERZEICH\\DNK.HLP", platform::help::HELP_CONTEXT,
                                 0);
        // The help window, which is not modal.
        w->Hilfe2Click();
        run();
        Aufnehmen(*programm->Hilfe.window(), "hilfe", false);
        return std::move(bilder_);
    }

  private:
    // A form of fixed geometry keeps its place and its pixels but for its words; a message
    // box and the help window take the size of their words.
    void Aufnehmen(const ui::Form& f, std::string name, bool fest = true) {
        while (bilder_.count(name)) name += "+";
        ui::Form& form = const_cast<ui::Form&>(f);
        bilder_[name] = {form.device_context().surface(), f.bounds(), testing_ui::word_areas(f),
                         testing_ui::cut_captions(f), fest};
        bildAblegen(f, name + (sprache_ == Language::English ? "_en" : "_de"));
    }

    Language sprache_;
    std::map<std::string, Aufnahme> bilder_;
};

TEST(Sprachen, EnglishFitsEveryControlAndChangesOnlyTheWords) {
    std::map<std::string, Aufnahme> deutsch, englisch;
    {
        Aufnehmer a(Language::German);
        deutsch = a.AllesAufnehmen();
    }
    {
        Aufnehmer a(Language::English);
        englisch = a.AllesAufnehmen();
    }
    ASSERT_EQ(deutsch.size(), englisch.size());
    EXPECT_GE(englisch.size(), 12u);
    for (const auto& [name, en] : englisch) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(deutsch.count(name));
        const Aufnahme& de = deutsch.at(name);
        // Where the German is cut too, the words are names and figures that no language
        // changes, at a step too small for them.
        for (const std::string& zu_lang : en.zu_lang)
            EXPECT_NE(std::find(de.zu_lang.begin(), de.zu_lang.end(), zu_lang), de.zu_lang.end())
                << zu_lang;
        if (!en.fest) continue;
        EXPECT_EQ(en.platz, de.platz);
        const auto anders = testing_ui::differences_outside(de.bild, en.bild, en.woerter);
        EXPECT_TRUE(anders.empty()) << anders.size() << " pixels, the first at " << anders.front();
        // Words did change.
        EXPECT_FALSE(testing_ui::differences_outside(de.bild, en.bild, {}).empty());
    }
}

// The program in one language, saving its settings and a list with a new entry.
class Spieler : public ProgrammTest {
  public:
    explicit Spieler(Language sprache) { platform::set_language(sprache); }
    ~Spieler() override { platform::set_language(Language::German); }
    void TestBody() override {}

    // The player's two files after saving, found under the names the game gave them; those
    // given are there before the program starts.
    std::map<std::string, Bytes> Speichern(const std::map<std::string, Bytes>& vorher = {}) {
        for (const auto& [name, bytes] : vorher) daten.schreiben(name, bytes);
        Starten();
        if (vorher.empty()) {
            S->Einstellungen.Spalten = 5;
            S->Einstellungen.Farbtabelle[3] = 0x123456;
            HighscoreEinreihen(w->Highscoreliste, 1, 44789760, "Zoë Übermut");
        }
        w->Einstellungenspeichern1Click();
        HighscoresSpeichern(w->Highscoreliste, programm->FehlerWin);
        std::map<std::string, Bytes> dateien;
        for (const std::string& name : daten.weitere()) dateien[name] = daten.lesen(name);
        return dateien;
    }
};

// DENKOMAX.CFG and DNKHIGH.DAT are the same bytes in either language, and what one saved the
// other reads as it was.
TEST(Sprachen, TheFilesAreTheSameInEitherLanguage) {
    const auto deutsch = Spieler(Language::German).Speichern();
    const auto englisch = Spieler(Language::English).Speichern();
    ASSERT_EQ(deutsch.size(), 2u);
    EXPECT_EQ(deutsch, englisch);
    EXPECT_EQ(Spieler(Language::English).Speichern(deutsch), deutsch);
    EXPECT_EQ(Spieler(Language::German).Speichern(englisch), englisch);
}

} // namespace
} // namespace dnk::test
