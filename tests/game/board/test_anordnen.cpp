#include "game/board/anordnen.h"
#include "game/board/geometrie.h"
#include "tests/game/programm_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace dnk::test {
namespace {

using Anordnen_ = LaufendesProgramm;

ui::Rect Rechteck(const Platz& p) {
    return ui::Rect::from_size(p.Links, p.Oben, p.Breite, p.Hoehe);
}

TEST_F(Anordnen_, DefaultWindowIsCentredWithEveryControlInPlace) {
    EXPECT_EQ(S->Einstellungen.Fenster, 4);
    EXPECT_EQ(w->bounds(), ui::Rect::from_size(312, 129, 400, 510));
    EXPECT_EQ(w->client_width(), 392);
    EXPECT_EQ(w->client_height(), 464);
    EXPECT_EQ(w->menu_lines(), 1);
    EXPECT_EQ(w->font().height, gfx::Font::points_to_pixels(10));
    EXPECT_EQ(w->font().family, "Helvetica");

    const Anordnung a = AnordnungBerechnen(10, 4, 4);
    const std::pair<ui::Window*, Platz> steuerelemente[] = {
        {&w->Punkte_label, a.Punkte_label},
        {&w->Punkte, a.Punkte},
        {&w->go, a.go},
        {&w->Auswahl, a.Auswahl},
        {&w->Auswahl_PB, a.Auswahl_PB},
        {&w->Neu, a.Neu},
        {&w->Loesung, a.Loesung},
        {&w->Loesung_PB, a.Loesung_PB},
        {&w->Brett, a.Brett},
        {&w->Brett_PB, a.Brett_PB},
        {&w->Auswertung, a.Auswertung},
        {&w->Auswertung_PB, a.Auswertung_PB},
    };
    for (const auto& [teil, platz] : steuerelemente)
        EXPECT_EQ(teil->bounds(), Rechteck(platz)) << teil->name;
    // The board's paint box begins inside the panel's single border.
    EXPECT_EQ(schirm(w->Brett_PB, 0, 0), schirm(*w, 152 + 1, 76 + 1));
}

// A drag of the sizing border is applied once, on release, as one size change.
class Ziehen : public LaufendesProgramm {
  public:
    void ziehen(ui::Point von, ui::Point nach) {
        session.display().mouse_down(von);
        session.display().move(nach);
        session.display().mouse_up(nach);
        run();
    }
    ui::Point unten() const { return {w->left() + 200, w->top() + w->height() - 2}; }
    ui::Point rechts() const { return {w->left() + w->width() - 2, w->top() + 200}; }
    ui::Point ecke() const { return {w->left() + w->width() - 2, w->top() + w->height() - 2}; }
};

TEST_F(Ziehen, SnapsToTheStepTheLargerDimensionCallsFor) {
    const Bildschirmmasse m = BildschirmmasseAbfragen();
    struct Fall {
        const char* name;
        ui::Point (Ziehen::*griff)() const;
        int dx, dy;
        int schritt;
        ui::Point ecke;
    } faelle[] = {
        {"40 pixels wider snaps back", &Ziehen::rechts, 40, 0, 4, {312, 129}},
        {"111 pixels taller takes step 5, centred", &Ziehen::unten, 0, 111, 5, {263, 71}},
        {"60 pixels shorter takes step 3, corner kept", &Ziehen::unten, 0, -60, 3, {312, 129}},
        {"far beyond the screen gives the largest step", &Ziehen::ecke, 700, 700, 6, {0, 0}},
        {"below one step still gives step 1", &Ziehen::ecke, -390, -480, 1, {312, 129}},
    };
    for (const Fall& f : faelle) {
        S->Einstellungen.Fenster = 3;
        Anordnen(w->Partie, 4); // the default window, centred
        ASSERT_EQ(w->bounds(), ui::Rect::from_size(312, 129, 400, 510)) << f.name;
        const ui::Point von = (this->*f.griff)();
        ziehen(von, {von.x + f.dx, von.y + f.dy});
        EXPECT_EQ(S->Einstellungen.Fenster, f.schritt) << f.name;
        const int breite = AussenBreite(4, f.schritt, m);
        const int hoehe = AussenHoehe(10, f.schritt, w->menu_lines(), m);
        EXPECT_EQ(w->width(), breite) << f.name;
        EXPECT_EQ(w->height(), hoehe) << f.name;
        if (f.schritt == 6) {
            EXPECT_EQ(w->left(), ZentriertLinks(breite, m)) << f.name;
            EXPECT_EQ(w->top(), ZentriertOben(hoehe, m)) << f.name;
        } else {
            EXPECT_EQ(w->left(), f.ecke.x) << f.name;
            EXPECT_EQ(w->top(), f.ecke.y) << f.name;
        }
        EXPECT_FALSE(w->Partie.InAnordnung);
    }
    EXPECT_EQ(MaxFenster(*S), 6);
}

TEST_F(Ziehen, TallerWindowBecomesFiveHundredNinetyEightBySixHundredTwentySix) {
    ziehen(unten(), {unten().x, unten().y + 111});
    EXPECT_EQ(w->bounds(), ui::Rect::from_size(263, 71, 498, 626));
    EXPECT_EQ(w->font().height, gfx::Font::points_to_pixels(12));
    EXPECT_EQ(w->Brett_PB.bounds(), ui::Rect::from_size(0, 0, 165, 460));
}

// Steps 1 and 2 make the client area narrower than the menu bar: the bar wraps, and the outer
// height takes the extra lines so the board still ends inside the client area.
TEST_F(Anordnen_, NarrowWindowsTakeMoreMenuLines) {
    const Bildschirmmasse m = BildschirmmasseAbfragen();
    for (std::uint8_t u : {1, 2}) {
        Anordnen(w->Partie, u);
        EXPECT_GE(w->menu_lines(), 2) << "step " << int(u);
        EXPECT_GE(w->client_height(), (9 * 10 + 22) * u) << "step " << int(u);
        EXPECT_EQ(w->height(), AussenHoehe(10, u, w->menu_lines(), m)) << "step " << int(u);
    }
}

// A smaller step keeps the corner only while the window stays strictly inside the screen.
TEST_F(Anordnen_, ReachingTheScreenEdgeExactlyCentres) {
    const Bildschirmmasse m = BildschirmmasseAbfragen();
    const int breite3 = AussenBreite(4, 3, m); // 302
    struct Fall {
        int links, oben;
        ui::Point erwartet;
    } faelle[] = {
        {1024 - breite3 - 1, 50, {1024 - breite3 - 1, 50}},
        {1024 - breite3, 50, {ZentriertLinks(breite3, m), -1}},
        {20, 768 - AussenHoehe(10, 3, 1, m), {ZentriertLinks(breite3, m), -1}},
    };
    for (const Fall& f : faelle) {
        S->Einstellungen.Fenster = 3;
        Anordnen(w->Partie, 4);
        w->set_bounds(f.links, f.oben, w->width(), w->height());
        Anordnen(w->Partie, 3);
        EXPECT_EQ(w->left(), f.erwartet.x) << f.links << "," << f.oben;
        const int oben = f.erwartet.y >= 0 ? f.erwartet.y : ZentriertOben(w->height(), m);
        EXPECT_EQ(w->top(), oben) << f.links << "," << f.oben;
    }
}

class KleinerSchirm : public LaufendesProgramm {
  protected:
    KleinerSchirm() : LaufendesProgramm({640, 480}) {}
};

// A window taller than the screen is centred with its top at 0 and runs past the bottom; a
// wider one gets a negative left edge.
TEST_F(KleinerSchirm, WindowsLargerThanTheScreen) {
    EXPECT_EQ(MaxFenster(*S), 3);
    Anordnen(w->Partie, 5);
    EXPECT_EQ(w->top(), 0);
    EXPECT_GT(w->top() + w->height(), 480);
    S->Einstellungen.Reihen = 4;
    S->Einstellungen.Spalten = 12;
    Anordnen(w->Partie, 6);
    EXPECT_EQ(w->width(), (11 * 12 + 54) * 6 + 8);
    EXPECT_EQ(w->left(), (640 - w->width()) / 2);
    EXPECT_LT(w->left(), 0);
}

// A page on a phone chooses its screen by the size the built-in settings' window takes there:
// on screens that fit steps 4, 3, 2 and 1, the window the game opens has that size.
class Standardfenster : public LaufendesProgramm, public ::testing::WithParamInterface<ui::Size> {
  protected:
    Standardfenster() : LaufendesProgramm(GetParam()) {}
};

TEST_P(Standardfenster, IsTheWindowTheGameOpens) {
    const Platz p = StandardfensterAuf(GetParam().width, GetParam().height);
    EXPECT_EQ(w->width(), p.Breite);
    EXPECT_EQ(w->height(), p.Hoehe);
}

INSTANTIATE_TEST_SUITE_P(Schirme, Standardfenster,
                         ::testing::Values(ui::Size{1024, 768}, ui::Size{390, 844},
                                           ui::Size{1266, 585}, ui::Size{300, 310},
                                           ui::Size{350, 250}),
                         [](const ::testing::TestParamInfo<ui::Size>& p) {
                             return std::to_string(p.param.width) + "x" +
                                    std::to_string(p.param.height);
                         });

} // namespace
} // namespace dnk::test
