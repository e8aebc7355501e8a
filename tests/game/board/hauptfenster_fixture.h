#pragma once
// The real main window on a headless screen, shown and first activated, with helpers that
// click and move at paint-box coordinates and read the window's pixels.

#include "brett_fixture.h"
#include "game/Dnkmain.h"
#include "game/board/geometrie.h"
#include "platform/backend/headless/headless_display.h"
#include "platform/backend/headless/recording_audio.h"
#include "platform/sys/paths.h"
#include "tests/game/datenordner.h"

#include <gtest/gtest.h>
#include <optional>

namespace dnk::test {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

// A fresh main window holds a fresh game: S is its model, stift its carried peg.
class HauptfensterTest : public ::testing::Test {
  protected:
    explicit HauptfensterTest(ui::Size schirm = {1024, 768}) : session(schirm) {}

    void SetUp() override {
        audio = &platform::backend::install_recording_audio();
        // A data directory of its own with the bank the build made and no settings file, so
        // the defaults apply and nothing is written beside the real game.
        daten.emplace();
        w = &session.app().create_form<TMainWindow>();
        S = &w->Partie.Stand;
        stift = &w->Partie.Zeigerstift;
        w->show();
        run();
    }
    void TearDown() override {
        w->StiftWeglegen();
        w->Sounds.SoundStoppen();
        daten.reset();
        MainWindow = nullptr;
    }

    void run() { session.run_until_idle(); }
    ui::Point schirm(const ui::Window& fenster, int x, int y) const {
        return fenster.client_to_screen({x, y});
    }
    void klick(const ui::Window& fenster, int x, int y) {
        session.display().click(schirm(fenster, x, y));
        run();
    }
    void bewegen(const ui::Window& fenster, int x, int y) {
        session.display().move(schirm(fenster, x, y));
        run();
    }
    // The middle of board cell (r, p) in Brett_PB.
    ui::Point zelle(int r, int p) const {
        return {SpalteX(*S, p) + 7 * S->Fenster / 2, ReiheY(*S, r) + 7 * S->Fenster / 2};
    }
    void zelleKlicken(int r, int p) {
        const ui::Point z = zelle(r, p);
        klick(w->Brett_PB, z.x, z.y);
    }
    // A pixel of a window's client area, or of a paint box, as the window's surface holds it.
    gfx::Color pixel(ui::Window& fenster, int x, int y) { return fenster.canvas().pixel(x, y); }
    // The form's whole surface, frame included.
    gfx::Surface bild() { return w->device_context().surface(); }
    // What the cell's peg place shows at its middle.
    gfx::Color zellmitte(int r, int p) {
        const ui::Point z = zelle(r, p);
        return pixel(w->Brett_PB, z.x, z.y);
    }
    gfx::Color stiftfarbe(std::uint8_t f) const {
        return f == 0 ? farbe::Flaeche : gfx::resolve(S->Farbtabelle[f]);
    }
    int plays() const {
        int n = 0;
        for (const auto& e : audio->events()) n += e.is_play();
        return n;
    }

    std::optional<Datenordner> daten;
    platform::backend::HeadlessSession session;
    platform::backend::RecordingAudio* audio = nullptr;
    TMainWindow* w = nullptr;
    Spielstand* S = nullptr;
    Stift* stift = nullptr;
};

} // namespace dnk::test
