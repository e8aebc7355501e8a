#pragma once
// The name entry for a new high score.

#include "game/board/Dnkcentr.h"

namespace dnk {

class THS_Ein_Win : public TCenteredForm {
  public:
    THS_Ein_Win();
};

inline THS_Ein_Win* HS_Ein_Win = nullptr;

} // namespace dnk
