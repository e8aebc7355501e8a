/*
 * Builds the main window and ties the game's state to the events of its controls. The constructor
 * creates the controls, then the menu, then the handlers; loading and layout wait until on_create
 * runs Inits, which leaves a first game ready. The first activation starts a game again, this time
 * with a refresh, and closing gives up the carried peg and releases the sounds. Confirmed options
 * pass through OptionenUebernehmen, which decides whether the running game can go on. The handlers
 * share the one state in Partie, whose Ansicht holds pointers to the controls made here.
 */
#include "game/window/Dnkmain.h"

#include "game/board/anordnen.h"
#include "game/board/geometrie.h"
#include "game/board/neuzeichnen.h"
#include "game/dialogs/Dnkinfo.h"
#include "game/dialogs/hilfethemen.h"
#include "game/files/datenpfad.h"
#include "game/highscores/Dnkhighs.h"
#include "game/model/ansage.h"
#include "game/model/geheimcode.h"
#include "game/model/punkte.h"
#include "game/settings/Dnkoptio.h"
#include "game/settings/einstellungsdatei.h"
#include "game/texte/texte.h"
#include "game/window/programm.h"
#include "platform/sys/clock.h"
#include "platform/ui/application.h"

#include <algorithm>
#include <cstddef>
#include <exception>

// The program's icon, compiled in from data/icon/dnk.png.
extern const unsigned char dnk_icon_png[];
extern const std::size_t dnk_icon_png_size;

