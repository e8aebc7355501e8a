// The main window's play with the keys: each key of the board goes to the rules as the move it
// stands for, and what they return is drawn as for a click, with the cursor on its cell and a
// carried peg's image hanging at it.

#include "game/board/geometrie.h"
#include "game/board/neuzeichnen.h"
#include "game/model/ansage.h"
#include "game/window/Dnkmain.h"

#include <optional>

namespace dnk {

namespace ui = platform::ui;

namespace {

// The keys of the board that have a code of their own; Space and Escape only while the cursor
// shows, since they are the buttons' otherwise.
std::optional<Taste> BrettTaste(int key, bool sichtbar) {
    using A = Tastenart;
    switch (key) {
    case ui::keys::Left:
        return Taste{A::Links};
    case ui::keys::Right:
        return Taste{A::Rechts};
    case ui::keys::Up:
        return Taste{A::Hoch};
    case ui::keys::Down:
        return Taste{A::Runter};
    case ui::keys::Delete:
        return Taste{A::Entfernen};
    case ui::keys::Prior:
        return Taste{A::Plus};
    case ui::keys::Next:
        return Taste{A::Minus};
    case ui::keys::F2:
        return Taste{A::Farbdialog};
    case ui::keys::Space:
        if (sichtbar) return Taste{A::Leertaste};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The typed keys: where digits, plus and minus lie differs from keyboard to keyboard.
std::optional<Taste> BrettZeichen(char32_t ch) {
    if (ch >= U'0' && ch <= U'9') return Taste{Tastenart::Ziffer, static_cast<int>(ch - U'0')};
    if (ch == U'+') return Taste{Tastenart::Plus};
    if (ch == U'-') return Taste{Tastenart::Minus};
    return std::nullopt;
}

// The move, and the cursor's cell where the key moved the cursor, showed it, or was an arrow
// that could not move it (said again, so that the player hears the edge).
std::string TastenAnsage(const Spielstand& vorher, const Cursor& cursor, Taste t, const Zug& zug,
                         const Spielstand& s, const Cursor& jetzt) {
    using A = Tastenart;
    const bool pfeil =
        t.Art == A::Links || t.Art == A::Rechts || t.Art == A::Hoch || t.Art == A::Runter;
    std::string text = ZugAnsage(vorher, s, zug);
    if (pfeil || jetzt.Ort != cursor.Ort || !cursor.Sichtbar)
        text += (text.empty() ? "" : " ") + FeldAnsage(s, jetzt.Ort);
    return text;
}

} // namespace

void TMainWindow::TasteUnten(ui::KeyEvent& e) {
    if (e.shift & (ui::shift::Alt | ui::shift::Ctrl)) return;
    Cursor& cursor = Partie.Tastencursor;
    if (e.key == ui::keys::Return) {
        Go_Klick();
    } else if (e.key == ui::keys::F3) {
        Ansagen(ReiheVorlesen(Partie.Stand));
    } else if (e.key == ui::keys::F4) {
        Ansagen(LetzteReiheVorlesen(Partie.Stand));
    } else if (e.key == ui::keys::Escape && cursor.Sichtbar) {
        const Cursor vorher = cursor;
        cursor.Sichtbar = false;
        CursorNachziehen(vorher);
    } else if (const auto taste = BrettTaste(e.key, cursor.Sichtbar)) {
        TasteZeigen(*taste);
    } else {
        return;
    }
    e.key = 0;
}

void TMainWindow::ZeichenGetippt(char32_t& ch) {
    if (const auto taste = BrettZeichen(ch)) {
        TasteZeigen(*taste);
        ch = 0;
    }
}

void TMainWindow::TasteZeigen(Taste t) {
    const Cursor vorher = Partie.Tastencursor;
    const Spielstand stand = Partie.Stand;
    const Zug zug = TasteDruecken(Partie.Stand, Partie.Tastencursor, t);
    Ansagen(TastenAnsage(stand, vorher, t, zug, Partie.Stand, Partie.Tastencursor));
    if (zug.Art == Zugart::FarbeBestimmen) return FarbeNeuBestimmen(zug.Farbe);
    // A carried peg hangs up and to the right of the cell's own peg, so that it is not taken
    // for one put there.
    const Spielstand& s = Partie.Stand;
    const Zelle ort = Partie.Tastencursor.Ort;
    const int mitte = 7 * s.Einstellungen.Fenster / 2, versatz = 2 * s.Einstellungen.Fenster;
    ZugZeigen(zug, vorher, Brett,
              {SpalteX(s, ort.Spalte) + mitte + versatz, ReiheY(s, ort.Reihe) + mitte - versatz});
}

void TMainWindow::CursorNachziehen(const Cursor& vorher) {
    if (!vorher.Sichtbar && !Partie.Tastencursor.Sichtbar) return;
    Stift& stift = Partie.Zeigerstift;
    stift.StiftVerbergen();
    CursorVersetzen(Partie, vorher);
    if (Partie.Stand.Getragen.FarbeAmZeiger) stift.StiftZeigen();
}

} // namespace dnk
