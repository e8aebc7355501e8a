#include "game/board/neuzeichnen.h"
#include "tests/game/programm_fixture.h"

#include <gtest/gtest.h>

namespace dnk::test {
namespace {

class Stift : public LaufendesProgramm {
  protected:
    void SetUp() override {
        LaufendesProgramm::SetUp();
        // Every painter counts, so a move can be shown to repaint nothing.
        for (ui::Window* f :
             {static_cast<ui::Window*>(w), static_cast<ui::Window*>(&w->Auswahl_PB),
              static_cast<ui::Window*>(&w->Loesung_PB), static_cast<ui::Window*>(&w->Brett_PB),
              static_cast<ui::Window*>(&w->Auswertung_PB)})
            f->on_paint = [this](ui::Window& s) {
                ++malungen;
                Neuzeichnen(w->Partie, s);
            };
    }
    // Pixels of the form's surface that differ between two pictures, inside `bereich`
    // (surface coordinates; empty: everywhere).
    static int unterschiede(const gfx::Surface& a, const gfx::Surface& b, ui::Rect bereich = {}) {
        if (bereich.empty()) bereich = a.bounds();
        int n = 0;
        for (int y = bereich.top; y < bereich.bottom; ++y)
            for (int x = bereich.left; x < bereich.right; ++x) n += a.at(x, y) != b.at(x, y);
        return n;
    }
    static ui::Rect aufFlaeche(const ui::Window& f) {
        const ui::Point o = f.client_origin_on_surface();
        return ui::Rect::from_size(o.x, o.y, f.client_width(), f.client_height());
    }
    void zaehlerNull() { malungen = 0; }
    // The image's square on the form's surface.
    ui::Rect bildQuadrat() const {
        const ui::Point o = stift->BildHandle->client_origin_on_surface();
        const int seite = 5 * S->Einstellungen.Fenster;
        return ui::Rect::from_size(o.x + stift->BildX, o.y + stift->BildY, seite, seite);
    }
    // After a move the screen is `ohne` (the screen without the image) with the image in its
    // one square: the old square was put back, the new one drawn once, and nothing repainted.
    void erwarteNurDasBild(const gfx::Surface& ohne, const char* wo) {
        const gfx::Surface jetzt = bild();
        const ui::Rect q = bildQuadrat();
        int ausserhalb = 0;
        for (int y = 0; y < jetzt.height(); ++y)
            for (int x = 0; x < jetzt.width(); ++x)
                if (!q.contains({x, y})) ausserhalb += jetzt.at(x, y) != ohne.at(x, y);
        EXPECT_EQ(ausserhalb, 0) << wo << ": pixels changed outside the image";
        const ui::Point mitte{q.left + q.width() / 2, q.top + q.height() / 2};
        EXPECT_EQ(gfx::from_pixel(jetzt.at(mitte.x, mitte.y)), stiftfarbe(S->Getragen.AktFarbe))
            << wo;
        EXPECT_EQ(malungen, 0) << wo << ": a move repaints nothing";
        EXPECT_FALSE(session.screen().paint_pending_flag()) << wo << ": nor invalidates";
    }

