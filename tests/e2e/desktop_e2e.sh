#!/usr/bin/env bash
# What a user of the desktop expects of the real programs under Xvfb: the installer's path
# field pastes from and copies to the host's clipboard, offers what is selected as the PRIMARY
# selection and pastes that at a middle click; the game's window dragged by its
# caption past the host window's corner stops with its caption on the screen; minimised, its
# icon takes Alt+F4. The host window is an ordinary top-level window, and F11 without a window
# manager keeps its picture in place.
# Usage: desktop_e2e.sh <medium directory> <game directory>
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"

medium=$1
spiel_dir=$2
werkzeuge_pruefen Xvfb xdotool xclip xprop import convert

tmp=$(mktemp -d)
xvfb_pid="" prog_pid=""
aufraeumen() {
  beenden "$prog_pid" "$xvfb_pid"
  rm -rf "$tmp"
}
trap aufraeumen EXIT

xvfb_starten
mkdir -p "$tmp/c" "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"
starten() {
  HOME="$tmp/home" DNK_DRIVE_C="$tmp/c" XDG_RUNTIME_DIR="$tmp/run" SDL_AUDIODRIVER=dummy \
    DNK_SCREEN=1024x768 "$@" >"$tmp/prog.log" 2>&1 &
  prog_pid=$!
}
punkt() { echo $((X + $1 * s)) $((Y + $2 * s)); }
# Waits until the screen pixel x,y shows a colour (see pixel_zeigt in xvfb.sh).
erwarte() { warte_auf_pixel $(punkt "$1" "$2") "$3" "$4"; }
# The window titled "$1" once it shows the pixel x,y in colour "$4" ("$5" says what that is).
fenster_von() {
  fenster_finden "$1"
  s=$((WIDTH / 1024))
  erwarte "$2" "$3" "$4" "$5"
}
bild() {
  [ -n "${E2E_KEEP:-}" ] && import -window root "${E2E_KEEP%.png}-$1.png" || true
}
beendet() {
  warten_bis vorbei "$prog_pid" || { echo "$1"; exit 1; }
  wait "$prog_pid" || true
  prog_pid=""
}
# Presses the keys until the clipboard holds the text: what the keys copy may come after a
# paste that the program is still waiting for.
kopiert() {
  xdotool key "$@"
  [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null)" = "$soll" ]
}

# The installer's path field has the focus with its text selected. A paste replaces it,
# leaving out what the field cannot hold; copied back, the clipboard holds the field's text.
# The window, 445 x 327, centred: its client area begins at 293,244, its title line white.
starten "$medium/install"
fenster_von '^Installation$' $((293 + 24)) $((244 + 20)) =FFFFFF "the installer's title line"
printf 'D:\\Spiele\\DNK\342\234\223' | xclip -selection clipboard
xdotool key ctrl+v
soll='D:\Spiele\DNK'
warten_bis kopiert Home shift+End ctrl+c ||
  { echo "the path field copied '$(timeout 5 xclip -selection clipboard -o)'"; exit 1; }
# What is selected is the host's PRIMARY selection too; a middle click pastes that where it
# points: behind the text, in the field at 48,142 of the installer's client area.
auswahl=$(timeout 5 xclip -selection primary -o)
[ "$auswahl" = 'D:\Spiele\DNK' ] || { echo "the path field offered '$auswahl'"; exit 1; }
printf '\\Neu' | xclip -selection primary
xdotool mousemove $(punkt $((289 + 4 + 48 + 330)) $((220 + 24 + 142 + 12))) click 2
soll='D:\Spiele\DNK\Neu'
warten_bis kopiert ctrl+a ctrl+c ||
  { echo "the middle click gave '$(timeout 5 xclip -selection clipboard -o)'"; exit 1; }
bild installer
xdotool key alt+F4
beendet "the installer did not close"

# The game's main window, 400 x 510 at 312,129 on the 1024 x 768 screen, dragged by its
# caption far past the host window's upper left corner: the desktop's pointer stops at the
# screen's corner, so the caption's point that it holds ends there.
cp -r "$spiel_dir" "$tmp/game"
starten "$tmp/game/dnk.exe"
fenster_von '^Denko Maxidrall$' 400 140 =000080 "the game's active caption"
xdotool mousemove $(punkt 340 140) mousedown 1
xdotool mousemove $((X - 60)) $((Y - 60))
xdotool mousemove $((X - 100)) $((Y - 100))
xdotool mouseup 1
erwarte 0 0 =000080 "the caption at the screen's corner"
erwarte 1 1 =000080 "the caption at 1,1"
bild verschoben

# An ordinary top-level window: transient for none, in no window group.
host=$(xdotool search --name '^Denko Maxidrall$' | head -n1)
xprop -id "$host" WM_TRANSIENT_FOR | grep -q 'not found' ||
  { echo "the host window is transient: $(xprop -id "$host" WM_TRANSIENT_FOR)"; exit 1; }
if xprop -id "$host" WM_HINTS | grep -q 'group leader'; then
  echo "the host window names a group leader"; exit 1
fi
# F11 without a window manager leaves the window as it is, and the picture where it was: seen
# once the game menu, opened after it, shows its first item chosen.
xdotool key F11 alt+s
erwarte 100 40 =000080 "the game menu after F11"
bild vollbild
pixel_zeigt $(punkt 0 0) =000080 || { echo "the picture moved at F11: $(pixel $(punkt 0 0))"; exit 1; }
xdotool key Escape Escape F11

# Minimised, the window is an icon; with no other window it stays active and Alt+F4 closes it.
xdotool key alt+space n # "Minimieren"
erwarte 0 0 '!000080' "the window minimised"
bild minimiert
xdotool key alt+F4
beendet "the minimised game did not close with Alt+F4"
echo "desktop as expected"
