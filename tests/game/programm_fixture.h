#pragma once
// The game's program on a headless screen, over a data directory of the test's own that holds
// the bank the build made and no settings file: built with one call, the main window shown
// and first activated. Helpers click and move at window coordinates, read pixels, answer the
// dialogs and tell which sounds were played.

#include "game/board/geometrie.h"
#include "game/window/Dnkmain.h"
#include "game/window/programm.h"
#include "platform/backend/headless/headless_display.h"
#include "platform/backend/headless/recording_audio.h"
#include "tests/game/datenordner.h"
#include "tests/game/farben.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace dnk::test {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

class ProgrammTest : public ::testing::Test {
  protected:
    // A screen of `schirm`, its picture holding `raum` beside it (a phone's page).
    explicit ProgrammTest(ui::Size schirm = {1024, 768}, ui::Size raum = {})
        : session(schirm, raum) {
        audio = &platform::backend::install_recording_audio();
    }
    void TearDown() override {
        if (w == nullptr) return;
        w->StiftWeglegen();
        w->Sounds.SoundStoppen();
    }

    // The program built, its main window created but not yet shown: a fresh game in S.
    void Anlegen() {
        programm = ProgrammAnlegen();
        w = &programm->MainWindow;
        S = &w->Partie.Stand;
        stift = &w->Partie.Zeigerstift;
    }
    // Built if not yet, the main window shown and first activated.
    void Starten() {
        if (!programm) Anlegen();
        w->show();
        run();
    }
    void run() { session.run_until_idle(); }

    ui::Point schirm(const ui::Window& ziel, int x, int y) const {
        return ziel.client_to_screen({x, y});
    }
    void klick(const ui::Window& ziel, int x, int y) {
        session.display().click(schirm(ziel, x, y));
        run();
    }
    void bewegen(const ui::Window& ziel, int x, int y) {
        session.display().move(schirm(ziel, x, y));
        run();
    }
    // The middle of board cell (r, p) in Brett_PB.
    ui::Point zelle(int r, int p) const {
        return {SpalteX(*S, p) + 7 * S->Einstellungen.Fenster / 2,
                ReiheY(*S, r) + 7 * S->Einstellungen.Fenster / 2};
    }
    void zelleKlicken(int r, int p) {
        const ui::Point z = zelle(r, p);
        klick(w->Brett_PB, z.x, z.y);
    }
    // Takes palette colour i (1 to 12) by a click in the middle of its peg.
    void farbeNehmen(int i) {
        const int u = S->Einstellungen.Fenster, c = (i - 1) % 4, q = (i - 1) / 4;
        klick(w->Auswahl_PB, (6 * c + 1) * u + 5 * u / 2, (6 * q + 1) * u + 5 * u / 2);
    }
    // A pixel of a window's client area, or of a paint box, as the window's surface holds it.
    gfx::Color pixel(ui::Window& ziel, int x, int y) { return ziel.canvas().pixel(x, y); }
    // The form's whole surface, frame included.
    gfx::Surface bild() { return w->device_context().surface(); }
    // What the cell's peg place shows at its middle.
    gfx::Color zellmitte(int r, int p) {
        const ui::Point z = zelle(r, p);
        return pixel(w->Brett_PB, z.x, z.y);
    }
    gfx::Color stiftfarbe(std::uint8_t f) const {
        return f == 0 ? farbe::Flaeche : gfx::resolve(S->Einstellungen.Farbtabelle[f]);
    }

    // Answers each modal dialog with `antwort`, recording which one opened.
    void antworten(std::function<void(const ui::Form&)> antwort) {
        session.display().set_script([this, antwort](const ui::Form* modal) {
            if (modal == nullptr) return;
            geoeffnet.push_back(modal);
            antwort(*modal);
        });
    }
    // Typed text; a key goes down first, as on a real keyboard, so the text is not taken for
    // that of an earlier key the dialog used up.
    void tippen(const std::string& text) {
        session.display().key(ui::keys::Shift);
        session.display().text(text);
    }
    int oeffnungen(const ui::Form* form) const {
        return static_cast<int>(std::count(geoeffnet.begin(), geoeffnet.end(), form));
    }
    int plays() const {
        int n = 0;
        for (const auto& e : audio->events()) n += e.is_play();
        return n;
    }
    // The sounds played, as numbers 1 to 5, and 0 for a stop.
    std::vector<int> sounds() const {
        std::vector<int> v;
        for (const auto& e : audio->events()) {
            int n = 0;
            for (int k = 1; k <= AnzahlSounds && e.is_play(); ++k)
                if (e.image == w->Sounds.SoundDaten[k].data()) n = k;
            v.push_back(n);
        }
        return v;
    }
    // The form's picture as a PNG in the folder DNK_UI_SHOTS names, for looking at.
    void bildAblegen(const ui::Form& form, const std::string& name) {
        if (const char* dir = std::getenv("DNK_UI_SHOTS"))
            session.save_png(form, std::string(dir) + "/" + name + ".png");
    }

    Datenordner daten;
    platform::backend::HeadlessSession session;
    platform::backend::RecordingAudio* audio = nullptr;
    std::unique_ptr<Programm> programm;
    TMainWindow* w = nullptr;
    Spielstand* S = nullptr;
    Stift* stift = nullptr;
    std::vector<const ui::Form*> geoeffnet;
};

// The same, started before each test.
class LaufendesProgramm : public ProgrammTest {
  protected:
    using ProgrammTest::ProgrammTest;
    void SetUp() override { Starten(); }
};

} // namespace dnk::test
