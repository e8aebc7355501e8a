// The installer's window as it opens, its way out, and the status line painted at once.

#include "platform/host/clock.h"
#include "tests/installer/installer_fixture.h"

#include <algorithm>
#include <cstdlib>

namespace inst::test {
namespace {

TEST_F(Installer_, OpensCentredWithItsPartsInPlaceAndTheDefaultPath) {
    Starten(false);
    EXPECT_EQ(w->caption(), "Installation");
    // Whole-number division drops the half pixels: (1024 - 445) / 2 is 289 and (768 - 327) / 2 is
    // 220.
    EXPECT_EQ(w->bounds(), ui::Rect::from_size((1024 - 445) / 2, (768 - 327) / 2, 445, 327));
    EXPECT_EQ(w->font().family, "System");
    EXPECT_EQ(w->font().height, 13);
    EXPECT_TRUE(w->Pfad.focused());
    EXPECT_EQ(w->Pfad.text(), "C:\\DNK");
    EXPECT_EQ(w->Pfad.max_length(), 240);
    EXPECT_EQ(w->inst_titel.caption(), "\"Denko Maxidrall\"");
    EXPECT_EQ(w->inst_titel.font(), (platform::gfx::Font{"MS Sans Serif", 20, true, false, false,
                                                         platform::gfx::colors::Black}));
    EXPECT_TRUE(w->Label2.transparent());
    EXPECT_TRUE(w->inst_titel.transparent());
    EXPECT_EQ(w->Meldung.caption(), "");
    EXPECT_EQ(w->Bevel2.shape(), ui::BevelShape::TopLine);
    EXPECT_EQ(w->Bevel2.style(), ui::BevelStyle::Raised);
    EXPECT_EQ(w->Bevel1.style(), ui::BevelStyle::Lowered);
    EXPECT_TRUE(w->BitBtn1.is_default());
    EXPECT_TRUE(w->BitBtn2.is_cancel());
    EXPECT_EQ(w->BitBtn1.kind(), ui::BitButtonKind::Ok);
    EXPECT_EQ(w->BitBtn2.kind(), ui::BitButtonKind::Cancel);

    // Refers to the part instead of holding it, so a table of these must not outlive the window.
    struct Teil {
        ui::Window& teil;
        ui::Rect platz;
        const char* text;
    };
    const Teil teile[] = {
        {w->Shape1, ui::Rect::from_size(20, 16, 397, 47), ""},
        {w->Label2, ui::Rect::from_size(28, 34, 104, 16), "Installation von:"},
        {w->inst_titel, ui::Rect::from_size(148, 28, 253, 25), "\"Denko Maxidrall\""},
        {w->Bevel1, ui::Rect::from_size(20, 88, 397, 137), ""},
        {w->Label1, ui::Rect::from_size(70, 108, 297, 16),
         "Geben Sie den Zielpfad für die Installation an:"},
        {w->Pfad, ui::Rect::from_size(48, 142, 341, 24), "C:\\DNK"},
        {w->Bevel2, ui::Rect::from_size(20, 182, 397, 13), ""},
        {w->Meldung, ui::Rect::from_size(48, 198, 341, 16), ""},
        {w->BitBtn1, ui::Rect::from_size(20, 248, 113, 33), "Installieren"},
        {w->BitBtn2, ui::Rect::from_size(236, 248, 181, 33), "Installation abbrechen"},
    };
    for (const Teil& t : teile) {
        EXPECT_EQ(t.teil.bounds(), t.platz) << t.teil.name;
        EXPECT_EQ(t.teil.caption(), t.text) << t.teil.name;
    }
    if (const char* ordner = std::getenv("DNK_UI_SHOTS"))
        session->save_png(*w, std::string(ordner) + "/installation.png");
}

TEST_F(Installer_, CancellingEndsTheProgramAndTouchesNothing) {
    struct Fall {
        const char* was;
        std::function<void()> eingabe;
    };
    // The inputs are built before a window exists. They reach w and session through the fixture
    // when called, so each pass acts on the window that Starten has just made.
    const Fall faelle[] = {
        {"click",
         [&] {
             // The bounds are in the window's client coordinates while the display takes screen
             // ones. With the button's corner at 236,248 the click lands at 246,258 in the client
             // area, well inside it.
             const ui::Rect b = w->BitBtn2.bounds();
             session->display().click(w->client_to_screen({b.left + 10, b.top + 10}));
         }},
        {"Esc", [&] { session->display().key(ui::keys::Escape); }},
    };
    for (const Fall& f : faelle) {
        Starten(false);
        f.eingabe();
        session->run_until_idle();
        EXPECT_TRUE(Beendet()) << f.was;
        EXPECT_FALSE(w->visible()) << f.was;
        EXPECT_TRUE(fs::is_empty(laufwerk)) << f.was;
        // Drops this pass's session, so that the second way out begins with a new one and not with
        // a program that has already ended.
        session.reset();
    }
}

TEST_F(Installer_, EnterInstalls) {
    Starten();
    // Has to be in place before Enter is sent, so that a modal form opened during the installation
    // is answered with Enter. A call without a modal form does nothing.
    session->display().set_script([&](const ui::Form* modal) {
        if (modal) session->display().key(ui::keys::Return);
    });
    session->display().key(ui::keys::Return);
    session->run_until_idle();
    EXPECT_TRUE(Beendet());
    EXPECT_TRUE(fs::exists(laufwerk / "DNK" / "denkomax.cfg"));
}

// The status line's pixels on the window's surface.
std::vector<platform::gfx::Pixel> Statuszeile(const TInstallation& w) {
    const ui::Point o = w.Meldung.client_origin_on_surface();
    std::vector<platform::gfx::Pixel> pixel;
    // Goes row by row from the top left, so that two captures compare pixel for pixel; at 341 x 16
    // each has 5456 of them.
    for (int y = 0; y < w.Meldung.height(); ++y)
        for (int x = 0; x < w.Meldung.width(); ++x)
            pixel.push_back(w.picture().at(o.x + x, o.y + y));
    return pixel;
}

TEST_F(Installer_, EachStatusIsOnTheScreenBeforeItsStepRuns) {
    Starten();
    // The program manager's first command reads the tick counter: by then the window must
    // already show "Icon wird im Dateimanager plaziert..." without any further painting.
    std::vector<platform::gfx::Pixel> gezeigt, frisch;
    std::string text;
    platform::host::set_tick_hook([&] {
        // Later ticks return at once, which keeps the captures those of the first command.
        if (!gezeigt.empty()) return;
        // The surface is copied before repaint(): the other way round, a status that had been set
        // but not painted would be painted here and go unnoticed.
        gezeigt = Statuszeile(*w);
        text = w->Meldung.caption();
        w->Meldung.repaint();
        frisch = Statuszeile(*w);
    });
    Installieren("C:\\DNK");
    // The hook refers to local variables of this test and must be gone before they are.
    platform::host::set_tick_hook({});
    EXPECT_EQ(text, "Icon wird im Dateimanager plaziert...");
    // Ends the test if the hook captured nothing, since front() below needs at least one pixel.
    ASSERT_FALSE(gezeigt.empty());
    EXPECT_EQ(gezeigt, frisch);
    // Counts the pixels equal to the first one; an area of a single colour would give the full
    // number.
    EXPECT_NE(std::count(gezeigt.begin(), gezeigt.end(), gezeigt.front()),
              static_cast<std::ptrdiff_t>(gezeigt.size())); // some text is drawn
}

} // namespace
} // namespace inst::test
