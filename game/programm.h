#pragma once
// The program's forms: the title, then the main window and the five dialogs in the order of
// their creation. The entry runs the loop on them; tests build the same program.

namespace dnk {

class TMainWindow;

TMainWindow& ProgrammAnlegen();

} // namespace dnk
