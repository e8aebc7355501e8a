// Installing from a medium of fixtures: the target directory, the five files, the program
// manager's commands, and the refusals and failures the user can correct.

#include "platform/sys/dos_error.h"
#include "tests/installer/installer_fixture.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace inst::test {
namespace {

// Drives the installer window through whole installations and checks what the user, the disk and
// the program manager get from each. A test starts a session, may spoil the medium, the target or
// the clock, then has Installieren enter a path and hand back the message boxes shown, each with
// the status line that stood behind it. The folder `laufwerk` stands for drive C:, so a typed path
// is checked as a real folder below it. Starten takes false where no test reads the program
// manager's commands. Tests that loop over several cases share one fixture and must undo each case
// before the next.
const char* const Erfolg =
    "Das Spiel wurde erfolgreich installiert. Ich wünsche viel Spaß mit \"Denko Maxidrall\"!";

// Three commands, each followed by an empty text, make six; callers therefore ask for texts(6) and
// find AddItem at index 4. `ziel` must end in a backslash, because DNK.EXE is appended to it
// directly.
std::vector<std::string> Befehle(const std::string& ziel) {
    return {"[CreateGroup(\"RX-Spiele\",\"rxspiele.grp\")]",
            "",
            "[ShowGroup(\"RX-Spiele\",1)]",
            "",
            "[AddItem(\"" + ziel + "DNK.EXE\",\"Denko Maxidrall\")]",
            ""};
}

// The order of the names is unspecified, so callers sort them or only count them. Names starting
// with a dot are included, which is how leftover temporary files are noticed.
std::vector<std::string> Namen(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename());
    return namen;
}

// The five files in `ziel` are the medium's, expanded.
void ErwarteSpieldateien(const fs::path& ziel) {
    const fs::path quellen = DNK_INSTALLER_FIXTURES;
    // These are the expanded names, not those on the medium, where sounds.dat is sounds.da_. The
    // expectation does not abort, so one run reports each file that differs.
    for (const char* datei : {"dnk.exe", "dnk.hlp", "sounds.dat", "sounds.idx", "denkomax.cfg"})
        EXPECT_EQ(Inhalt(ziel / datei), Inhalt(quellen / datei)) << datei;
}

TEST_F(Installer_, TheDefaultPathIsCreatedFilledAndAnnounced) {
    Starten();
    // Enters the path the window proposes by itself, so the default is tested and not a path
    // chosen here.
    const auto boxen = Installieren(w->Pfad.text());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].titel, "Installation beendet.");
    EXPECT_EQ(boxen[0].text, Erfolg);
    EXPECT_EQ(boxen[0].status, "Fertig.");
    EXPECT_TRUE(Beendet());

    EXPECT_EQ(w->Pfad.text(), "C:\\DNK\\");
    ASSERT_TRUE(fs::is_directory(laufwerk / "DNK"));
    ErwarteSpieldateien(laufwerk / "DNK");
    struct stat st {};
    ASSERT_EQ(::stat((laufwerk / "DNK" / "dnk.exe").c_str(), &st), 0);
    // The owner must be able to start the installed program, so the copy has to set the execute
    // bit.
    EXPECT_NE(st.st_mode & S_IXUSR, 0u);
    EXPECT_EQ(programmmanager->texts(6), Befehle("C:\\DNK\\"));
}

// An installation killed midway left new files beside their targets: the next one removes them.
TEST_F(Installer_, AReinstallRemovesWhatAKilledInstallationLeft) {
    fs::create_directories(laufwerk / "DNK");
    // The leftovers are named as a dot, the target's name, a dot and eight hexadecimal digits.
    // They belong to two different targets, so cleaning up after the first file alone would not
    // pass.
    for (const char* rest : {".dnk.exe.28daf152", ".sounds.dat.0f1e2d3c"})
        std::ofstream(laufwerk / "DNK" / rest) << "halb";
    Starten();
    const auto boxen = Installieren("C:\\DNK");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, Erfolg);
    auto namen = Namen(laufwerk / "DNK");
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"denkomax.cfg", "dnk.exe", "dnk.hlp", "sounds.dat",
                                               "sounds.idx"}));
}

