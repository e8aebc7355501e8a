// The help window's cost, first and later in one run: the game built on a headless screen, its
// "Hilfe" asked for, painted and presented, then closed, five times over. Prints the first
// time and the median of the later ones, in milliseconds: "<first> <later>". A run is one
// process, since what the first help window pays for (faces, glyphs, the file) stays for the
// later ones; help.sh runs it several times.

#include "game/files/datenpfad.h"
#include "game/window/Dnkmain.h"
#include "game/window/programm.h"
#include "platform/backend/headless/headless_display.h"
#include "platform/backend/headless/recording_audio.h"
#include "platform/sys/paths.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main() {
    using Clock = std::chrono::steady_clock;
    platform::backend::HeadlessSession session({1024, 768});
    platform::backend::install_recording_audio();
    dnk::DatenverzeichnisSetzen(platform::sys::to_dos(DNK_BENCH_GAME_DIR) + "\\");
    const auto programm = dnk::ProgrammAnlegen();
    programm->MainWindow.show();
    session.run_until_idle();
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        const Clock::time_point start = Clock::now();
        programm->MainWindow.Hilfe2Click();
        session.run_until_idle();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        programm->Hilfe.win_help(&programm->MainWindow, dnk::Datenpfad("DNK.HLP"),
                                 platform::help::HELP_QUIT, 0);
        session.run_until_idle();
    }
    std::vector<double> later(times.begin() + 1, times.end());
    std::sort(later.begin(), later.end());
    std::printf("%.2f %.2f\n", times.front(), later[later.size() / 2]);
    return 0;
}
