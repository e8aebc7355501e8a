// The drawing that the game does most: pegs (ellipse and flood fill), cells, and label text,
// on a screen-sized surface.

#include "platform/gfx/canvas.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform::gfx;

// One peg as the board draws it: a ring with the face inside, then the colour filled in.
void draw_peg(Canvas& c, int x, int y, int u, const Brush& fill) {
    c.pen = {colors::Black, PenStyle::Solid};
    c.brush = {colors::BtnFace, BrushStyle::Solid};
    c.ellipse(x, y, x + 5 * u, y + 5 * u);
    c.brush = fill;
    c.flood_fill(x + 5 * u / 2, y + 5 * u / 2, colors::Black);
}

void BM_Peg(benchmark::State& state) {
    Surface screen(1024, 768, 0xC0C0C0);
    Canvas c(screen);
    const int u = static_cast<int>(state.range(0));
    for (auto _ : state) draw_peg(c, 100, 100, u, {colors::Red, BrushStyle::Solid});
}
BENCHMARK(BM_Peg)->Arg(1)->Arg(4)->Arg(10);

void BM_CoveredPeg(benchmark::State& state) {
    Surface screen(1024, 768, 0xC0C0C0);
    Canvas c(screen);
    for (auto _ : state) draw_peg(c, 100, 100, 4, {colors::Gray, BrushStyle::DiagCross});
}
BENCHMARK(BM_CoveredPeg);

// The whole board at u = 2: 30 rows of 12 cells with a peg in each.
void BM_Board(benchmark::State& state) {
    Surface screen(1024, 768, 0xC0C0C0);
    Canvas c(screen);
    const int u = 2;
    for (auto _ : state) {
        for (int r = 0; r < 30; ++r)
            for (int p = 0; p < 12; ++p) {
                const int x = p * 8 * u, y = r * 8 * u;
                c.pen = {colors::Gray, PenStyle::Solid};
                c.brush = {colors::BtnFace, BrushStyle::Solid};
                c.rectangle(x, y, x + 7 * u, y + 7 * u);
                draw_peg(c, x + u, y + u, u, {colors::Blue, BrushStyle::Solid});
            }
    }
}
BENCHMARK(BM_Board);

void BM_LabelText(benchmark::State& state) {
    Surface screen(1024, 768, 0xC0C0C0);
    Canvas c(screen);
    c.font = {"MS Sans Serif", 11};
    for (auto _ : state)
        c.draw_text({10, 10, 200, 30}, "Punkte in dieser Reihe: 1.234",
                    text::Center | text::VCenter | text::SingleLine);
}
BENCHMARK(BM_LabelText);

} // namespace
