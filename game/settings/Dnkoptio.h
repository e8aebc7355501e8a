#pragma once
// The options dialog: rows, positions, colours, the window-size step and the sound switch,
// changed with plus and minus buttons or by three presets. It edits a copy of the settings
// and hands back the changed one; nothing is applied here.

#include "game/dialogs/Dnkcentr.h"
#include "game/model/einstellungen.h"
#include "platform/ui/bevel.h"
#include "platform/ui/bit_button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dnk {

class TOptionen : public TCenteredForm {
  public:
    explicit TOptionen(Spielbesitzer& besitzer);

    platform::ui::Bevel& Bevel1;
    platform::ui::Label& Label1;
    platform::ui::Edit& reihen_anz;
    platform::ui::BitButton& reihen_pl;
    platform::ui::BitButton& reihen_mi;
    platform::ui::Label& Label2;
    platform::ui::Edit& spalten_anz;
    platform::ui::BitButton& spalten_pl;
    platform::ui::BitButton& spalten_mi;
    platform::ui::Label& Label3;
    platform::ui::Edit& farben_anz;
    platform::ui::BitButton& farben_pl;
    platform::ui::BitButton& farben_mi;
    platform::ui::Bevel& Bevel2;
    platform::ui::Label& Label4;
    platform::ui::Edit& fenster_anz;
    platform::ui::BitButton& fenster_pl;
    platform::ui::BitButton& fenster_mi;
    platform::ui::Bevel& Bevel4;
    platform::ui::Bevel& Bevel3;
    platform::ui::BitButton& Klassisch;
    platform::ui::BitButton& Cool;
    platform::ui::BitButton& Maxidrall;
    platform::ui::CheckBox& SoundBox;
    platform::ui::BitButton& OKBtn;
    platform::ui::BitButton& CancelBtn;

    // Shows the dialog filled with the settings in effect `e`; the settings with the values it
    // was closed with by OK (the palette as in `e`), or none when it was closed any other way.
    std::optional<Einstellungen> Bearbeiten(const Einstellungen& e);

    // The plus button of the pair raises the value, any other sender lowers it.
    void reihen_aend(platform::ui::Window& Sender);
    void spalten_aend(platform::ui::Window& Sender);
    void farben_aend(platform::ui::Window& Sender);
    void fenster_aend(platform::ui::Window& Sender);
    // Presets of rows, positions and colours; step and sound stay.
    void KlassischClick();
    void CoolClick();
    void MaxidrallClick();

  private:
    // The settings the dialog was opened with, whose positions bound the screen's limit.
    Einstellungen InKraft = Standardeinstellungen;

    // `grenze`, when given, is the screen's limit of the value.
    void Aendern(platform::ui::Window& Sender, platform::ui::BitButton& plus,
                 platform::ui::Edit& anzeige, Bereich bereich,
                 const std::function<int()>& grenze = {});
    void Vorgabe(std::uint8_t reihen, std::uint8_t spalten, std::uint8_t farben);
};

// The dialog's number format: two blanks before a one-digit value, so that one and two digits
// line up on the right.
std::string ZahlAlsText(std::uint8_t n);
// Leading blanks dropped, the rest read as a decimal number (0 when there is none).
int TextAlsZahl(std::string_view text);
// The most rows and positions the screen can take, from the metrics asked now, with Spalten
// positions in effect.
std::int16_t MaxReihen();
std::int16_t MaxSpalten(int Spalten);

} // namespace dnk
