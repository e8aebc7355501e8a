#include "game/board/zeichnen.h"

#include "game/board/geometrie.h"
#include "game/model/spielstand.h"

namespace dnk {

namespace gfx = platform::gfx;

namespace {

constexpr gfx::Color Flaeche = gfx::colors::BtnFace;
constexpr gfx::Color Grau = 0x808080;
constexpr gfx::Color Schwarz = 0x000000;
constexpr gfx::Color Weiss = 0xFFFFFF;

gfx::Brush voll(gfx::Color c) {
    return {c, gfx::BrushStyle::Solid};
}

} // namespace

void StiftZeichnen(gfx::Canvas& canvas, std::int16_t x, std::int16_t y, std::uint8_t Farbe) {
    if (Farbe == KeinStift) return;
    const int u = Fenster;
    canvas.pen = {Schwarz, gfx::PenStyle::Solid};
    canvas.brush = voll(Flaeche);
    canvas.ellipse(x, y, x + 5 * u, y + 5 * u);
    canvas.brush = Farbe == VerdeckterStift ? gfx::Brush{Grau, gfx::BrushStyle::DiagCross}
                                            : voll(Farbtabelle[Farbe]);
    canvas.flood_fill(x + 5 * u / 2, y + 5 * u / 2, Schwarz);
}

void MarkeZeichnen(gfx::Canvas& canvas, std::int16_t x, std::int16_t y, std::uint8_t Art) {
    const int u = Fenster;
    const gfx::Color rand = Art == 0 ? Grau : Schwarz;
    canvas.pen = {rand, gfx::PenStyle::Solid};
    canvas.brush = voll(Flaeche);
    canvas.ellipse(x, y, x + 2 * u, y + 2 * u);
    canvas.brush = voll(Art == 1 ? Weiss : Art == 2 ? Schwarz : Flaeche);
    canvas.flood_fill(x + u, y + u, rand);
}

void ZellformZeichnen(gfx::Canvas& canvas, int r, int p) {
    const int u = Fenster;
    canvas.pen = {Grau, gfx::PenStyle::Solid};
    canvas.brush = voll(Flaeche);
    canvas.rectangle(SpalteX(p), ReiheY(r), SpalteX(p + 1) - u, ReiheY(r + 1) - 2 * u);
}

void BrettzelleZeichnen(gfx::Canvas& canvas, int r, int p) {
    ZellformZeichnen(canvas, r, p);
    StiftZeichnen(canvas, static_cast<std::int16_t>(SpalteX(p) + Fenster),
                  static_cast<std::int16_t>(ReiheY(r) + Fenster), Tipps[r][p]);
}

void AuswahlMalen(gfx::Canvas& canvas) {
    const int u = Fenster;
    for (int q = 0; q < 3; ++q)
        for (int c = 0; c < 4; ++c) {
            const int i = 4 * q + c + 1;
            if (i > Farben) continue;
            StiftZeichnen(canvas, static_cast<std::int16_t>((6 * c + 1) * u),
                          static_cast<std::int16_t>((6 * q + 1) * u), static_cast<std::uint8_t>(i));
        }
}

void LoesungMalen(gfx::Canvas& canvas) {
    for (int p = 1; p <= Spalten; ++p) ZellformZeichnen(canvas, 1, p);
    if (SpielLaeuft) {
        for (int p = 1; p <= Spalten; ++p)
            StiftZeichnen(canvas, static_cast<std::int16_t>(SpalteX(p) + Fenster),
                          static_cast<std::int16_t>(ReiheY(1) + Fenster), VerdeckterStift);
    } else {
        CodeAufdecken(canvas);
    }
}

void CodeAufdecken(gfx::Canvas& canvas) {
    for (int p = 1; p <= Spalten; ++p)
        StiftZeichnen(canvas, static_cast<std::int16_t>(SpalteX(p) + Fenster),
                      static_cast<std::int16_t>(ReiheY(1) + Fenster), Geheimcode[p]);
}

void BrettMalen(gfx::Canvas& canvas) {
    for (int r = 1; r <= Reihen; ++r)
        for (int p = 1; p <= Spalten; ++p) BrettzelleZeichnen(canvas, r, p);
}

bool SpielGewonnenVorbei() {
    if (SpielLaeuft || AktReihe < 1) return false;
    for (int k = 1; k <= Spalten; ++k)
        if (Wertung[AktReihe][k] != 2) return false;
    return true;
}

void AuswertungMalen(gfx::Canvas& canvas) {
    // Committed rows only, from the bottom up; after a win the winning row is one of them.
    const int letzte = SpielGewonnenVorbei() ? AktReihe : AktReihe + 1;
    for (int r = Reihen; r >= letzte && r >= 1; --r)
        for (int k = 1; k <= Spalten; ++k)
            MarkeZeichnen(canvas, MarkeX(k), MarkeY(r), Wertung[r][k]);
}

} // namespace dnk
