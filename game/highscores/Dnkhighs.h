#pragma once
// The high-score list under its heading.

#include "game/dialogs/Dnkcentr.h"
#include "game/highscores/highscoreliste.h"
#include "game/model/feld.h"
#include "game/sound/soundbank.h"
#include "platform/ui/bevel.h"
#include "platform/ui/bit_button.h"
#include "platform/ui/label.h"

namespace dnk {

class THighScoreWin : public TCenteredForm {
  public:
    explicit THighScoreWin(Spielbesitzer& besitzer);

    platform::ui::Label& Label1;
    platform::ui::Bevel& Bevel1;
    platform::ui::BitButton& OKBtn;
    // Row k's rank label ("k."), name label (Namek) and score label (Scorek).
    Feld<platform::ui::Label*, 12> Rang;
    Feld<platform::ui::Label*, 12> Name;
    Feld<platform::ui::Label*, 12> Score;

  private:
    void ZeilenAnlegen();
};

// Fills the rows of `d` from Highscoreliste and shows them, with sound 5 of `sounds` when
// SoundAn; closing the list stops whatever sound plays.
void HighscoresZeigen(THighScoreWin& d, const HighscoreTabelle& Highscoreliste, Soundbank& sounds,
                      bool SoundAn);

} // namespace dnk
