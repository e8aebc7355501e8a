/*
 * Draws pegs, marks and cells from the game state, with every length a multiple of the step u in
 * Einstellungen.Fenster. The painters of the four boxes walk the rows and columns and leave the
 * shapes to the small routines, which take their places from the geometry functions. SpielLaeuft
 * decides whether the code is covered or open, and together with AktReihe which rows show marks.
 * The state is only read, so a paint can be repeated at any time.
 */
#include "game/board/zeichnen.h"

#include "game/board/geometrie.h"
#include "platform/ui/control_style.h"

#include <type_traits>

namespace dnk {

namespace gfx = platform::gfx;

// The palette's values go to the canvas as they are.
static_assert(std::is_same_v<Farbwert, gfx::Color>);

namespace {

constexpr gfx::Color Flaeche = gfx::colors::BtnFace;
constexpr gfx::Color Grau = 0x808080;
constexpr gfx::Color Schwarz = 0x000000;
constexpr gfx::Color Weiss = 0xFFFFFF;

gfx::Brush voll(gfx::Color c) {
    return {c, gfx::BrushStyle::Solid};
}

} // namespace

void StiftZeichnen(gfx::Canvas& canvas, const Spielstand& s, std::int16_t x, std::int16_t y,
                   std::uint8_t Farbe) {
    // An empty place draws nothing, so a peg already on the canvas stays until its cell is drawn
    // again.
    if (Farbe == KeinStift) return;
    const int u = s.Einstellungen.Fenster;
    canvas.pen = {Schwarz, gfx::PenStyle::Solid};
    canvas.brush = voll(Flaeche);
    canvas.ellipse(x, y, x + 5 * u, y + 5 * u);
    // The covered code's 255 is sorted out before the table is indexed, as it is no index of
    // Farbtabelle.
    canvas.brush = Farbe == VerdeckterStift ? gfx::Brush{Grau, gfx::BrushStyle::DiagCross}
                                            : voll(s.Einstellungen.Farbtabelle[Farbe]);
    // The fill spreads from the centre to the black ring. The disc was painted in the face colour
    // first, so that the centre is not black when a black peg is painted over.
    canvas.flood_fill(x + 5 * u / 2, y + 5 * u / 2, Schwarz);
}

void MarkeZeichnen(gfx::Canvas& canvas, const Spielstand& s, std::int16_t x, std::int16_t y,
                   std::uint8_t Art) {
    const int u = s.Einstellungen.Fenster;
    // The ring's colour is also where the fill below stops, so pen and fill must use the same one.
    const gfx::Color rand = Art == 0 ? Grau : Schwarz;
    canvas.pen = {rand, gfx::PenStyle::Solid};
    canvas.brush = voll(Flaeche);
    canvas.ellipse(x, y, x + 2 * u, y + 2 * u);
    canvas.brush = voll(Art == 1 ? Weiss : Art == 2 ? Schwarz : Flaeche);
    canvas.flood_fill(x + u, y + u, rand);
}

void ZellformZeichnen(gfx::Canvas& canvas, const Spielstand& s, int r, int p) {
    const int u = s.Einstellungen.Fenster;
    canvas.pen = {Grau, gfx::PenStyle::Solid};
    canvas.brush = voll(Flaeche);
    // Right and bottom edges come from the next column and row less the gap, so the geometry is
    // also asked for column Spalten + 1 and row Reihen + 1. At u = 4 the width is 32 - 4 = 28 and
    // the height 36 - 8 = 28.
    canvas.rectangle(SpalteX(s, p), ReiheY(s, r), SpalteX(s, p + 1) - u, ReiheY(s, r + 1) - 2 * u);
}

void BrettzelleZeichnen(gfx::Canvas& canvas, const Spielstand& s, int r, int p) {
    ZellformZeichnen(canvas, s, r, p);
    // One u of margin on each side centres the 5u peg in the 7u cell.
    StiftZeichnen(canvas, s, static_cast<std::int16_t>(SpalteX(s, p) + s.Einstellungen.Fenster),
                  static_cast<std::int16_t>(ReiheY(s, r) + s.Einstellungen.Fenster), s.Tipps[r][p]);
}

void CursorZeichnen(gfx::Canvas& canvas, const Spielstand& s, Zelle z, bool sichtbar) {
    const int u = s.Einstellungen.Fenster;
    const platform::Rect rahmen{SpalteX(s, z.Spalte) - 1, ReiheY(s, z.Reihe) - 1,
                                SpalteX(s, z.Spalte + 1) - u + 1,
                                ReiheY(s, z.Reihe + 1) - 2 * u + 1};
    // The frame is wiped to the bare face in both cases, which removes an old cursor. At u = 1
    // neighbouring cells share the pixel line between them, so the old cursor must be taken off
    // before the new one is drawn, or the wipe would cut into it.
    canvas.brush = voll(Flaeche);
    canvas.frame_rect(rahmen);
    if (sichtbar) platform::ui::draw_focus_rect(canvas, rahmen);
}

void AuswahlMalen(gfx::Canvas& canvas, const Spielstand& s) {
    const int u = s.Einstellungen.Fenster;
    for (int q = 0; q < 3; ++q)
        for (int c = 0; c < 4; ++c) {
            // Colours run in three rows of four, counted from 1: q = 1, c = 2 is colour 7, at
            // (13u, 7u). TippFarbe relies on the same layout.
            const int i = 4 * q + c + 1;
            if (i > s.Einstellungen.Farben) continue;
            StiftZeichnen(canvas, s, static_cast<std::int16_t>((6 * c + 1) * u),
                          static_cast<std::int16_t>((6 * q + 1) * u), static_cast<std::uint8_t>(i));
        }
}

void LoesungMalen(gfx::Canvas& canvas, const Spielstand& s) {
    for (int p = 1; p <= s.Einstellungen.Spalten; ++p) ZellformZeichnen(canvas, s, 1, p);
    if (s.SpielLaeuft) {
        for (int p = 1; p <= s.Einstellungen.Spalten; ++p)
            StiftZeichnen(
                canvas, s, static_cast<std::int16_t>(SpalteX(s, p) + s.Einstellungen.Fenster),
                static_cast<std::int16_t>(ReiheY(s, 1) + s.Einstellungen.Fenster), VerdeckterStift);
    } else {
        CodeAufdecken(canvas, s);
    }
}

// Draws the pegs only, on cells that are already there. Each disc covers the hatched one in the
// same place, so the code can be revealed without clearing the box.
void CodeAufdecken(gfx::Canvas& canvas, const Spielstand& s) {
    for (int p = 1; p <= s.Einstellungen.Spalten; ++p)
        StiftZeichnen(canvas, s, static_cast<std::int16_t>(SpalteX(s, p) + s.Einstellungen.Fenster),
                      static_cast<std::int16_t>(ReiheY(s, 1) + s.Einstellungen.Fenster),
                      s.Geheimcode[p]);
}

void BrettMalen(gfx::Canvas& canvas, const Spielstand& s, const Cursor& cursor) {
    for (int r = 1; r <= s.Einstellungen.Reihen; ++r)
        for (int p = 1; p <= s.Einstellungen.Spalten; ++p) BrettzelleZeichnen(canvas, s, r, p);
    if (cursor.Sichtbar) CursorZeichnen(canvas, s, cursor.Ort, true);
}

bool SpielGewonnenVorbei(const Spielstand& s) {
    // AktReihe is tested before it is used as an index into Wertung, whose rows count from 1.
    if (s.SpielLaeuft || s.AktReihe < 1) return false;
    for (int k = 1; k <= s.Einstellungen.Spalten; ++k)
        if (s.Wertung[s.AktReihe][k] != 2) return false;
    return true;
}

void AuswertungMalen(gfx::Canvas& canvas, const Spielstand& s) {
    // Committed rows only, from the bottom up; after a win the winning row is one of them.
    const int letzte = SpielGewonnenVorbei(s) ? s.AktReihe : s.AktReihe + 1;
    // With 10 rows and AktReihe 7, rows 10 to 8 get their marks during play, and row 7 joins them
    // after a win. With AktReihe 10 no row is drawn yet.
    for (int r = s.Einstellungen.Reihen; r >= letzte && r >= 1; --r)
        for (int k = 1; k <= s.Einstellungen.Spalten; ++k)
            MarkeZeichnen(canvas, s, MarkeX(s, k), MarkeY(s, r), s.Wertung[r][k]);
}

} // namespace dnk
