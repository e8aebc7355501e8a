#pragma once
// DENKOMAX.CFG beside the executable: read once at start, written on request.

namespace dnk {

// The settings from the file, or the built-in ones when the file is missing, unreadable, of
// another kind, saved at another screen size, or holding values the game cannot use.
void EinstellungenLaden();

} // namespace dnk
