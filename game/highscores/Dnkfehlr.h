#pragma once
// The notice of a failed save, which the player can silence for the run.

#include "game/board/Dnkcentr.h"

namespace dnk {

class TFehlerWin : public TCenteredForm {
  public:
    TFehlerWin();
};

inline TFehlerWin* FehlerWin = nullptr;

} // namespace dnk
