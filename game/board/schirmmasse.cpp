// The geometry for the screen in use: its metrics are asked of the window system at each use.

#include "game/board/geometrie.h"
#include "platform/ui/screen.h"

#include <algorithm>

namespace dnk {

// Supplies the board's size calculations with the screen and frame sizes that the window system
// reports. The other functions here take these metrics and pass them with the rows and columns to
// the calculations of the same name. Nothing is cached, so a changed screen resolution counts from
// the next call.
Bildschirmmasse BildschirmmasseAbfragen() {
    namespace ui = platform::ui;
    return {ui::get_system_metrics(ui::SM_CXSCREEN),  ui::get_system_metrics(ui::SM_CYSCREEN),
            ui::get_system_metrics(ui::SM_CXFRAME),   ui::get_system_metrics(ui::SM_CYFRAME),
            ui::get_system_metrics(ui::SM_CYCAPTION), ui::get_system_metrics(ui::SM_CYMENU)};
}

Platz StandardfensterAuf(int schirmBreite, int schirmHoehe) {
    Bildschirmmasse m = BildschirmmasseAbfragen();
    m.cxScreen = schirmBreite;
    m.cyScreen = schirmHoehe;
    const int passt = MaxFenster(Standardeinstellungen.Reihen, Standardeinstellungen.Spalten, m);
    // A screen too small even for step 1 still gets a window of step 1, and a large one gets no
    // more than the default step.
    const int u = std::clamp(passt, 1, static_cast<int>(Standardeinstellungen.Fenster));
    // A smaller step makes a narrower window, so the height allows for more menu lines: one from
    // step 3 up, two at step 2, three at step 1.
    const int menuzeilen = u >= 3 ? 1 : u == 2 ? 2 : 3;
    return {0, 0, AussenBreite(Standardeinstellungen.Spalten, u, m),
            AussenHoehe(Standardeinstellungen.Reihen, u, menuzeilen, m)};
}

std::uint8_t MaxFenster(const Spielstand& s) {
    return MaxFenster(s.Einstellungen.Reihen, s.Einstellungen.Spalten, BildschirmmasseAbfragen());
}

std::uint8_t FensterFuerGroesse(const Spielstand& s, std::int16_t Breite, std::int16_t Hoehe) {
    return FensterFuerGroesse(Breite, Hoehe, s.Einstellungen.Reihen, s.Einstellungen.Spalten,
                              BildschirmmasseAbfragen());
}

} // namespace dnk
