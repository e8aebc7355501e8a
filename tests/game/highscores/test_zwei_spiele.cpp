// Two games running at once, as two processes over one data directory: each holds the list it
// loaded at its start, and a result entered by the one is never lost to the other's.

#include "game/files/datei_speichern.h"
#include "game/highscores/highscore_eintragen.h"
#include "tests/game/datenordner.h"
#include "tests/platform/sys/host_faults.h"

#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dnk::test {
namespace {

// A second program: `arbeit` runs in a child process once the test says so, and its result is
// the child's exit status.
class Spiel {
  public:
    template <typename Vorher, typename Arbeit>
    Spiel(Vorher vorher, Arbeit arbeit) {
        int bereit[2], los[2];
        if (::pipe(bereit) != 0 || ::pipe(los) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::alarm(20); // a child stuck on a lock ends rather than the test
            vorher();
            char c = 1;
            (void)!::write(bereit[1], &c, 1);
            (void)!::read(los[0], &c, 1);
            ::_exit(arbeit() ? 0 : 1);
        }
        ::close(bereit[1]);
        ::close(los[0]);
        char c = 0;
        (void)!::read(bereit[0], &c, 1);
        ::close(bereit[0]);
        los_ = los[1];
    }
    ~Spiel() {
        if (pid_ > 0) Ergebnis();
    }
    void Los() {
        const char c = 1;
        (void)!::write(los_, &c, 1);
        ::close(los_);
    }
    // True when the child ended well.
    bool Ergebnis() {
        int status = 0;
        ::waitpid(std::exchange(pid_, -1), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

  private:
    pid_t pid_ = -1;
    int los_ = -1;
};

// What the games have done to the file while the test held the lock: nothing, if they wait.
// A game that takes no lock has written within this time.
void WartenWaehrendGesperrt() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

TEST(ZweiSpiele, BothResultsEnteredAtOnceAreKept) {
    Datenordner daten(false);
    const HighscoreBytes vorher = ListeKodieren(Standardliste);
    daten.schreiben("DNKHIGH.DAT", Bytes(vorher.begin(), vorher.end()));

    // Each game loads the list at its start; both then enter a result, at once.
    HighscoreTabelle liste;
    auto laden = [&] { HighscoresLaden(liste); };
    Spiel anna(laden, [&] { return HighscoreAbgleichenUndSpeichern(liste, 500, "Anna"); });
    Spiel bert(laden, [&] { return HighscoreAbgleichenUndSpeichern(liste, 400, "Bert"); });
    auto sperre = std::make_optional(DateiSperren("DNKHIGH.DAT"));
    ASSERT_TRUE(sperre->held());
    anna.Los();
    bert.Los();
    WartenWaehrendGesperrt();
    EXPECT_EQ(daten.lesen("DNKHIGH.DAT"), Bytes(vorher.begin(), vorher.end()))
        << "a game wrote while another held the lock";
    sperre.reset();
    ASSERT_TRUE(anna.Ergebnis());
    ASSERT_TRUE(bert.Ergebnis());

    HighscoreTabelle jetzt;
    ASSERT_TRUE(HighscoredateiLesen(jetzt));
    HighscoreTabelle erwartet = Standardliste;
    HighscoreEinreihen(erwartet, 1, 500, "Anna");
    HighscoreEinreihen(erwartet, 2, 400, "Bert");
    EXPECT_EQ(jetzt, erwartet);
}

// On a file system without locks (an NFS home without its lock daemon) the lock binds nobody:
// both games save without a notice and the file stays whole and free of leftovers. Of two
// results entered at the same moment, though, the game that writes last may not have read the
// other's, whose result is then not in the file (it stays in its own game's list until that
// game ends).
TEST(ZweiSpiele, WithoutLocksBothSaveAndTheFileStaysWhole) {
    Datenordner daten(false);
    const HighscoreBytes vorher = ListeKodieren(Standardliste);
    daten.schreiben("DNKHIGH.DAT", Bytes(vorher.begin(), vorher.end()));
    const platform::sys::test::Faults ohne_sperren({.flock_error = ENOLCK});
    ASSERT_FALSE(DateiSperren("DNKHIGH.DAT").held());

    HighscoreTabelle liste;
    auto laden = [&] { HighscoresLaden(liste); };
    Spiel anna(laden, [&] { return HighscoreAbgleichenUndSpeichern(liste, 500, "Anna"); });
    Spiel bert(laden, [&] { return HighscoreAbgleichenUndSpeichern(liste, 400, "Bert"); });
    anna.Los();
    bert.Los();
    EXPECT_TRUE(anna.Ergebnis());
    EXPECT_TRUE(bert.Ergebnis());

    HighscoreTabelle jetzt;
    ASSERT_TRUE(HighscoredateiLesen(jetzt));
    HighscoreTabelle beide = Standardliste, nur_anna = Standardliste, nur_bert = Standardliste;
    HighscoreEinreihen(beide, 1, 500, "Anna");
    HighscoreEinreihen(beide, 2, 400, "Bert");
    HighscoreEinreihen(nur_anna, 1, 500, "Anna");
    HighscoreEinreihen(nur_bert, 1, 400, "Bert");
    EXPECT_TRUE(jetzt == beide || jetzt == nur_anna || jetzt == nur_bert);
    EXPECT_EQ(daten.weitere(), std::vector<std::string>{"DNKHIGH.DAT"});
}

TEST(ZweiSpiele, SavingTheSettingsWaitsForTheOtherGame) {
    Datenordner daten(false);
    const Bytes erster(63, 1), zweiter(63, 2);
    daten.schreiben("DENKOMAX.CFG", erster);
    Spiel spiel([] {}, [&] { return DatenSpeichern("DENKOMAX.CFG", zweiter); });
    auto sperre = std::make_optional(DateiSperren("DENKOMAX.CFG"));
    spiel.Los();
    WartenWaehrendGesperrt();
    EXPECT_EQ(daten.lesen("DENKOMAX.CFG"), erster) << "saved while another game held the lock";
    sperre.reset();
    ASSERT_TRUE(spiel.Ergebnis());
    EXPECT_EQ(daten.lesen("DENKOMAX.CFG"), zweiter);
}

} // namespace
} // namespace dnk::test
