// What the game says aloud of each move, of the cursor's cell, of the rows read back, after a
// commit and at the end of a game, in German and in English.

#include "game/model/ansage.h"
#include "game/model/tasten.h"
#include "platform/base/text_table.h"
#include "tests/game/modell_fixture.h"
#include "tests/game/stellung.h"

#include <array>
#include <functional>
#include <string>

namespace dnk {
namespace {

using platform::Language;
using test::Reihe;

// Spoken rows count up from the first one played, while the board's index runs down to 1: row r is
// announced as Reihen + 1 - r, so with ten rows index 8 is "Reihe 3". The tests set positions by
// index and expect the spoken number.
class Ansage_ : public test::ModellTest {
  protected:
    // The language is set for the whole program, so a test that switched to English would pass it
    // on to the next one without this reset.
    void TearDown() override { platform::set_language(Language::German); }
    // A commit of `tipp` in row `r` against `code`, with the built-in settings unless changed.
    std::string abgeben(Reihe code, int r, Reihe tipp) {
        // Starting the game clears the cells in use, draws a code and sets AktReihe to Reihen, so
        // the code, the guess and the row under test have to be written after it. Changed settings
        // have to be in place before it.
        SpielBeginnen(S);
        for (int p = 1; p <= S.Einstellungen.Spalten; ++p) {
            // The game's fields count from 1, the Reihe values from 0. Spalten decides how much is
            // read, so {1} is enough for a board of one column.
            S.Geheimcode[p] = static_cast<Farbindex>(code[static_cast<std::size_t>(p - 1)]);
            S.Tipps[r][p] = static_cast<Farbindex>(tipp[static_cast<std::size_t>(p - 1)]);
        }
        S.AktReihe = static_cast<std::uint8_t>(r);
        return AbgabeAnsage(S, ReiheAbgeben(S));
    }
};

// The win at index 4 follows six failed rows: 756 - 6 x 42 = 504. A 0 in the guess is an empty
// place, so that row is refused and no marks are spoken.
TEST_F(Ansage_, TheMarksOfEachRowCountedAsPlayed) {
    struct Fall {
        int reihe;
        Reihe tipp;
        const char* ansage;
    } faelle[] = {
        {10, {1, 2, 4, 6}, "Reihe 1: 2 schwarz, 1 weiß."},
        {8, {6, 6, 6, 1}, "Reihe 3: 1 weiß."},
        {5, {1, 6, 6, 6}, "Reihe 6: 1 schwarz."},
        {2, {5, 5, 6, 6}, "Reihe 9: keine Marke."},
        {4, {1, 2, 3, 4}, "Reihe 7: 4 schwarz. Gewonnen mit 504 Punkten."},
        {1, {4, 3, 2, 1}, "Reihe 10: 4 weiß. Verloren. Der Code war: rot, blau, grün, gelb."},
        {10, {1, 2, 0, 4}, "Reihe 1 ist noch nicht voll."},
    };
    for (const Fall& f : faelle) EXPECT_EQ(abgeben({1, 2, 3, 4}, f.reihe, f.tipp), f.ansage);
}

TEST_F(Ansage_, PointsInTheirPanelsFormatAndOnePointAlone) {
    S.Einstellungen.Reihen = 8;
    S.Einstellungen.Spalten = 4;
    S.Einstellungen.Farben = 9;
    // Nine colours in four places with eight rows give 81 x 23 = 1863 points, enough to need the
    // thousands separator.
    EXPECT_EQ(abgeben({7, 8, 9, 9}, 8, {7, 8, 9, 9}),
              "Reihe 1: 4 schwarz. Gewonnen mit 1.863 Punkten.");
    // One colour, one place and thirty rows give 1 x 1 = 1 point, which takes the singular.
    S.Einstellungen.Reihen = 30;
    S.Einstellungen.Spalten = 1;
    S.Einstellungen.Farben = 1;
    EXPECT_EQ(abgeben({1}, 30, {1}), "Reihe 1: 1 schwarz. Gewonnen mit 1 Punkt.");
}

// The code is a plain list of colours: a redefined one by its new colour's name if that is one of
// the built-in palette's, by its number otherwise.
TEST_F(Ansage_, TheCodeAsAListOfColours) {
    SpielBeginnen(S);
    // Colours 7 and 8 keep their built-in names, 2 gets a value outside the palette and 11 gets
    // that of colour 1. Standardfarben counts from 0 and Farbtabelle from 1, so Standardfarben[0]
    // is red.
    const Farbindex code[] = {7, 8, 2, 11};
    for (int p = 1; p <= 4; ++p) S.Geheimcode[p] = code[p - 1];
    S.Einstellungen.Farben = 12;
    S.Einstellungen.Farbtabelle[2] = 0x123456;
    S.Einstellungen.Farbtabelle[11] = Standardfarben[0];
    EXPECT_EQ(AbbruchAnsage(S),
              "Spiel abgebrochen. Der Code war: dunkelrot, orange, Farbe 2, rot.");
    platform::set_language(Language::English);
    EXPECT_EQ(AbbruchAnsage(S), "Game ended. The code was: dark red, orange, colour 2, red.");
}

// Each kind of move from the same position (row 2 holding red and blue in its first places,
// row 1 committed with green, yellow, magenta and turquoise), in both languages.
TEST_F(Ansage_, EveryKindOfMoveInBothLanguages) {
    using Aktion = std::function<std::string(Spielstand&)>;
    // Builds an action that plays the clicks in turn and returns the text of the last one. The
    // sequence is captured by value because the parameter is gone when the action runs.
    const auto klicks = [](std::vector<Klick> folge) -> Aktion {
        return [folge](Spielstand& s) {
            std::string gesagt;
            for (const Klick& k : folge) {
                // The copy has to be taken before the click: afterwards neither the board nor the
                // pointer holds the red peg that "removed" has to name.
                const Spielstand vorher = s;
                gesagt = ZugAnsage(vorher, s, Klicken(s, k));
            }
            return gesagt;
        };
    };
    // A visible cursor makes the key act on the given cell; a hidden one would first jump to the
    // start of the current row.
    const auto taste = [](Zelle ort, Taste t) -> Aktion {
        return [ort, t](Spielstand& s) {
            Cursor c{true, ort};
            const Spielstand vorher = s;
            return ZugAnsage(vorher, s, TasteDruecken(s, c, t));
        };
    };
    struct Fall {
        const char* was;
        Aktion aktion;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {"lifted", klicks({Zelle{9, 1}}), "Reihe 2, Platz 1: rot aufgenommen.",
         "Row 2, place 1: red lifted."},
        {"moved", klicks({Zelle{9, 1}, Zelle{9, 3}}), "Reihe 2: rot von Platz 1 auf Platz 3.",
         "Row 2: red moved from place 1 to place 3."},
        {"swapped", klicks({Zelle{9, 1}, Zelle{9, 2}}),
         "Reihe 2: rot von Platz 1 auf Platz 2, blau auf Platz 1.",
         "Row 2: red moved from place 1 to place 2, blue to place 1."},
        {"put back", klicks({Zelle{9, 1}, Zelle{9, 1}}), "Reihe 2, Platz 1: rot wieder eingesetzt.",
         "Row 2, place 1: red put back."},
        {"removed", klicks({Zelle{9, 1}, Zelle{8, 1}}), "Reihe 2, Platz 1: rot entfernt.",
         "Row 2, place 1: red removed."},
        {"removed for a copy", klicks({Zelle{9, 1}, Zelle{10, 2}}),
         "Reihe 2, Platz 1: rot entfernt. Kopie von gelb genommen.",
         "Row 2, place 1: red removed. Copy of yellow taken."},
        {"taken", klicks({Palettenfarbe{5}}), "magenta genommen.", "magenta taken."},
        {"put in", klicks({Palettenfarbe{5}, Zelle{9, 4}}), "Reihe 2, Platz 4: magenta gesetzt.",
         "Row 2, place 4: magenta put in."},
        {"put down", klicks({Palettenfarbe{5}, Zelle{8, 1}}), "magenta abgelegt.",
         "magenta put down."},
        {"nothing", klicks({Zelle{8, 1}}), "", ""},
        {"typed", taste({9, 3}, {Tastenart::Ziffer, 6}), "Reihe 2, Platz 3: türkis gesetzt.",
         "Row 2, place 3: turquoise put in."},
        {"emptied", taste({9, 2}, {Tastenart::Entfernen}), "Reihe 2, Platz 2: blau entfernt.",
         "Row 2, place 2: blue removed."},
        {"a redefined colour",
         [&klicks](Spielstand& s) {
             s.Einstellungen.Farbtabelle[5] = 0x123456;
             return klicks({Palettenfarbe{5}})(s);
         },
         "Farbe 5 genommen.", "colour 5 taken."},
        {"the cursor's cell",
         [](Spielstand& s) {
             return FeldAnsage(s, {9, 3});
         },
         "Reihe 2, Platz 3: leer.", "Row 2, place 3: empty."},
        {"the current row", [](Spielstand& s) { return ReiheVorlesen(s); },
         "Reihe 2: rot, blau, leer, leer.", "Row 2: red, blue, empty, empty."},
        {"the last row", [](Spielstand& s) { return LetzteReiheVorlesen(s); },
         "Reihe 1: grün, gelb, magenta, türkis; 1 weiß.",
         "Row 1: green, yellow, magenta, turquoise; 1 white."},
        {"a new game", [](Spielstand& s) { return NeuesSpielAnsage(s); },
         "Neues Spiel: Reihen 10, Plätze 4, Farben 6.", "New game: rows 10, places 4, colours 6."},
        {"a row not full", [](Spielstand& s) { return AbgabeAnsage(s, ReiheAbgeben(s)); },
         "Reihe 2 ist noch nicht voll.", "Row 2 is not full yet."},
    };
    for (const Language sprache : {Language::German, Language::English}) {
        platform::set_language(sprache);
        for (const Fall& f : faelle) {
            // The order matters: the empty value drops the pegs, the carried colour and the
            // settings of the previous case, then the settings come back, then the position is set
            // up. Nothing here calls SpielBeginnen, so the cases rely on Ausgangsstellung to leave
            // a game running.
            S = {};
            S.Einstellungen = Standardeinstellungen;
            test::Ausgangsstellung(S);
            EXPECT_EQ(f.aktion(S), sprache == Language::German ? f.deutsch : f.englisch) << f.was;
        }
    }
}

// The rows read back where there is no game, no committed row, or a won row.
TEST_F(Ansage_, TheRowsReadBackAtTheStartAndTheEnd) {
    SpielBeginnen(S);
    EXPECT_EQ(LetzteReiheVorlesen(S), "Noch keine Reihe abgeschickt.");
    EXPECT_EQ(ReiheVorlesen(S), "Reihe 1: leer, leer, leer, leer.");
    test::CodeSetzen(S, {1, 2, 3, 4});
    test::Setzen(S, 10, {1, 2, 3, 4});
    // The win ends the game without moving AktReihe from 10, so the last committed row is now
    // AktReihe itself, not the one after it as during play.
    ReiheAbgeben(S);
    EXPECT_EQ(ReiheVorlesen(S), "Kein Spiel läuft.");
    EXPECT_EQ(LetzteReiheVorlesen(S), "Reihe 1: rot, blau, grün, gelb; 4 schwarz.");
}

} // namespace
} // namespace dnk
