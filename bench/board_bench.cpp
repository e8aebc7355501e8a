// The board's hot paths on the real main window, headless: one move of the carried peg (drawn
// only, and drawn and presented), the repaint of the whole window, and one move of the outline
// while the window is sized.

#include "game/board/anordnen.h"
#include "game/board/neuzeichnen.h"
#include "game/files/datenpfad.h"
#include "game/model/zug.h"
#include "game/window/Dnkmain.h"
#include "game/window/programm.h"
#include "platform/backend/headless/headless_display.h"
#include "platform/backend/headless/recording_audio.h"
#include "platform/sys/paths.h"
#include "platform/ui/frame_tracker.h"
#include "platform/ui/screen.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace dnk;

// The program built, its main window shown and first activated, for rows R, positions S and
// step u.
class Programmlauf {
  public:
    Programmlauf(int R, int S, int u) : session_({1024, 768}) {
        platform::backend::install_recording_audio();
        DatenverzeichnisSetzen(platform::sys::to_dos(DNK_BENCH_GAME_DIR) + "\\");
        programm_ = ProgrammAnlegen();
        window_ = &programm_->MainWindow;
        window_->show();
        session_.run_until_idle();
        Spielstand& s = window_->Partie.Stand;
        s.Einstellungen.Reihen = static_cast<std::uint8_t>(R);
        s.Einstellungen.Spalten = static_cast<std::uint8_t>(S);
        s.Einstellungen.SoundAn = false;
        SpielBeginnen(s);
        Anordnen(window_->Partie, static_cast<std::uint8_t>(u));
        session_.run_until_idle();
    }
    ~Programmlauf() { window_->StiftWeglegen(); }
    TMainWindow& window() { return *window_; }
    // Colour 3 taken from the palette, its image at (10, 10) of the board.
    Stift& Tragen() {
        Klicken(window_->Partie.Stand, Palettenfarbe{3});
        Stift& stift = window_->Partie.Zeigerstift;
        stift.StiftBewegen(window_->Brett, 10, 10);
        return stift;
    }

  private:
    platform::backend::HeadlessSession session_;
    std::unique_ptr<Programm> programm_;
    TMainWindow* window_ = nullptr;
};

void BM_PegMove(benchmark::State& state) {
    const int u = static_cast<int>(state.range(0));
    Programmlauf f(10, 4, u);
    platform::ui::Window& brett = f.window().Brett;
    Stift& stift = f.Tragen();
    int i = 0;
    for (auto _ : state) {
        // Back and forth by a few pixels, so the squares overlap as a real pointer's do.
        const auto d = static_cast<std::int16_t>((i++ & 1) ? 3 : 0);
        stift.StiftBewegen(brett, static_cast<std::int16_t>(20 + d),
                           static_cast<std::int16_t>(20 + d));
    }
}
BENCHMARK(BM_PegMove)->Arg(4)->Arg(12);

// As a pointer move does it: the peg drawn, then what changed handed to the display.
void BM_PegMoveShown(benchmark::State& state) {
    Programmlauf f(10, 4, 4);
    platform::ui::Window& brett = f.window().Brett;
    Stift& stift = f.Tragen();
    platform::ui::Screen& screen = platform::ui::screen();
    screen.present(true);
    int i = 0;
    for (auto _ : state) {
        const auto d = static_cast<std::int16_t>((i++ & 1) ? 3 : 0);
        stift.StiftBewegen(brett, static_cast<std::int16_t>(20 + d),
                           static_cast<std::int16_t>(20 + d));
        screen.present(true);
    }
}
BENCHMARK(BM_PegMoveShown);

// The main window's sizing outline following the pointer, presented after each move: grown
// beyond the window (1) or shrunk across it (-1).
void BM_OutlineMove(benchmark::State& state) {
    const int way = static_cast<int>(state.range(0));
    Programmlauf f(10, 4, 4);
    platform::ui::Screen& screen = platform::ui::screen();
    const platform::ui::Rect b = f.window().bounds();
    const platform::ui::Point corner{b.right - 2, b.bottom - 2};
    screen.tracking().begin_mouse(f.window(), platform::ui::FrameTracker::Mode::Size,
                                  platform::ui::FrameHit::BottomRight, corner);
    screen.present(true);
    int i = 0;
    for (auto _ : state) {
        const int d = (i++ & 1) ? 3 : 0;
        screen.tracking().mouse_move({corner.x + way * 40 + d, corner.y + way * 40 + d});
        screen.present(true);
    }
    screen.tracking().cancel();
}
BENCHMARK(BM_OutlineMove)->Arg(1)->Arg(-1);

void BM_Auffrischen(benchmark::State& state) {
    const int R = static_cast<int>(state.range(0)), S = static_cast<int>(state.range(1));
    Programmlauf f(R, S, static_cast<int>(state.range(2)));
    Spiel& spiel = f.window().Partie;
    // A board with a peg in every cell and marks in every row but the top one.
    for (int r = 1; r <= R; ++r)
        for (int p = 1; p <= S; ++p) {
            spiel.Stand.Tipps[r][p] = static_cast<std::uint8_t>((r + p) % 6 + 1);
            spiel.Stand.Wertung[r][p] = static_cast<std::uint8_t>(r > 1 ? (p % 3) : 0);
        }
    spiel.Stand.AktReihe = 1;
    for (auto _ : state) Auffrischen(spiel);
}
BENCHMARK(BM_Auffrischen)->Args({10, 4, 4})->Args({30, 12, 2})->Unit(benchmark::kMicrosecond);

} // namespace
