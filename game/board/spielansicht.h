#pragma once
// The game's view: the main window's form and the controls that the board lays out, paints
// and carries the peg over, and its colour dialog. The main window fills them in when it builds
// its components.

#include "game/model/spielstand.h"
#include "platform/ui/window.h"

#include <functional>
#include <optional>

namespace dnk {

struct Spielansicht {
    platform::ui::Window* Hauptform = nullptr;
    platform::ui::Window* Punkte_label = nullptr;
    platform::ui::Window* Punkte = nullptr;
    platform::ui::Window* Auswahl = nullptr;
    platform::ui::Window* Auswahl_PB = nullptr;
    platform::ui::Window* go = nullptr;
    platform::ui::Window* Neu = nullptr;
    platform::ui::Window* Loesung = nullptr;
    platform::ui::Window* Loesung_PB = nullptr;
    platform::ui::Window* Brett = nullptr;
    platform::ui::Window* Brett_PB = nullptr;
    platform::ui::Window* Auswertung = nullptr;
    platform::ui::Window* Auswertung_PB = nullptr;
    // The colour dialog: shown preset to a colour; the colour chosen, or none when cancelled.
    std::function<std::optional<Farbwert>(Farbwert)> Farbdialog;
};

} // namespace dnk