TEST_F(Installer_, MissingParentsAreCreatedAndATypedBackslashIsKept) {
    Starten();
    // The folder exists as "Spiele" but is typed as "spiele": the existing one must be used
    // whatever its case, while the missing rx and denko take the case typed.
    fs::create_directories(laufwerk / "Spiele");
    const auto boxen = Installieren("c:\\spiele\\rx\\denko\\");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, Erfolg);
    EXPECT_EQ(w->Pfad.text(), "c:\\spiele\\rx\\denko\\");
    ErwarteSpieldateien(laufwerk / "Spiele" / "rx" / "denko");
    EXPECT_EQ(programmmanager->texts(6), Befehle("c:\\spiele\\rx\\denko\\"));
}

TEST_F(Installer_, APathOf217CharactersFillsTheCommandExactly) {
    Starten();
    // 3 characters for the drive, 213 for the folder and 1 for the closing backslash.
    const std::string pfad = "C:\\" + std::string(213, 'd') + "\\"; // 217 with the backslash
    const auto boxen = Installieren(pfad);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, Erfolg);
    const auto texte = programmmanager->texts(6);
    ASSERT_EQ(texte.size(), 6u);
    // The AddItem text: 10 characters up to the path, 217 of path, 7 for DNK.EXE, 3 between the
    // quotes, 15 for the title and 3 to close make 255.
    EXPECT_EQ(texte[4].size(), 255u);
}

TEST_F(Installer_, RefusedPathsAreToldCreateNothingAndKeepTheWindow) {
    Starten(false);
    struct Fall {
        const char* was;
        std::string pfad;
    };
    // The long case has 3 + 214 = 217 characters as typed and reaches 218 with the backslash
    // added, one more than the longest path accepted above. The double quote would end the path
    // early inside the AddItem command.
    const Fall faelle[] = {
        {"one character", "C"},
        {"no colon", "CDNK\\SPIEL"},
        {"unmapped drive", "Q:\\DNK"},
        {"not a letter", "@:\\DNK"},
        {"218 characters with the backslash", "C:\\" + std::string(214, 'd')},
        {"a double quote", "C:\\DNK\"),[AddItem(\"C:\\X"},
        {"a wildcard", "C:\\D*K"},
        {"a bracket", "C:\\DNK]"},
        {"a trailing space", "C:\\DNK3 "},
        {"a trailing dot", "C:\\DNK."},
        {"a folder on the way ending in a dot", "C:\\SPIELE.\\DNK"},
        {"a folder on the way ending in a space", "C:\\SPIELE \\DNK"},
    };
    for (const Fall& f : faelle) {
        w->BitBtn1.set_focus(); // the refusal gives the focus back to the path
        const auto boxen = Installieren(f.pfad);
        ASSERT_EQ(boxen.size(), 1u) << f.was;
        EXPECT_EQ(boxen[0].titel, "Fehler bei Installation") << f.was;
        EXPECT_EQ(boxen[0].text, PfadUngueltig) << f.was;
        // The status is the one behind the box while it was open; the caption checked below is
        // read after it closed and must be empty again.
        EXPECT_EQ(boxen[0].status, "Pfad wird angelegt...") << f.was;
        // None of these paths ends in a backslash, and the field shows one added even though the
        // path was refused.
        EXPECT_EQ(w->Pfad.text(), f.pfad + "\\") << f.was;
        EXPECT_TRUE(w->Pfad.focused()) << f.was;
        EXPECT_EQ(w->Meldung.caption(), "") << f.was;
        EXPECT_FALSE(Beendet()) << f.was;
        EXPECT_TRUE(fs::is_empty(laufwerk)) << f.was;
        EXPECT_TRUE(fs::is_empty(root / "cwd")) << f.was;
    }
}

