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
    explicit THS_Ein_Win(Spielbesitzer& besitzer);

    platform::ui::Panel& Panel1;
    platform::ui::Label& Label2;
    platform::ui::Label& Punkte;
    platform::ui::Label& Label1;
    platform::ui::Label& Label4;
    platform::ui::Edit& Edit;
    platform::ui::BitButton& OKButton;
};

// Shows the score Punkte in `d` and asks for a name, `vorgabe` pre-filled and selected; returns
// what the field holds when the dialog closes, however it was closed.
std::string NamenAbfragen(THS_Ein_Win& d, const std::string& vorgabe, std::int32_t Punkte);

} // namespace dnk
