#pragma once
// The info box: the game's name, its version and the lines about its maker.

#include "game/board/Dnkcentr.h"

namespace dnk {

class TAboutBox : public TCenteredForm {
  public:
    TAboutBox();
};

inline TAboutBox* AboutBox = nullptr;

} // namespace dnk
