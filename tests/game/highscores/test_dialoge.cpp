// The name entry, the list and the notice as the player sees them.

#include "game/dialogs/Dnkfehlr.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/model/punkte.h"
#include "platform/base/text_table.h"
#include "platform/gfx/font.h"
#include "platform/host/file_store.h"
#include "platform/ui/bevel.h"
#include "tests/game/programm_fixture.h"

namespace dnk::test {
namespace {

using Dialoge = ProgrammTest;

// Everything the dialog shows is copied inside the handler, which answers while the dialog is open
// and so has to be set before NamenAbfragen is called. The checks follow once the call has
// returned with the typed name.
TEST_F(Dialoge, TheNameEntryShowsTheScoreAndSelectsThePreFilledName) {
    Starten();
    S->Punkte = 1234567;
    std::string punkte, label2;
    // No selection has this length, so the check for 14 fails if the handler never runs.
    int auswahl = -1;
    bool fokus = false;
    antworten([&](const ui::Form&) {
        THS_Ein_Win& d = programm->HS_Ein_Win;
        punkte = d.Punkte.caption();
        label2 = d.Label2.caption();
        auswahl = d.Edit.sel_length();
        fokus = d.Edit.focused();
        bildAblegen(d, "namen");
        // The first key replaces the name; no more than 50 characters are taken.
        tippen("Ä" + std::string(60, 'b'));
        session.display().key(ui::keys::Return);
    });
    const std::string name = NamenAbfragen(programm->HS_Ein_Win, "Graf Zahlreich", S->Punkte);
    EXPECT_EQ(label2, "Punkte:");
    EXPECT_EQ(punkte, "1.234.567");
    // "Graf Zahlreich" has 4 + 1 + 9 = 14 characters.
    EXPECT_EQ(auswahl, 14) << "the whole pre-filled name selected";
    EXPECT_TRUE(fokus);
    // 61 characters were typed and 50 are kept: the "Ä" counts as one character, although it takes
    // two bytes in UTF-8, so 49 times "b" fit behind it.
    EXPECT_EQ(name, "Ä" + std::string(49, 'b'));
}

TEST_F(Dialoge, TheListFromTheMenuIsTheListInMemory) {
    Starten();
    w->Highscoreliste = Standardliste;
    w->Highscoreliste[1] = {2500000, "Zoë & Co"};
    // A negative score and an empty name in the last row cover the two values that a label could
    // easily show wrongly.
    w->Highscoreliste[12] = {-3, ""};
    std::vector<std::string> namen, scores;
    bool fokus = false;
    // Forgets what was played during the start, so that the check at the end sees only the sounds
    // of this dialog.
    audio->clear();
    antworten([&](const ui::Form&) {
        const THighScoreWin& liste = programm->HighScoreWin;
        // The entries count from 1 but the vectors from 0, so rank 1 ends up in namen[0] and rank
        // 12 in namen[11].
        for (int k = 1; k <= 12; ++k) {
            namen.push_back(liste.Name[k]->caption());
            scores.push_back(liste.Score[k]->caption());
        }
        fokus = liste.OKBtn.focused();
        bildAblegen(liste, "liste");
        session.display().key(ui::keys::Return);
    });
    S->Einstellungen.SoundAn = true;
    w->Hiscores1Click();
    // Stops the test here if the list was never shown, as the indexing below would then read past
    // the end of the vectors.
    ASSERT_EQ(namen.size(), 12u);
    EXPECT_EQ(namen[0], "Zoë & Co");
    EXPECT_EQ(scores[0], "2.500.000");
    // Entry 2 was not changed above, so this row still comes from Standardliste.
    EXPECT_EQ(namen[1], "B. Grübler");
    EXPECT_EQ(scores[1], "11");
    EXPECT_EQ(namen[11], "");
    // The expected text comes from PunkteText, so this checks that the list uses the same format,
    // not what that format is.
    EXPECT_EQ(scores[11], PunkteText(-3));
    EXPECT_TRUE(fokus);
    // 5 is heard when the list opens, and 0 stops it when the list closes.
    EXPECT_EQ(sounds(), (std::vector<int>{5, 0}));
    EXPECT_FALSE(daten.gibt("DNKHIGH.DAT")) << "showing writes nothing";
}

// Places, sizes, fonts and texts as designed.
TEST_F(Dialoge, ComponentsOfTheThreeDialogs) {
    Starten();
    struct Teil {
        const ui::Window* w;
        ui::Rect ort;
        // A null pointer leaves the caption unchecked, for parts whose text depends on the game or
        // is set at run time; "" demands an empty caption.
        const char* caption;
    };
    THS_Ein_Win& n = programm->HS_Ein_Win;
    THighScoreWin& l = programm->HighScoreWin;
    TFehlerWin& f = programm->FehlerWin;
    // Of the twelve rows only samples are listed: row 1, which is larger than the others, one from
    // the middle and the last.
    const Teil teile[] = {
        {&n.Panel1, ui::Rect::from_size(8, 8, 303, 135), ""},
        {&n.Label2, ui::Rect::from_size(26, 10, 55, 16), "Punkte:"},
        {&n.Punkte, ui::Rect::from_size(86, 10, 139, 16), nullptr},
        {&n.Label1, ui::Rect::from_size(26, 34, 269, 16), "Sie haben einen Highscore erreicht."},
        {&n.Label4, ui::Rect::from_size(26, 51, 272, 16), "Geben Sie Ihren Namen ein:"},
        {&n.Edit, ui::Rect::from_size(35, 86, 232, 30), nullptr},
        {&n.OKButton, ui::Rect::from_size(121, 151, 77, 27), "OK"},
        {&l.Label1, ui::Rect::from_size(54, 10, 209, 31), "Die Genies"},
        {&l.Bevel1, ui::Rect::from_size(8, 59, 300, 241), ""},
        {&l.OKBtn, ui::Rect::from_size(98, 309, 121, 40), "Weiter"},
        {l.Rang[1], ui::Rect::from_size(20, 72, 13, 19), "1."},
        {l.Name[1], ui::Rect::from_size(39, 72, 187, 19), nullptr},
        {l.Score[1], ui::Rect::from_size(221, 73, 81, 16), nullptr},
        {l.Rang[7], ui::Rect::from_size(23, 192, 10, 13), "7."},
        {l.Name[7], ui::Rect::from_size(42, 190, 196, 13), nullptr},
        {l.Rang[12], ui::Rect::from_size(16, 278, 17, 13), "12."},
        {l.Score[12], ui::Rect::from_size(234, 278, 65, 13), nullptr},
        {&f.Panel1, ui::Rect::from_size(8, 8, 399, 92), ""},
        {&f.Fehler, ui::Rect::from_size(11, 11, 380, 16), nullptr},
        {&f.Label1, ui::Rect::from_size(13, 30, 378, 16),
         "Das kann z.B. daran liegen, daß Sie das Spiel von einer"},
        {&f.Label2, ui::Rect::from_size(13, 48, 337, 16), "CD-ROM gestartet haben."},
        {&f.Label3, ui::Rect::from_size(13, 66, 378, 16),
         "Abhilfe schafft eine Installation auf der Festplatte."},
        {&f.CheckBox, ui::Rect::from_size(10, 109, 352, 17),
         "Diese Fehlermeldung nicht mehr anzeigen."},
        {&f.OKButton, ui::Rect::from_size(148, 140, 77, 26), "OK"},
    };
    for (const Teil& t : teile) {
        EXPECT_EQ(t.w->bounds(), t.ort) << t.w->name;
        if (t.caption) {
            EXPECT_EQ(t.w->caption(), t.caption) << t.w->name;
        }
    }
    // The same limit as the name field in DNKHIGH.DAT, so a name that can be typed also fits into
    // the file.
    EXPECT_EQ(n.Edit.max_length(), 50);
    EXPECT_EQ(l.Label1.font(), (gfx::Font{"Helvetica", 27, false, true, true, gfx::colors::Red}));
    EXPECT_EQ(l.Label1.alignment(), ui::Alignment::Center);
    // Row 1 has fonts of its own for name and score, whereas the name in row 2 is expected in the
    // font of the form.
    EXPECT_EQ(l.Name[1]->font(),
              (gfx::Font{"Helvetica", 16, true, false, false, gfx::colors::Yellow}));
    EXPECT_EQ(l.Score[1]->font(),
              (gfx::Font{"MS Sans Serif", 15, true, false, false, gfx::colors::Yellow}));
    EXPECT_EQ(l.Name[2]->font(), l.font());
    EXPECT_EQ(l.Score[2]->alignment(), ui::Alignment::Right);
    EXPECT_EQ(l.Rang[10]->alignment(), ui::Alignment::Right);
    EXPECT_EQ(l.Bevel1.style(), ui::BevelStyle::Raised);
    EXPECT_EQ(l.OKBtn.modal_result(), ui::mrOk);
    EXPECT_NE(l.OKBtn.glyph(), nullptr);
    EXPECT_EQ(f.Fehler.font(),
              (gfx::Font{"MS Sans Serif", 13, true, false, false, gfx::colors::Black}));
    EXPECT_EQ(n.OKButton.font(),
              (gfx::Font{"MS Sans Serif", 12, true, false, false, gfx::colors::Black}));
}

// Where the files are kept by a browser, the notice says that the browser refused and where to
// allow it, not the disk's advice; each line fits its label in both languages.
TEST_F(Dialoge, InABrowserTheNoticeSaysTheBrowserRefused) {
    Starten();
    TFehlerWin& f = programm->FehlerWin;
    antworten([&](const ui::Form&) { session.display().key(ui::keys::Escape); });
    for (const platform::Language sprache :
         {platform::Language::German, platform::Language::English}) {
        platform::set_language(sprache);
        platform::host::set_store_in_browser(true);
        // Marks every kind of notice as one to be shown; a silenced kind would leave the labels
        // with their old text.
        f.MeldungZeigen.fuellen(true);
        SpeicherfehlerMelden(f, ArtHighscores);
        // Store and language are settings of the whole process, so both are put back before
        // anything is checked. The labels keep the text of the showing, so the English round still
        // reads English captions below.
        platform::host::set_store_in_browser(false);
        platform::set_language(platform::Language::German);
        // The three lines are joined because the word looked for may stand in any of them.
        const std::string text =
            f.Label1.caption() + " " + f.Label2.caption() + " " + f.Label3.caption();
        EXPECT_EQ(text.find("CD-ROM"), std::string::npos) << text;
        // The search is case-sensitive: German writes the noun with a capital, English has it in
        // lower case within the sentence.
        EXPECT_NE(text.find(sprache == platform::Language::German ? "Browser" : "browser"),
                  std::string::npos)
            << text;
        // Measured in the font of each label, as a translated line can be wider than the German
        // one the label was designed for.
        for (const ui::Label* zeile : {&f.Label1, &f.Label2, &f.Label3})
            EXPECT_LE(gfx::text_width(zeile->font(), zeile->caption()), zeile->width())
                << zeile->caption();
    }
    f.MeldungZeigen.fuellen(true);
    // The labels still hold the browser text of the English round, so this also shows that a later
    // showing puts the disk's advice back.
    SpeicherfehlerMelden(f, ArtEinstellungen);
    EXPECT_EQ(f.Label2.caption(), "CD-ROM gestartet haben.") << "the disk's advice elsewhere";
}

} // namespace
} // namespace dnk::test
