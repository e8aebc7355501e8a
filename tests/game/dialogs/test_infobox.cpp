// The info box over the main window.

#include "game/dialogs/Dnkinfo.h"
#include "tests/game/programm_fixture.h"

#include <gtest/gtest.h>

namespace dnk::test {
namespace {

using Infobox_ = LaufendesProgramm;

// Opens the same box three times and closes it a different way each round, after checking the
// texts and icon it carries.
TEST_F(Infobox_, ShowsNameVersionIconAndClosesEveryWay) {
    TAboutBox& a = programm->AboutBox;
    EXPECT_EQ(a.ProductName.caption(), "Denko Maxidrall");
    EXPECT_EQ(a.ProductName.font().height, 19);
    EXPECT_EQ(a.ProductName.font().color, platform::gfx::colors::Red);
    EXPECT_EQ(a.Version.caption(), "Version 1 / 1996");
    EXPECT_EQ(a.ProgramIcon.picture().width(), w->icon.width());
    EXPECT_TRUE(a.ProgramIcon.stretch());
    EXPECT_TRUE(a.OKButton.is_default());
    for (const ui::Label* l : {&a.Vermerk, &a.Comments, &a.Label1, &a.Label2})
        EXPECT_FALSE(l->caption().empty()) << l->name;

    const int schliessen[] = {0, 1, 2}; // the OK button, Enter, the close box
    for (int art : schliessen) {
        // Starts false, so a box that never opens fails the check just like one with the focus
        // elsewhere.
        bool fokus_ok = false;
        // Has to be set before Info2Click, since the script is what answers the box; it reads the
        // focus before sending the input that closes it.
        session.display().set_script([&](const ui::Form* modal) {
            if (modal != &a) return;
            fokus_ok = session.screen().focus() == &a.OKButton;
            if (art == 0) bildAblegen(a, "infobox");
            if (art == 0)
                session.display().click(a.OKButton.client_to_screen({10, 10}));
            else if (art == 1)
                session.display().key(ui::keys::Return);
            else
                session.display().key(ui::keys::F4, ui::shift::Alt);
        });
        // Showing the box must neither start nor end a game, so the flag is compared with its
        // value from before the call.
        const bool lief = w->Partie.Stand.SpielLaeuft;
        w->Info2Click();
        session.run_until_idle();
        EXPECT_TRUE(fokus_ok) << art;
        EXPECT_FALSE(a.visible()) << art;
        EXPECT_EQ(w->Partie.Stand.SpielLaeuft, lief);
    }
}

TEST_F(Infobox_, TheIconKeepsItsOwnSizeAndClearsThePanelsEdge) {
    TAboutBox& a = programm->AboutBox;
    const platform::gfx::Surface& icon = w->icon;
    ASSERT_EQ(icon.height(), 32);
    // Mismatches are collected while the box is open and reported once it has closed.
    std::vector<std::pair<ui::Point, platform::gfx::Pixel>> falsch;
    session.display().set_script([&](const ui::Form* modal) {
        if (modal != &a) return;
        // The picture's place is 47 x 44; the icon fills its upper left 32 x 32, the rest
        // shows the panel, down to the bevel that ends the panel 2 pixels below the place.
        const platform::gfx::Surface& schirm = session.screen().frame();
        auto pruefe = [&](int x, int y, platform::gfx::Pixel soll) {
            const ui::Point p = a.ProgramIcon.client_to_screen({x, y});
            if (schirm.at(p.x, p.y) != soll) falsch.push_back({{x, y}, schirm.at(p.x, p.y)});
        };
        const platform::gfx::Pixel flaeche = platform::gfx::to_pixel(a.Panel1.color());
        // Row 31 is the icon's last. Stretched over the place's 44 rows, the picture would show
        // about icon row 22 here, which tells the two sizes apart.
        for (int x : {0, 16, 31}) pruefe(x, 31, icon.at(x, 31));
        // Row 43 and column 46 are the last of the place, so a panel edge reaching into it shows
        // up here.
        for (int x : {0, 16, 31, 40, 46}) pruefe(x, 43, flaeche);
        pruefe(40, 10, flaeche);
        session.display().key(ui::keys::Return);
    });
    w->Info2Click();
    session.run_until_idle();
    for (const auto& [p, farbe] : falsch)
        ADD_FAILURE() << p.x << "," << p.y << ": " << std::hex << farbe;
}

} // namespace
} // namespace dnk::test
