#pragma once
// The notice of a failed save, which the player can silence for the run.

#include "game/dialogs/Dnkcentr.h"
#include "game/model/feld.h"
#include "platform/ui/bit_button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

#include <cstdint>
#include <string_view>

namespace dnk {

class TFehlerWin : public TCenteredForm {
  public:
    explicit TFehlerWin(Spielbesitzer& besitzer);

    platform::ui::Panel& Panel1;
    platform::ui::Label& Fehler;
    platform::ui::Label& Label1;
    platform::ui::Label& Label2;
    platform::ui::Label& Label3;
    platform::ui::CheckBox& CheckBox;
    platform::ui::BitButton& OKButton;

    // Per kind (1 the high-score list, 2 the settings): whether its notice is still shown in
    // this run. Never saved.
    Feld<bool, 2> MeldungZeigen = [] {
        Feld<bool, 2> m;
        m.fuellen(true);
        return m;
    }();
};

// The notice's kinds.
inline constexpr std::uint8_t ArtHighscores = 1;
inline constexpr std::uint8_t ArtEinstellungen = 2;

// The message of notice kind `art`.
std::string_view Speicherfehlertext(std::uint8_t art);

// Tells the player in `notiz` that the file of kind `art` could not be saved, unless that kind
// was silenced; ticking the box silences this kind for the rest of the run.
void SpeicherfehlerMelden(TFehlerWin& notiz, std::uint8_t art);

} // namespace dnk
