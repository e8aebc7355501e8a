#pragma once
// The name entry for a new high score.

#include "game/dialogs/Dnkcentr.h"
#include "platform/ui/bit_button.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

#include <cstdint>
#include <string>

namespace dnk {

class THS_Ein_Win : public TCenteredForm {
  public:
    THS_Ein_Win();

    platform::ui::Panel& Panel1;
    platform::ui::Label& Label2;
    platform::ui::Label& Punkte;
    platform::ui::Label& Label1;
    platform::ui::Label& Label4;
    platform::ui::Edit& Edit;
    platform::ui::BitButton& OKButton;
};

inline THS_Ein_Win* HS_Ein_Win = nullptr;

// Shows the score Punkte and asks for a name, `vorgabe` pre-filled and selected; returns what
// the field holds when the dialog closes, however it was closed. Without the dialog, `vorgabe`.
std::string NamenAbfragen(const std::string& vorgabe, std::int32_t Punkte);

} // namespace dnk
