#pragma once
// The topics of the game's help file that F1 opens from the game's windows: each dialog its
// own, the main window and a dialog without one of its own the contents.

namespace dnk::Hilfethema {

inline constexpr long Inhalt = 0;
// Taking, moving and copying pegs, and the colours redefined.
inline constexpr long Stifte = 2;
inline constexpr long PunkteUndHighscores = 4;
inline constexpr long Einstellungen = 5;
inline constexpr long EinstellungenSpeichern = 7;

} // namespace dnk::Hilfethema
