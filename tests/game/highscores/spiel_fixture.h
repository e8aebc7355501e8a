#pragma once
// The program's six forms on a headless screen over a data directory of the test's own, with
// helpers that answer the dialogs and read the data files.

#include "game/Dnkmain.h"
#include "game/dialogs/Dnkfehlr.h"
#include "game/dialogs/Dnkinfo.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/highscores/highscoreliste.h"
#include "game/model/datenpfad.h"
#include "game/model/spielstand.h"
#include "game/programm.h"
#include "game/settings/Dnkoptio.h"
#include "game/sound/soundbank.h"
#include "platform/backend/headless/headless_display.h"
#include "platform/backend/headless/recording_audio.h"
#include "platform/sys/paths.h"
#include "tests/game/datenordner.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace dnk::test {

namespace fs = std::filesystem;
namespace ui = platform::ui;
namespace gfx = platform::gfx;

class SpielTest : public ::testing::Test {
  protected:
    void SetUp() override { audio = &platform::backend::install_recording_audio(); }
    void TearDown() override {
        if (w != nullptr) w->Sounds.SoundStoppen();
        AboutBox = nullptr;
        Optionen = nullptr;
        HighScoreWin = nullptr;
        HS_Ein_Win = nullptr;
        FehlerWin = nullptr;
        MainWindow = nullptr;
    }

    // The forms as the program creates them, the main window shown and first activated; a
    // fresh main window holds a fresh game, S its model.
    void Starten() {
        w = &ProgrammAnlegen();
        S = &w->Partie.Stand;
        w->show();
        run();
        audio->clear();
    }
    void run() { session.run_until_idle(); }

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
    // The dialog's picture as a PNG in the folder DNK_UI_SHOTS names, for looking at.
    void bildAblegen(const ui::Form& form, const std::string& name) {
        if (const char* dir = std::getenv("DNK_UI_SHOTS"))
            session.save_png(form, std::string(dir) + "/" + name + ".png");
    }

    platform::backend::HeadlessSession session{{1024, 768}};
    platform::backend::RecordingAudio* audio = nullptr;
    TMainWindow* w = nullptr;
    Spielstand* S = nullptr;
    std::vector<const ui::Form*> geoeffnet;
};

} // namespace dnk::test
