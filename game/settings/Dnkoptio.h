#pragma once
// The options dialog: rows, positions, colours, the window-size step and the sound switch.

#include "game/board/Dnkcentr.h"

namespace dnk {

class TOptionen : public TCenteredForm {
  public:
    TOptionen();
};

inline TOptionen* Optionen = nullptr;

} // namespace dnk