// The installer alone, as from inside an archive: the missing file is named before anything is
// created, and once it is there the installation goes ahead.
TEST_F(Installer_, AMissingSourceIsNamedBeforeAnythingIsCreated) {
    Starten(false);
    for (const char* datei : Quelldateien) {
        const fs::path quelle = medium / datei;
        const std::string inhalt = Inhalt(quelle);
        fs::remove(quelle);
        w->BitBtn1.set_focus();
        const auto boxen = Installieren("C:\\SPIELE\\DNK");
        // Put back before the first assertion, so that each round lacks exactly one file and the
        // next message cannot name this one.
        std::ofstream(quelle, std::ios::binary) << inhalt;
        ASSERT_EQ(boxen.size(), 1u) << datei;
        EXPECT_EQ(boxen[0].titel, "Fehler bei Installation") << datei;
        EXPECT_EQ(boxen[0].text, "Die Datei " + std::string(datei) +
                                     " fehlt neben dem Installationsprogramm. Bitte entpacken "
                                     "Sie zuerst das ganze Archiv und starten Sie die "
                                     "Installation dann von dort.")
            << datei;
        EXPECT_EQ(boxen[0].status, "") << datei;
        EXPECT_TRUE(w->Pfad.focused()) << datei;
        // No backslash has been added and the status is still empty: the sources are checked
        // before the path is touched.
        EXPECT_EQ(w->Pfad.text(), "C:\\SPIELE\\DNK") << datei;
        EXPECT_FALSE(Beendet()) << datei;
        EXPECT_TRUE(fs::is_empty(laufwerk)) << datei;
        EXPECT_TRUE(fs::is_empty(root / "cwd")) << datei;
    }
    // The same window goes on to install once every source is back, without a restart.
    const auto boxen = Installieren("C:\\SPIELE\\DNK");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, Erfolg);
    ErwarteSpieldateien(laufwerk / "SPIELE" / "DNK");
}

TEST_F(Installer_, AFailedCopyStopsTheListAndTheUserMayTryAgain) {
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten;
        std::function<void()> beheben;
    };
    // Read while the file is still whole; the repair step writes these bytes back after the first
    // case has cut it to 40.
    const std::string szdd = Inhalt(medium / "sounds.da_");
    const fs::path ziel = laufwerk / "DNK";
    const Fall faelle[] = {
        {"cut-off compressed source",
         [&] { std::ofstream(medium / "sounds.da_", std::ios::binary) << szdd.substr(0, 40); },
         [&] { std::ofstream(medium / "sounds.da_", std::ios::binary) << szdd; }},
        {"read-only target",
         [&] {
             fs::create_directories(ziel);
             std::ofstream(ziel / "sounds.dat") << "alt";
             // Without write permission for the owner, the old file must make the copy fail, not
             // be replaced.
             fs::permissions(ziel / "sounds.dat", fs::perms::owner_read);
         },
         [&] {
             fs::permissions(ziel / "sounds.dat", fs::perms::owner_read | fs::perms::owner_write);
         }},
    };
    for (const Fall& f : faelle) {
        Starten();
        f.vorbereiten();
        auto boxen = Installieren("C:\\DNK");
        ASSERT_EQ(boxen.size(), 1u) << f.was;
        EXPECT_EQ(boxen[0].titel, "Fehler bei Installation") << f.was;
        EXPECT_EQ(boxen[0].text, KopierFehler) << f.was;
        EXPECT_EQ(boxen[0].status, "Die Dateien werden kopiert...") << f.was;
        EXPECT_TRUE(w->Pfad.focused()) << f.was;
        EXPECT_EQ(w->Meldung.caption(), "") << f.was;
        EXPECT_FALSE(Beendet()) << f.was;
        // The files before it stay; the ones after it are not attempted.
        EXPECT_EQ(Inhalt(ziel / "dnk.exe"), Inhalt(fs::path(DNK_INSTALLER_FIXTURES) / "dnk.exe"));
        EXPECT_EQ(Inhalt(ziel / "dnk.hlp"), Inhalt(fs::path(DNK_INSTALLER_FIXTURES) / "dnk.hlp"));
        // The failed file's target stays as it was: here none, or the read-only one.
        if (std::string(f.was) == "read-only target")
            EXPECT_EQ(Inhalt(ziel / "sounds.dat"), "alt");
        else
            EXPECT_FALSE(fs::exists(ziel / "sounds.dat")) << f.was;
        EXPECT_FALSE(fs::exists(ziel / "sounds.idx")) << f.was;
        EXPECT_FALSE(fs::exists(ziel / "denkomax.cfg")) << f.was;
        // The read-only case has dnk.exe, dnk.hlp and the old sounds.dat, so 3; the cut-off case
        // has only the first two. A temporary file left behind would raise the count.
        EXPECT_EQ(Namen(ziel).size(), fs::exists(ziel / "sounds.dat") ? 3u : 2u)
            << f.was << ": nothing left beside";

        f.beheben();
        // Tries again with what the failed attempt left in the field, as a user pressing the
        // button once more would.
        boxen = Installieren(w->Pfad.text());
        ASSERT_EQ(boxen.size(), 1u) << f.was;
        EXPECT_EQ(boxen[0].text, Erfolg) << f.was;
        ErwarteSpieldateien(ziel);
        // Only the successful attempt spoke to the program manager.
        EXPECT_EQ(programmmanager->texts(6), Befehle("C:\\DNK\\")) << f.was;
        programmmanager.reset();
        session.reset();
        // The next case expects sounds.idx and denkomax.cfg to be absent after its failure, so
        // this installation has to go first.
        fs::remove_all(ziel);
    }
}