namespace dnk {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// Like the two helpers below, returns the reference it was given, so that the constructor can
// create, set up and bind a reference member in a single initializer.
ui::Panel& Rahmen(ui::Panel& p, const char* name) {
    p.name = name;
    p.set_border_style(ui::BorderStyle::Single);
    p.set_bevel_outer(ui::BevelCut::None);
    return p;
}

ui::PaintBox& Malflaeche(ui::PaintBox& pb, const char* name) {
    pb.name = name;
    pb.parent_color = false;
    pb.set_color(gfx::colors::BtnFace);
    return pb;
}

ui::Button& Knopf(ui::Button& b, const char* name, Text caption) {
    b.name = name;
    b.set_caption(Texte[caption]);
    return b;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// Each panel therefore has to be declared before the paint box that is added to it: Auswahl before
// Auswahl_PB, Brett before Brett_PB.
TMainWindow::TMainWindow(Programm& eigner)
    : Punkte_label(add<ui::Label>()), Punkte(Rahmen(add<ui::Panel>(), "Punkte")),
      Auswahl(Rahmen(add<ui::Panel>(), "Auswahl")),
      Auswahl_PB(Malflaeche(Auswahl.add<ui::PaintBox>(), "Auswahl_PB")),
      go(Knopf(add<ui::Button>(), "go", Text::KnopfAbgeben)),
      Neu(Knopf(add<ui::Button>(), "Neu", Text::KnopfNeuesSpiel)),
      Loesung(Rahmen(add<ui::Panel>(), "Loesung")),
      Loesung_PB(Malflaeche(Loesung.add<ui::PaintBox>(), "Loesung_PB")),
      Brett(Rahmen(add<ui::Panel>(), "Brett")),
      Brett_PB(Malflaeche(Brett.add<ui::PaintBox>(), "Brett_PB")),
      Auswertung(Rahmen(add<ui::Panel>(), "Auswertung")),
      Auswertung_PB(Malflaeche(Auswertung.add<ui::PaintBox>(), "Auswertung_PB")), MainMenu1(menu()),
      Eigner(eigner) {
    name = "MainWindow";
    hide();
    set_caption(Texte[Text::Spielname]);
    set_border_style(ui::BorderStyle::Sizeable);
    set_border_icons({true, true, false});
    set_font({"Helvetica", 14, false, false, false, gfx::colors::Black});
    icon = gfx::read_png_memory(dnk_icon_png, dnk_icon_png_size);

    Punkte_label.name = "Punkte_label";
    Punkte_label.set_caption(Texte[Text::PunkteUeberschrift]);
    Punkte.set_alignment(ui::Alignment::Right);
    Punkte.set_caption(Punkteanzeige(0));
    Farbdialog.set_color(gfx::colors::Red);
    Farbdialog.help_context = Hilfethema::Stifte;

    MenueAnlegen();
    EreignisseBinden();
}

void TMainWindow::MenueAnlegen() {
    using Handler = void (TMainWindow::*)();
    const auto eintrag = [this](ui::MenuItem& menue, Text text, Handler handler,
                                const char* eintragsname) {
        // The handler pointer is captured by value, because the entry's function is called long
        // after the parameters of this lambda are gone.
        menue.add(
            std::string(Texte[text]), [this, handler](ui::MenuItem&) { (this->*handler)(); },
            eintragsname);
    };
    const auto menue = [this](Text text, const char* menuename) -> ui::MenuItem& {
        return MainMenu1.add(std::string(Texte[text]), {}, menuename);
    };
    ui::MenuItem& spiel = menue(Text::MenueSpiel, "Spiel1");
    eintrag(spiel, Text::MenueNeuesSpiel, &TMainWindow::NeuesSpiel1Click, "NeuesSpiel");
    eintrag(spiel, Text::MenueSpielAbbrechen, &TMainWindow::Spielabbrechen1Click, "Spielabbrechen");
    spiel.add_separator("N3");
    eintrag(spiel, Text::MenueHiscores, &TMainWindow::Hiscores1Click, "Hiscores1");
    spiel.add_separator("N1");
    eintrag(spiel, Text::MenueBeenden, &TMainWindow::Beenden1Click, "Beenden1");

    ui::MenuItem& optionen = menue(Text::MenueOptionen, "Optionen1");
    eintrag(optionen, Text::MenueEinstellen, &TMainWindow::Optionen_KIick, "Spiel2");
    optionen.add_separator("N4");
    eintrag(optionen, Text::MenueSpeichern, &TMainWindow::Einstellungenspeichern1Click,
            "Einstellungenspeichern1");

    ui::MenuItem& hilfe = menue(Text::MenueHilfe, "Hilfe1");
    eintrag(hilfe, Text::MenueHilfeOeffnen, &TMainWindow::Hilfe2Click, "Hilfe2");
    hilfe.add_separator("N5");
    eintrag(hilfe, Text::MenueInfo, &TMainWindow::Info2Click, "Info2");
    // Comes after the last entry; a new entry belongs above this line, so that the call covers the
    // complete menu.
    MainMenu1.changed();
}

void TMainWindow::EreignisseBinden() {
    // The handlers below capture this by reference, which stays valid after the method returns: it
    // refers to the member of Partie, not to a local. They hold only as long as the window stays
    // at its address, as its deleted copying ensures.
    Stift& stift = Partie.Zeigerstift;
    // One painter serves the window and its four paint boxes; the sender tells Neuzeichnen which
    // of them to paint.
    auto malen = [this](ui::Window& sender) { Neuzeichnen(Partie, sender); };
    on_create = [this](ui::Window&) { Inits(); };
    on_activate = [this](ui::Window&) { Activating(); };
    on_close = [this](ui::Window&, ui::CloseAction&) { Closing(); };
    on_paint = malen;
    key_preview = true;
    on_key_down = [this](ui::Window&, ui::KeyEvent& e) { TasteUnten(e); };
    on_key_press = [this](ui::Window&, char32_t& ch) { ZeichenGetippt(ch); };
    // A paint by the window system puts the carried peg back where it is.
    auto stiftZurueck = [&stift](ui::Window& w, const ui::Rect& bemalt) {
        stift.Neugemalt(w, bemalt);
    };
    on_painted = stiftZurueck;
    Auswahl.on_painted = stiftZurueck;
    Brett.on_painted = stiftZurueck;
    on_resize = [this](ui::Window& sender) { Resize(Partie, sender); };
    on_mouse_move = [&stift](ui::Window& w, const ui::MouseEvent& e) { stift.MouseMove(w, e); };

    // Used for both the palette's panel and the paint box inside it, so the peg follows the
    // pointer over the panel's border area too.
    auto auswahlFolgen = [&stift](ui::Window& w, const ui::MouseEvent& e) {
        stift.Auswahl_MouseMove(w, e);
    };
    Auswahl.on_mouse_move = auswahlFolgen;
    Auswahl_PB.on_mouse_down = [this](ui::Window& w, const ui::MouseEvent& e) {
        Auswahl_click(w, e);
    };
    Auswahl_PB.on_mouse_move = auswahlFolgen;
    Auswahl_PB.on_paint = malen;
    go.on_click = [this](ui::Window&) { Go_Klick(); };
    Neu.on_click = [this](ui::Window&) { NeuesSpiel1Click(); };
    Loesung_PB.on_paint = malen;
    Brett_PB.on_mouse_down = [this](ui::Window& w, const ui::MouseEvent& e) { Brett_Klick(w, e); };
    Brett_PB.on_mouse_move = [&stift](ui::Window& w, const ui::MouseEvent& e) {
        stift.Brett_MouseMove(w, e);
    };
    Brett_PB.on_paint = malen;
    Auswertung_PB.on_paint = malen;
    AnsichtEintragen();
}

void TMainWindow::AnsichtEintragen() {
    // The values are matched by position. Several neighbours have the same type, so two swapped
    // panels or two swapped paint boxes would still compile and draw in the wrong place; keep the
    // order of the fields of Ansicht.
    Partie.Ansicht = {this,
                      &Punkte_label,
                      &Punkte,
                      &Auswahl,
                      &Auswahl_PB,
                      &go,
                      &Neu,
                      &Loesung,
                      &Loesung_PB,
                      &Brett,
                      &Brett_PB,
                      &Auswertung,
                      &Auswertung_PB,
                      [this](Farbwert farbe) -> std::optional<Farbwert> {
                          // The one dialog object is used again for each request, so it is first
                          // set to the colour being changed. An empty result means cancelled,
                          // which no colour value could express.
                          Farbdialog.set_color(farbe);
                          if (!Farbdialog.execute()) return std::nullopt;
                          return Farbdialog.color();
                      }};
}

// Two things have to go together: the image at the pointer and the record in the state of what is
// carried. Dropping only one would leave a peg that is seen but not held, or held but not seen.
void TMainWindow::StiftWeglegen() {
    Partie.Zeigerstift.StiftVerbergen();
    StiftAblegen(Partie.Stand.Getragen);
}

// A bank that cannot be loaded is reported, and the game goes on without it.
void TMainWindow::SoundsLadenOderMelden() {
    try {
        Sounds.SoundsLaden();
    } catch (...) {
        ui::application().show_exception(std::current_exception());
    }
}

void TMainWindow::Inits() {
    Spielstand& s = Partie.Stand;
    // The model reads no clock: the seed's time of day is handed to it.
    const platform::sys::TimeOfDay t = platform::sys::time_of_day();
    Zufallsstart(s, {t.hour, t.minute, t.second, t.hundredth});
    // The settings come before the sounds, since SoundAn decides whether the bank is loaded at
    // all.
    s.Einstellungen = EinstellungenLaden();
    if (s.Einstellungen.SoundAn) {
        // The high scores must still be loaded and the window laid out before any game can
        // end.
        SoundsLadenOderMelden();
        // Reached even when loading failed, because the failure has already been reported and does
        // not leave this method.
        Sounds.SoundSpielen(Sound::Start);
    }
    HighscoresLaden(Highscoreliste);
    s.Getragen = {};
    // Taken as a larger step than the one in effect, so that the window opens centred.
    s.Einstellungen.Fenster = static_cast<std::uint8_t>(s.Einstellungen.Fenster - 1);
    // With a loaded step of 4 the field now holds 3 and Anordnen is asked for 4.
    Anordnen(Partie, static_cast<std::uint8_t>(s.Einstellungen.Fenster + 1));
    NeuesSpielBeginnen();
}

void TMainWindow::Activating() {
    // Later activations, such as the return from another window, must not replace the game being
    // played.
    if (!ErsteAktivierung) return;
    NeuesSpiel1Click();
    ErsteAktivierung = false;
}

void TMainWindow::Closing() {
    StiftWeglegen();
    // Playback stops before the bank is released, so that no sound is still using it.
    Sounds.SoundStoppen();
    Sounds.SoundsFreigeben();
}

void TMainWindow::Info2Click() {
    Eigner.AboutBox.ShowCentered();
}

void TMainWindow::Beenden1Click() {
    close();
}

// These hand over to the high-score list, the settings file, the options dialog and the help.
void TMainWindow::Hiscores1Click() {
    HighscoresZeigen(Eigner.HighScoreWin, Highscoreliste, Sounds,
                     Partie.Stand.Einstellungen.SoundAn);
}

void TMainWindow::Einstellungenspeichern1Click() {
    EinstellungenSpeichern(Partie.Stand.Einstellungen, Eigner.FehlerWin);
}

void TMainWindow::Optionen_KIick() {
    // No value means the dialog was cancelled, and the settings stay untouched. The refresh
    // follows in both cases; after a confirmed change it also shows the new game, which
    // NeuesSpielBeginnen starts without repainting.
    if (const auto neu = Eigner.Optionen.Bearbeiten(Partie.Stand.Einstellungen))
        OptionenUebernehmen(*neu);
    Auffrischen(Partie);
}

void TMainWindow::OptionenUebernehmen(const Einstellungen& neu) {
    Spielstand& s = Partie.Stand;
    Einstellungen& e = s.Einstellungen;
    // Set ahead of the early return below, so that a change of the sound alone still takes effect.
    e.SoundAn = neu.SoundAn;
    // The other values still apply when the bank cannot be loaded; the sounds stay silent.
    if (e.SoundAn) SoundsLadenOderMelden();
    // Has to be worked out before the fields are copied; afterwards old and new would no longer
    // differ.
    const bool geaendert = SpielGeaendert(e, neu);
    if (!geaendert && neu.Fenster == e.Fenster) return;
    // The running game ends as it was played, its code shown with the old settings.
    if (geaendert && s.SpielLaeuft) SpielEnde(false);
    // The shape is stored first because MaxFenster and Anordnen are handed this state. Fenster is
    // left out on purpose: Anordnen gets the new step as an argument while the field still holds
    // the old one. If 6 is wanted and MaxFenster gives 4, the step is 4; if it gives 0, the step
    // is 1.
    e.Reihen = neu.Reihen;
    e.Spalten = neu.Spalten;
    e.Farben = neu.Farben;
    // Never below 1, even where not one step fits the screen.
    Anordnen(Partie,
             static_cast<std::uint8_t>(std::max(1, std::min<int>(neu.Fenster, MaxFenster(s)))));
    // With only the step changed, the running game goes on in the resized window.
    if (!geaendert) return;
    NeuesSpielBeginnen();
    Ansagen(NeuesSpielAnsage(s));
}

void TMainWindow::Hilfe2Click() {
    HilfeZeigen(Hilfethema::Inhalt);
}

void TMainWindow::HilfeZeigen(long thema) {
    // HELP_CONTEXT makes the last argument a topic number, which is why the topic is passed as an
    // unsigned value and not by name.
    Eigner.Hilfe.win_help(this, Datenpfad("DNK.HLP"), platform::help::HELP_CONTEXT,
                          static_cast<unsigned long>(thema));
}

std::string Punkteanzeige(std::int32_t Punkte) {
    return PunkteText(Punkte) + " ";
}

} // namespace dnk
