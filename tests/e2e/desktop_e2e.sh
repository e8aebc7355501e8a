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
fenster_von() {
  fenster_finden "$1"
  s=$((WIDTH / 1024))
  sleep 1
}
punkt() { echo $((X + $1 * s)) $((Y + $2 * s)); }
bild() {
  import -window root "$tmp/bild.png"
  [ -n "${E2E_KEEP:-}" ] && cp "$tmp/bild.png" "${E2E_KEEP%.png}-$1.png" || true
}
farbe() { convert "$tmp/bild.png" -format "%[hex:p{$(punkt "$1" "$2" | tr ' ' ',')}]" info: | cut -c1-6; }
beendet() {
  for _ in $(seq 50); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$prog_pid" 2>/dev/null; then echo "$1"; exit 1; fi
  wait "$prog_pid" || true
  prog_pid=""
}

# The installer's path field has the focus with its text selected. A paste replaces it,
# leaving out what the field cannot hold; copied back, the clipboard holds the field's text.
starten "$medium/install"
fenster_von '^Installation$'
printf 'D:\\Spiele\\DNK\342\234\223' | xclip -selection clipboard
xdotool key ctrl+v
sleep 0.3
xdotool key Home shift+End ctrl+c
sleep 0.3
kopie=$(timeout 5 xclip -selection clipboard -o)
[ "$kopie" = 'D:\Spiele\DNK' ] || { echo "the path field copied '$kopie'"; exit 1; }
# What is selected is the host's PRIMARY selection too; a middle click pastes that where it
# points: behind the text, in the field at 48,142 of the installer's client area.
auswahl=$(timeout 5 xclip -selection primary -o)
[ "$auswahl" = 'D:\Spiele\DNK' ] || { echo "the path field offered '$auswahl'"; exit 1; }
printf '\\Neu' | xclip -selection primary
xdotool mousemove $(punkt $((289 + 4 + 48 + 330)) $((220 + 24 + 142 + 12))) click 2
sleep 0.3
xdotool key ctrl+a ctrl+c
sleep 0.3
kopie=$(timeout 5 xclip -selection clipboard -o)
[ "$kopie" = 'D:\Spiele\DNK\Neu' ] || { echo "the middle click gave '$kopie'"; exit 1; }
bild installer
xdotool key alt+F4
beendet "the installer did not close"

# The game's main window, 400 x 510 at 312,129 on the 1024 x 768 screen, dragged by its
# caption far past the host window's upper left corner: the desktop's pointer stops at the
# screen's corner, so the caption's point that it holds ends there.
cp -r "$spiel_dir" "$tmp/game"
starten "$tmp/game/dnk.exe"
fenster_von '^Denko Maxidrall$'
xdotool mousemove $(punkt 340 140) mousedown 1
sleep 0.2
xdotool mousemove $((X - 60)) $((Y - 60))
sleep 0.2
xdotool mousemove $((X - 100)) $((Y - 100))
sleep 0.2
xdotool mouseup 1
sleep 0.5
bild verschoben
[ "$(farbe 0 0)" = 000080 ] || { echo "no caption at the screen's corner: $(farbe 0 0)"; exit 1; }
[ "$(farbe 1 1)" = 000080 ] || { echo "no caption at 1,1: $(farbe 1 1)"; exit 1; }

# An ordinary top-level window: transient for none, in no window group.
host=$(xdotool search --name '^Denko Maxidrall$' | head -n1)
xprop -id "$host" WM_TRANSIENT_FOR | grep -q 'not found' ||
  { echo "the host window is transient: $(xprop -id "$host" WM_TRANSIENT_FOR)"; exit 1; }
if xprop -id "$host" WM_HINTS | grep -q 'group leader'; then
  echo "the host window names a group leader"; exit 1
fi
# F11 without a window manager leaves the window as it is, and the picture where it was.
xdotool key F11
sleep 0.5
bild vollbild
[ "$(farbe 0 0)" = 000080 ] || { echo "the picture moved at F11: $(farbe 0 0)"; exit 1; }
xdotool key F11
sleep 0.5

# Minimised, the window is an icon; with no other window it stays active and Alt+F4 closes it.
xdotool key alt+space
sleep 0.3
xdotool key n # "Minimieren"
sleep 0.5
bild minimiert
xdotool key alt+F4
beendet "the minimised game did not close with Alt+F4"
echo "desktop as expected"
