#pragma once
// The info box: the game's name, its version and the lines about its maker.

#include "game/dialogs/Dnkcentr.h"
#include "platform/ui/bit_button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace dnk {

class TAboutBox : public TCenteredForm {
  public:
    explicit TAboutBox(Spielbesitzer& besitzer);

    platform::ui::Panel& Panel1;
    platform::ui::Label& ProductName;
    platform::ui::Label& Version;
    platform::ui::Label& Vermerk;
    platform::ui::Label& Comments;
    platform::ui::Label& Label1;
    platform::ui::Label& Label2;
    platform::ui::Image& ProgramIcon;
    platform::ui::BitButton& OKButton;
};

} // namespace dnk