// A reinstall that fails keeps the working installation: each file is replaced only by a
// complete one, and nothing is left beside them.
TEST_F(Installer_, AFailedReinstallKeepsTheOldFilesWhole) {
    const std::string szdd_exe = Inhalt(medium / "dnk.ex_");
    const std::string szdd_hlp = Inhalt(medium / "dnk.hl_");
    const fs::path ziel = laufwerk / "DNK";
    // In the order of copying, since `fehlgeschlagen` is an index into this list.
    const char* const dateien[] = {"dnk.exe", "dnk.hlp", "sounds.dat", "sounds.idx",
                                   "denkomax.cfg"};
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten, beheben;
        int fehlgeschlagen; // index of the file that failed; those before it are new
    };
    const Fall faelle[] = {
        {"cut-off dnk.ex_",
         [&] { std::ofstream(medium / "dnk.ex_", std::ios::binary) << szdd_exe.substr(0, 40); },
         [&] { std::ofstream(medium / "dnk.ex_", std::ios::binary) << szdd_exe; }, 0},
        {"cut-off dnk.hl_",
         [&] { std::ofstream(medium / "dnk.hl_", std::ios::binary) << szdd_hlp.substr(0, 40); },
         [&] { std::ofstream(medium / "dnk.hl_", std::ios::binary) << szdd_hlp; }, 1},
        {"full disk",
         [] {
             // A write beyond the file size limit raises SIGXFSZ, which by default ends the
             // process. Ignored, it lets the write fail with an error the installer can report.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit klein{};
             ::getrlimit(RLIMIT_FSIZE, &klein);
             // Only the soft limit is lowered to 500 bytes; the hard one stays, so the repair step
             // can raise it again. The very first file must already fail, hence index 0.
             klein.rlim_cur = 500;
             ::setrlimit(RLIMIT_FSIZE, &klein);
         },
         [] {
             rlimit voll{};
             ::getrlimit(RLIMIT_FSIZE, &voll);
             voll.rlim_cur = voll.rlim_max;
             ::setrlimit(RLIMIT_FSIZE, &voll);
             std::signal(SIGXFSZ, SIG_DFL);
         },
         0},
    };
    for (const Fall& f : faelle) {
        fs::create_directories(ziel);
        // Each old file holds its own name, so a file left in another's place would show too.
        for (const char* datei : dateien)
            std::ofstream(ziel / datei, std::ios::binary) << "alt " << datei;
        Starten(false);
        f.vorbereiten();
        const auto boxen = Installieren("C:\\DNK");
        // Repaired before anything is asserted: an assertion that leaves the test would otherwise
        // keep the size limit and the ignored signal for the rest of the process.
        f.beheben();
        ASSERT_EQ(boxen.size(), 1u) << f.was;
        EXPECT_EQ(boxen[0].text, KopierFehler) << f.was;
        for (int i = 0; i < 5; ++i) {
            const std::string alt = std::string("alt ") + dateien[i];
            // With index 1, dnk.exe must be the new one and the other four still old; with index 0
            // all five are old.
            if (i < f.fehlgeschlagen)
                EXPECT_EQ(Inhalt(ziel / dateien[i]),
                          Inhalt(fs::path(DNK_INSTALLER_FIXTURES) / dateien[i]))
                    << f.was;
            else
                EXPECT_EQ(Inhalt(ziel / dateien[i]), alt) << f.was << ": " << dateien[i];
        }
        EXPECT_EQ(Namen(ziel).size(), 5u) << f.was << ": nothing left beside";
        session.reset();
        fs::remove_all(ziel);
    }
}

