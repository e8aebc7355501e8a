// A won score entering the list: its rank, the name asked with the holder's name pre-filled,
// the list shown with its sound, and the file written.

#include "game/highscores/highscore_eintragen.h"
#include "tests/game/programm_fixture.h"

namespace dnk::test {
namespace {

HighscoreTabelle Liste(std::initializer_list<std::int32_t> scores) {
    HighscoreTabelle t;
    int k = 1;
    for (std::int32_t s : scores) {
        t[k] = {s, "N" + std::to_string(k)};
        ++k;
    }
    return t;
}

class Eintragen : public ProgrammTest {
  protected:
    // The dialogs of the program that a new entry goes through.
    Eintragsdialoge dialoge() const {
        return {programm->HS_Ein_Win, programm->HighScoreWin, programm->FehlerWin};
    }
    // Each name dialog gets `neuer_name` typed over the selected text, then Enter; the list
    // is closed with Enter.
    void Beantworten(const std::string& neuer_name) {
        antworten([this, neuer_name](const ui::Form& f) {
            if (&f == &programm->HS_Ein_Win) {
                vorgabe = programm->HS_Ein_Win.Edit.text();
                if (!neuer_name.empty()) tippen(neuer_name);
            } else if (&f == &programm->HighScoreWin) {
                gezeigt_name1 = programm->HighScoreWin.Name[1]->caption();
            }
            session.display().key(ui::keys::Return);
        });
    }
    std::string vorgabe;
    std::string gezeigt_name1;
};

TEST_F(Eintragen, TheRankRule) {
    const HighscoreTabelle basis = Liste({100, 90, 80, 80, 70, 60, 50, 40, 30, 20, 10, 5});
    struct Fall {
        const char* was;
        std::int32_t punkte;
        int rang;
    };
    const Fall faelle[] = {
        {"beats entry 1", 101, 1},
        {"equals entry 1", 100, 2},
        {"ties entries 3 and 4: below them", 80, 5},
        {"beats only entry 12", 6, 12},
    };
    Starten();
    Beantworten("Neu");
    S->Einstellungen.SoundAn = true;
    for (const Fall& f : faelle) {
        w->Highscoreliste = basis;
        fs::remove(daten.pfad() / "DNKHIGH.DAT"); // the list in memory is the one there is
        S->Punkte = f.punkte;
        geoeffnet.clear();
        audio->clear();
        HighscoreEintragen(w->Highscoreliste, w->Sounds, *S, dialoge());

        EXPECT_EQ(vorgabe, basis[f.rang].Name) << f.was << ": the holder's name pre-filled";
        for (int k = 1; k < f.rang; ++k) EXPECT_EQ(w->Highscoreliste[k], basis[k]) << f.was << k;
        EXPECT_EQ(w->Highscoreliste[f.rang], (HighscoreEintrag{f.punkte, "Neu"})) << f.was;
        for (int k = f.rang + 1; k <= 12; ++k)
            EXPECT_EQ(w->Highscoreliste[k], basis[k - 1]) << f.was << k;
        EXPECT_EQ(gezeigt_name1, w->Highscoreliste[1].Name) << f.was << ": shown after entering";
        EXPECT_EQ(geoeffnet,
                  (std::vector<const ui::Form*>{&programm->HS_Ein_Win, &programm->HighScoreWin}))
            << f.was;
        EXPECT_EQ(sounds(), (std::vector<int>{4, 5, 0})) << f.was;
        const HighscoreBytes datei = ListeKodieren(w->Highscoreliste);
        EXPECT_EQ(daten.lesen("DNKHIGH.DAT"), Bytes(datei.begin(), datei.end())) << f.was;
    }
}

TEST_F(Eintragen, ThePreFilledNameKeptOrCleared) {
    Starten();
    audio->clear();
    S->Einstellungen.SoundAn = false;
    w->Highscoreliste = Liste({100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 1});
    Beantworten(""); // Enter on the pre-filled name
    S->Punkte = 75;
    HighscoreEintragen(w->Highscoreliste, w->Sounds, *S, dialoge());
    EXPECT_EQ(w->Highscoreliste[4], (HighscoreEintrag{75, "N4"}));
    EXPECT_EQ(w->Highscoreliste[5], (HighscoreEintrag{70, "N4"}));
    EXPECT_EQ(sounds(), std::vector<int>{0}) << "silent, and the list's close still stops";

    // Cleared with Backspace over the selection, closed by the close box: an empty name.
    antworten([this](const ui::Form& f) {
        if (&f == &programm->HS_Ein_Win) {
            session.display().key(ui::keys::Back);
            session.display().key(ui::keys::F4, ui::shift::Alt);
        } else {
            session.display().key(ui::keys::Return);
        }
    });
    S->Punkte = 6;
    HighscoreEintragen(w->Highscoreliste, w->Sounds, *S, dialoge());
    EXPECT_EQ(w->Highscoreliste[12], (HighscoreEintrag{6, ""}));
}

// Another game may have entered results since this one loaded the list: the entry goes into
// the list as the file holds it, and where that list has no place for it any more, nothing
// changes.
TEST_F(Eintragen, IntoTheListAsTheFileHoldsItNow) {
    Starten();
    S->Einstellungen.SoundAn = false;
    Beantworten("Neu");
    const HighscoreTabelle geladen = Liste({100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 1});
    const HighscoreTabelle anderes =
        Liste({200, 190, 180, 170, 160, 150, 140, 130, 120, 110, 100, 45});
    const HighscoreBytes datei = ListeKodieren(anderes);
    struct Fall {
        const char* was;
        std::int32_t punkte;
        HighscoreEintrag zwoelf;
    };
    const Fall faelle[] = {
        {"a place in the file's list", 46, {46, "Neu"}},
        {"no place there any more", 45, anderes[12]},
    };
    for (const Fall& f : faelle) {
        daten.schreiben("DNKHIGH.DAT", Bytes(datei.begin(), datei.end()));
        w->Highscoreliste = geladen;
        geoeffnet.clear();
        S->Punkte = f.punkte;
        HighscoreEintragen(w->Highscoreliste, w->Sounds, *S, dialoge());
        EXPECT_EQ(w->Highscoreliste[1], anderes[1]) << f.was;
        EXPECT_EQ(w->Highscoreliste[12], f.zwoelf) << f.was;
        const HighscoreBytes jetzt = ListeKodieren(w->Highscoreliste);
        EXPECT_EQ(daten.lesen("DNKHIGH.DAT"), Bytes(jetzt.begin(), jetzt.end())) << f.was;
        EXPECT_EQ(geoeffnet,
                  (std::vector<const ui::Form*>{&programm->HS_Ein_Win, &programm->HighScoreWin}))
            << f.was;
    }
}

} // namespace
} // namespace dnk::test
