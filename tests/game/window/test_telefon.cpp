// Every dialog on the screens a phone's page chooses, portrait and landscape: it opens whole
// within the picture and the page shows all of it, at a whole block of device pixels that keeps
// the text readable where the phone's pixel ratio leaves room; the main window stays on the
// screen and the page shows the screen alone again once the dialog is gone.

#include "game/dialogs/Dnkfehlr.h"
#include "game/dialogs/Dnkinfo.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/settings/Dnkoptio.h"
#include "platform/backend/page_screen.h"
#include "platform/help/help_window.h"
#include "tests/game/programm_fixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace dnk::test {
namespace {

namespace backend = platform::backend;

struct Telefon {
    const char* name;
    platform::Size css;
    double ratio;
    platform::Size geraet() const {
        return {static_cast<int>(std::lround(css.width * ratio)),
                static_cast<int>(std::lround(css.height * ratio))};
    }
    // The screen the page chooses, with the game's main window as the program reports it.
    backend::HostScreen schirm() const {
        return backend::choose_page_screen(css, geraet(), [](platform::Size s) {
            const Platz p = StandardfensterAuf(s.width, s.height);
            return platform::Size{p.Breite, p.Hoehe};
        });
    }
};

const Telefon telefone[] = {
    {"360x640_2", {360, 640}, 2},         {"390x844_3", {390, 844}, 3},
    {"412x915_2_625", {412, 915}, 2.625}, {"640x360_2", {640, 360}, 2},
    {"844x390_3", {844, 390}, 3},         {"915x412_2_625", {915, 412}, 2.625},
};

class Telefondialoge : public ProgrammTest, public ::testing::WithParamInterface<Telefon> {
  protected:
    Telefondialoge() : ProgrammTest(GetParam().schirm().size, GetParam().schirm().room) {}
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(DNK_TEST_GAME_DIR) / "dnk.hlp",
                                   daten.pfad() / "dnk.hlp");
        Starten();
    }

    // The form's place within the part of the picture shown, and the CSS pixels of its text.
    void PruefeGanz(const ui::Form& f, const std::string& was) {
        SCOPED_TRACE(was);
        const ui::Size teil = session.screen().shown_part();
        const ui::Rect gezeigt{0, 0, teil.width, teil.height};
        EXPECT_EQ(f.bounds().intersect(gezeigt), f.bounds())
            << f.left() << "," << f.top() << " " << f.width() << "x" << f.height() << " within "
            << teil.width << "x" << teil.height;
        // The page shows the part at the largest whole block of device pixels that fits.
        const platform::Size g = GetParam().geraet();
        const int block = std::min(g.width / teil.width, g.height / teil.height);
        ASSERT_GE(block, 1);
        // The dialogs' text is 13 pixels high; where the ratio gives at least two device pixels
        // to a pixel of the room, it reads at 8 CSS pixels or more.
        const platform::Size raum = session.screen().room();
        if (std::min(g.width / raum.width, g.height / raum.height) >= 2) {
            EXPECT_GE(13.0 * block / GetParam().ratio, 8.0) << "block " << block;
        }
        bildAblegen(f, std::string(GetParam().name) + "_" + was);
    }

    // Opens a dialog with `oeffnen`, looks at it while it waits, and closes it with Escape.
    void ModalPruefen(const std::string& was, const std::function<void()>& oeffnen) {
        int gesehen = 0;
        antworten([&](const ui::Form& f) {
            if (gesehen++ == 0) PruefeGanz(f, was);
            session.display().key(ui::keys::Escape);
        });
        oeffnen();
        EXPECT_EQ(gesehen, 1) << was;
        run();
        EXPECT_EQ(session.screen().shown_part(), session.screen().size())
            << "the screen alone once " << was << " is closed";
    }
};

TEST_P(Telefondialoge, EveryDialogOpensWholeAndIsShownWhole) {
    const ui::Rect schirm{0, 0, session.screen().width(), session.screen().height()};
    EXPECT_EQ(w->bounds().intersect(schirm), w->bounds()) << "the main window on the screen";
    EXPECT_EQ(session.screen().shown_part(), session.screen().size());

    ModalPruefen("options", [&] { w->Optionen_KIick(); });
    ModalPruefen("high_scores", [&] { w->Hiscores1Click(); });
    ModalPruefen("name_entry", [&] { NamenAbfragen(programm->HS_Ein_Win, "Name", 756); });
    ModalPruefen("info", [&] { w->Info2Click(); });
    ModalPruefen("not_saved", [&] { SpeicherfehlerMelden(programm->FehlerWin, ArtHighscores); });
    ModalPruefen("colours", [&] {
        w->Farbdialog.full_open = true;
        w->Farbdialog.execute();
    });
    ModalPruefen("message_box", [&] {
        std::filesystem::remove(daten.pfad() / "dnk.hlp");
        w->Hilfe2Click();
    });

    std::filesystem::copy_file(std::filesystem::path(DNK_TEST_GAME_DIR) / "dnk.hlp",
                               daten.pfad() / "dnk.hlp");
    session.display().key(ui::keys::F1);
    run();
    const platform::help::HelpWindow* hilfe = programm->Hilfe.window();
    ASSERT_NE(hilfe, nullptr);
    ASSERT_TRUE(hilfe->visible());
    PruefeGanz(*hilfe, "help");
    session.display().key(ui::keys::Escape);
    run();
    EXPECT_EQ(session.screen().shown_part(), session.screen().size());
}

INSTANTIATE_TEST_SUITE_P(Telefone, Telefondialoge, ::testing::ValuesIn(telefone),
                         [](const auto& telefon) { return std::string(telefon.param.name); });

} // namespace
} // namespace dnk::test
