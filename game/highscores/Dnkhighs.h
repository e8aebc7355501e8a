#pragma once
// The high-score list, headed "Die Genies".

#include "game/board/Dnkcentr.h"

namespace dnk {

class THighScoreWin : public TCenteredForm {
  public:
    THighScoreWin();
};

inline THighScoreWin* HighScoreWin = nullptr;

} // namespace dnk
