/*
 * Holds the wording that text() looks up by key, in German first and then in English. A {1} is
 * filled in by the caller: main.cpp passes "progman" for Usage, which gives "Usage: progman
 * [--idle-seconds=S]".
 */
#include "progman/texts.h"

namespace progman {

// constinit has the table built at compile time, so it is ready before any run-time initialiser.
// The default of 5 named in IdleOption must agree with the 5000 ms in main.cpp.
constinit const platform::TextTable<Text> texts{{
    {Text::Description,
     "Der Programm-Manager: nimmt als DDE-Dienst \"PROGMAN\" Programmgruppen und -einträge\n"
     "entgegen und legt sie als Einträge im Anwendungsmenü des Desktops an.",
     "The program manager: takes program groups and items as the DDE service \"PROGMAN\"\n"
     "and makes them entries of the desktop's application menu."},
    {Text::IdleOption, "  --idle-seconds=S  nach S Sekunden ohne Verbindung beenden (Vorgabe 5)\n",
     "  --idle-seconds=S  exit after S seconds without a connection (default 5)\n"},
    {Text::Usage, "Aufruf: {1} [--idle-seconds=S]", "Usage: {1} [--idle-seconds=S]"},

    {Text::GroupComment, "Die Programme der Gruppe {1}", "The programs of the group {1}"},
    {Text::GameComment, "Knacken Sie den versteckten Farbcode in möglichst wenigen Reihen",
     "Break the hidden colour code in as few rows as you can"},
    {Text::ItemComment, "Ein Programm der Gruppe {1}", "A program of the group {1}"},
}};

} // namespace progman