TEST_F(Installer_, ADirectoryThatCannotBeCreatedShowsTheErrorBox) {
    Starten(false);
    // A regular file stands where the path needs a folder, so the path is well formed and only
    // creating it fails.
    std::ofstream(laufwerk / "DATEI") << "kein Ordner";
    const auto boxen = Installieren("C:\\DATEI\\SPIEL");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].titel, "Installation");
    EXPECT_EQ(boxen[0].text, platform::sys::dos_error_text(platform::sys::dos::AccessDenied) + ".");
    // Unlike after a refused path, the status stays in the window once the box is closed.
    EXPECT_EQ(w->Meldung.caption(), "Pfad wird angelegt...");
    EXPECT_FALSE(Beendet());
    EXPECT_TRUE(fs::is_regular_file(laufwerk / "DATEI"));
}

// The program manager holds as many conversations as it keeps when the window is made, none
// idle long enough to give way: the installer's is refused then, and opened when the commands
// go out, once the longest idle gives way.
TEST_F(Installer_, AProgramManagerFullWhenTheWindowIsMadeStillGetsTheCommands) {
    // The session and the window are begun separately, so that the sixteen connections are in
    // place before the window tries to open its own.
    SitzungBeginnen(true);
    std::vector<platform::dde::UniqueFd> andere;
    for (int i = 0; i < 16; ++i) {
        // Kept in the vector because closing a descriptor would free its place and the window's
        // conversation would no longer be refused.
        andere.push_back(silent_connection("PROGMAN"));
        ASSERT_TRUE(andere.back());
    }
    FensterZeigen();
    EXPECT_FALSE(w->DdeConv.is_open());
    // Refused, not merely closed: the service is there but has no place, which differs from no
    // program manager at all.
    EXPECT_TRUE(w->DdeConv.refused());
    const auto boxen = Installieren("C:\\DNK");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, Erfolg);
    EXPECT_EQ(programmmanager->texts(6), Befehle("C:\\DNK\\"));
}

TEST_F(Installer_, WithoutAProgramManagerEachCommandWaitsASecondAndTheInstallationSucceeds) {
    Starten(false);
    platform::backend::FakeClock& uhr = session->clock();
    // 256 ms before the 32-bit counter returns to zero, so the wrap falls within the first wait.
    uhr.now = 0xFFFFFF00u; // across the counter's wrap
    uhr.step = 10;
    const auto boxen = Installieren("C:\\DNK");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, Erfolg);
    EXPECT_FALSE(w->DdeConv.is_open());
    // Three waits of just over 1000 ms, in steps of 10 ms and of the waits between them.
    const std::uint32_t vergangen = uhr.now - 0xFFFFFF00u;
    // Unsigned subtraction stays right across the wrap: a clock at 2844 gives 2844 + 256 = 3100
    // ms. The upper bound leaves 200 ms for the overshoot of the three waits and would catch a
    // fourth.
    EXPECT_GE(vergangen, 3u * 1000u);
    EXPECT_LE(vergangen, 3u * 1000u + 200u);
    ErwarteSpieldateien(laufwerk / "DNK");
}

} // namespace
} // namespace inst::test