    int malungen = 0;
};

TEST_F(Stift, ImageIsAFivePegSquareCentredOnThePointer) {
    bewegen(w->Auswahl_PB, 50, 50);
    farbeNehmen(1);
    EXPECT_TRUE(S->Getragen.FarbeAmZeiger);
    bewegen(w->Auswahl_PB, 50, 50);
    EXPECT_EQ(stift->BildX, 40);
    EXPECT_EQ(stift->BildY, 40);
    ASSERT_TRUE(stift->BildHintergrund);
    EXPECT_EQ(stift->BildHintergrund->width(), 20);
    EXPECT_EQ(stift->BildHintergrund->height(), 20);
    EXPECT_EQ(pixel(w->Auswahl_PB, 50, 50), stiftfarbe(1));
    EXPECT_EQ(pixel(w->Auswahl_PB, 40, 50), farbe::Schwarz);
}

TEST_F(Stift, MovingOverItsOwnSquareLeavesTheExactPixels) {
    const gfx::Surface vorher = bild();
    farbeNehmen(1);
    zaehlerNull();
    const int schritte[][2] = {{11, 11}, {12, 10}, {13, 13}, {10, 14}, {9, 9}, {14, 12}};
    for (const auto& s : schritte) {
        bewegen(w->Auswahl_PB, s[0], s[1]);
        erwarteNurDasBild(vorher, "over its own square");
    }
    EXPECT_GT(unterschiede(vorher, bild()), 0) << "the image, off the palette's own peg";
    w->StiftWeglegen();
    EXPECT_EQ(unterschiede(vorher, bild()), 0);
    EXPECT_FALSE(stift->BildHintergrund);
}

TEST_F(Stift, FromThePaletteOntoTheMainWindow) {
    const gfx::Surface vorher = bild();
    farbeNehmen(2);
    zaehlerNull();
    bewegen(*w, 12, 250); // the free margin left of the controls
    erwarteNurDasBild(vorher, "palette to main window");
    EXPECT_EQ(stift->BildHandle, w);
    EXPECT_EQ(unterschiede(vorher, bild(), aufFlaeche(w->Auswahl)), 0) << "the palette as before";
    EXPECT_EQ(pixel(*w, 12, 250), stiftfarbe(2));
    bewegen(w->Brett_PB, 20, 20);
    EXPECT_EQ(stift->BildHandle, &w->Brett);
    EXPECT_EQ(pixel(*w, 12, 250), farbe::Flaeche);
    w->StiftWeglegen();
    EXPECT_EQ(unterschiede(vorher, bild()), 0);
}

// Over the code, the marks, the score or a button the image stays where it was drawn last.
TEST_F(Stift, AreasWithoutAHandlerLeaveTheImageInPlace) {
    farbeNehmen(2);
    bewegen(*w, 12, 250);
    const gfx::Surface davor = bild();
    bewegen(w->Loesung_PB, 20, 20);
    bewegen(w->Auswertung_PB, 20, 20);
    bewegen(w->Punkte, 20, 10);
    bewegen(w->go, 20, 10);
    EXPECT_EQ(unterschiede(davor, bild()), 0);
    EXPECT_EQ(stift->BildHandle, w);
    EXPECT_EQ(stift->BildX, 2);
}

TEST_F(Stift, CutOffAtTheClientEdgeOfItsWindow) {
    const gfx::Surface vorher = bild();
    farbeNehmen(3);
    // Left edge of the main window: the frame beside the client area stays untouched.
    bewegen(*w, 2, 250);
    EXPECT_EQ(stift->BildX, -8);
    const ui::Rect rahmen = ui::Rect::from_size(0, 0, aufFlaeche(*w).left, w->height());
    EXPECT_EQ(unterschiede(vorher, bild(), rahmen), 0);
    EXPECT_EQ(pixel(*w, 2, 250), stiftfarbe(3));
    // Right edge of the palette panel: its border and the window beside it stay untouched.
    const ui::Rect panel = aufFlaeche(w->Auswahl);
    bewegen(w->Auswahl_PB, w->Auswahl.client_width() - 2, 40);
    const ui::Rect daneben{panel.right, panel.top - 1, panel.right + 20, panel.bottom + 1};
    EXPECT_EQ(unterschiede(vorher, bild(), daneben), 0);
    EXPECT_EQ(pixel(w->Auswahl_PB, w->Auswahl.client_width() - 2, 40), stiftfarbe(3));
    w->StiftWeglegen();
    EXPECT_EQ(unterschiede(vorher, bild()), 0);
}

TEST_F(Stift, ComesBackAtTheNewStepAfterADrag) {
    farbeNehmen(4);
    bewegen(*w, 12, 250);
    const ui::Point unten{w->left() + 200, w->top() + w->height() - 2};
    session.display().mouse_down(unten);
    session.display().move({unten.x, unten.y + 111});
    session.display().mouse_up({unten.x, unten.y + 111});
    run();
    ASSERT_EQ(S->Einstellungen.Fenster, 5);
    EXPECT_TRUE(S->Getragen.FarbeAmZeiger);
    EXPECT_EQ(stift->BildHandle, w);
    EXPECT_EQ(stift->BildX, 2);
    EXPECT_EQ(stift->BildY, 240);
    ASSERT_TRUE(stift->BildHintergrund);
    EXPECT_EQ(stift->BildHintergrund->width(), 25);
    EXPECT_EQ(pixel(*w, 2 + 12, 240 + 12), stiftfarbe(4));
    EXPECT_EQ(pixel(*w, 2, 240 + 12), farbe::Schwarz);
    // The saved square is the freshly painted window: dropping leaves what a repaint shows.
    w->StiftWeglegen();
    const gfx::Surface nachher = bild();
    Auffrischen(w->Partie);
    EXPECT_EQ(unterschiede(nachher, bild()), 0);
}

TEST_F(Stift, RepaintKeepsTheImageOnTop) {
    farbeNehmen(5);
    bewegen(w->Brett_PB, 30, 30);
    Auffrischen(w->Partie);
    EXPECT_TRUE(S->Getragen.FarbeAmZeiger);
    EXPECT_EQ(pixel(w->Brett_PB, 30, 30), stiftfarbe(5));
    w->StiftWeglegen();
    EXPECT_EQ(pixel(w->Brett_PB, 30, 30), farbe::Flaeche) << "inside the empty cell of row 1";
}

TEST_F(Stift, ARepaintByTheWindowSystemShowsTheImageWhereItIs) {
    farbeNehmen(5);
    bewegen(w->Brett_PB, 30, 30);
    const gfx::Surface mitBild = bild();
    // Restored from its icon, the window is painted anew, and the image with it.
    w->set_window_state(ui::WindowState::Minimized);
    run();
    w->set_window_state(ui::WindowState::Normal);
    run();
    EXPECT_TRUE(S->Getragen.FarbeAmZeiger);
    EXPECT_EQ(unterschiede(mitBild, bild()), 0);
    // A paint of a part of the square only: the saved pixels stay clean, so moving on
    // leaves nothing behind.
    w->Brett.invalidate({0, 0, stift->BildX + 4, 200});
    run();
    EXPECT_EQ(unterschiede(mitBild, bild()), 0);
    bewegen(w->Brett_PB, 120, 30);
    w->StiftWeglegen();
    const gfx::Surface ohne = bild();
    Auffrischen(w->Partie);
    EXPECT_EQ(unterschiede(ohne, bild()), 0);
}

} // namespace
} // namespace dnk::test
