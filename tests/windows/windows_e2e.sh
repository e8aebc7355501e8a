#!/usr/bin/env bash
# The Windows programs end to end under Wine and Xvfb, beside the native build: the game's
# first frame equals the native game's pixel for pixel at the same screen; two clicks put a
# peg; "Speichern" writes the 63-byte DENKOMAX.CFG that the native game writes; INSTALL.EXE
# from the medium shows the native installer's first window, drawn from its smaller glyph atlas,
# and installs the five files byte for byte into the prefix's C:\DNK and leaves
# RX-Spiele\Denko Maxidrall.lnk in the prefix's Start menu, which starts the installed game.
# Usage: windows_e2e.sh <wine directory> <Windows build directory> <native game directory>
#                       <native medium directory>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/xvfb.sh"

wine_dir=$1
windows=$2
native=$3
native_medium=$4
werkzeuge_pruefen Xvfb xdotool import convert compare wine wineserver cmp

tmp=$(mktemp -d)
xvfb_pid="" prog_pid="" game_pid=""
export WINEPREFIX="$wine_dir/prefix"
aufraeumen() {
  # Every program of the prefix, the program manager among them, ends with the test.
  wineserver -k 2>/dev/null || true
  beenden "$prog_pid" "$game_pid" "$xvfb_pid"
  rm -rf "$tmp"
}
trap aufraeumen EXIT

xvfb_starten
export SDL_AUDIODRIVER=dummy DNK_SCREEN=1024x768 DNK_SCALE=1
# Programs of the prefix still running from another display would not show on this one.
"$here/wine.sh" "$wine_dir" cmd /c exit >/dev/null 2>&1
wineserver -k 2>/dev/null || true

windows_starten() {
  "$here/wine.sh" "$wine_dir" "$@" >"$tmp/prog.log" 2>&1 &
  prog_pid=$!
}
# Waits until the pixel x,y of the window W shows a colour (see pixel_zeigt in xvfb.sh).
erwarte() { warte_auf_pixel "$1" "$2" "$3" "$4" "$W"; }
# Whether the window's picture in "$1" is the one taken before it, which it then replaces.
unveraendert() {
  import -window "$W" "$1"
  compare -metric AE "$1" "$tmp/vorher.png" null: 2>/dev/null && return 0
  cp "$1" "$tmp/vorher.png"
  return 1
}
# The window's picture in "$1" once it has settled: the same twice in a row.
aufnahme() {
  import -window "$W" "$tmp/vorher.png"
  warten_bis unveraendert "$1" || { echo "the window never settled"; exit 1; }
}
# The game's window (its screen of 1024 x 768 at 0,0) once its main window is active and drawn,
# with the focus.
spiel_fenster() {
  fenster_finden '^Denko Maxidrall$'
  W=$fenster
  erwarte 400 140 =000080 "the game's active caption"
  erwarte 487 602 =C0C0C0 "the board's bottom left cell"
  xdotool windowfocus --sync "$W" 2>/dev/null || true
}
# The installer's window, 445 x 327 and centred, the same way: its caption and title line.
installer_fenster() {
  fenster_finden '^Installation$'
  W=$fenster
  erwarte $caption_x $caption_y =000080 "the installer's active caption"
  erwarte $((293 + 24)) $((244 + 20)) =FFFFFF "the installer's title line"
  xdotool windowfocus --sync "$W" 2>/dev/null || true
}
caption_x=$(((1024 - 445) / 2 + 60)) caption_y=$(((768 - 327) / 2 + 12))
beendet() {
  warten_bis vorbei "$prog_pid" || { echo "$1"; exit 1; }
  wait "$prog_pid" || true
  prog_pid=""
}
speichern() { xdotool key alt+o s; } # "Optionen / Speichern"
klick() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }

# The native game: its first frame, then its settings saved.
spiel_starten "$native"
spiel_fenster
aufnahme "$tmp/native.png"
native_size="${WIDTH}x$HEIGHT"
speichern
xdotool key alt+F4
prog_pid=$game_pid game_pid=""
beendet "the native game did not close"

# The Windows game from a copy of its directory, the same way.
cp -r "$windows/dnk" "$tmp/windows"
windows_starten "$tmp/windows/DNK.EXE"
spiel_fenster
aufnahme "$tmp/windows.png"
[ "${WIDTH}x$HEIGHT" = "$native_size" ] || {
  echo "the windows differ: ${WIDTH}x$HEIGHT under Wine, $native_size native"
  exit 1
}
unterschied=$(compare -metric AE "$tmp/native.png" "$tmp/windows.png" "$tmp/diff.png" 2>&1 || true)
if [ "$unterschied" != 0 ]; then
  echo "the first frames differ in $unterschied pixels"
  [ -d "${E2E_KEEP:-}" ] && cp "$tmp/native.png" "$tmp/windows.png" "$tmp/diff.png" "$E2E_KEEP"
  exit 1
fi
speichern
gespeichert() { [ "$(stat -c %s "$tmp/windows/DENKOMAX.CFG" 2>/dev/null)" = 63 ]; }
warten_bis gespeichert || { echo "no DENKOMAX.CFG of 63 bytes under Wine"; exit 1; }
[ "$(stat -c %s "$tmp/game/denkomax.cfg")" = 63 ] || { echo "the native denkomax.cfg is not 63 bytes long"; exit 1; }
cmp "$tmp/game/denkomax.cfg" "$tmp/windows/DENKOMAX.CFG" ||
  { echo "the saved settings differ"; exit 1; }

# Two clicks put a peg: red from the palette (its paint box at 341,496 of the 1024 x 768
# screen), into row 10's first place (the board's paint box at 469,248).
klick 355 510
klick 487 594
erwarte 487 602 =FF0000 "a red peg in row 10"
xdotool key alt+F4
beendet "the Windows game did not close"

# The native installer's first window, for the Windows one to equal.
mkdir -p "$tmp/c"
cp -r "$native_medium" "$tmp/native-disk"
DNK_DRIVE_C="$tmp/c" "$tmp/native-disk/install" >"$tmp/native-install.log" 2>&1 &
prog_pid=$!
installer_fenster
aufnahme "$tmp/native-install.png"
kill "$prog_pid"
wait "$prog_pid" 2>/dev/null || true
prog_pid=""

# The installer from the medium, into the prefix's C:\DNK.
drive_c="$WINEPREFIX/drive_c"
rm -rf "$drive_c/DNK"
rm -rf "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/RX-Spiele
cp -r "$windows/disk" "$tmp/disk"
windows_starten "$tmp/disk/INSTALL.EXE"
installer_fenster
aufnahme "$tmp/install.png"
unterschied=$(compare -metric AE "$tmp/native-install.png" "$tmp/install.png" "$tmp/diff.png" 2>&1 || true)
if [ "$unterschied" != 0 ]; then
  echo "the installers' first windows differ in $unterschied pixels"
  [ -d "${E2E_KEEP:-}" ] && cp "$tmp/native-install.png" "$tmp/install.png" "$tmp/diff.png" "$E2E_KEEP"
  exit 1
fi
xdotool key Return # "Installieren", the path being C:\DNK
link=""
eingetragen() {
  link=$(find "$drive_c/users" -path '*/Start Menu/Programs/RX-Spiele/Denko Maxidrall.lnk' 2>/dev/null | head -n1)
  [ -n "$link" ] && [ -f "$drive_c/DNK/denkomax.cfg" ]
}
warten_bis eingetragen || { echo "no Start-menu entry RX-Spiele\\Denko Maxidrall.lnk"; exit 1; }
erwarte $caption_x $caption_y '!000080' "the closing message over the installer"
xdotool key Return # the message that the game was installed
beendet "the installer did not close"
for pair in dnk.exe:dnk/DNK.EXE dnk.hlp:dnk/DNK.HLP sounds.dat:dnk/SOUNDS.DAT \
  sounds.idx:dnk/SOUNDS.IDX denkomax.cfg:disk/DENKOMAX.CFG; do
  cmp "$drive_c/DNK/${pair%%:*}" "$windows/${pair#*:}" ||
    { echo "C:\\DNK\\${pair%%:*} is not the medium's"; exit 1; }
done
[ "$(find "$drive_c/DNK" -type f ! -name DEINST.EXE | wc -l)" = 5 ] ||
  { echo "C:\\DNK holds more than the five files and the uninstaller"; exit 1; }
grep -aqF 'C:\DNK\DNK.EXE' "$link" || { echo "the shortcut does not point at C:\\DNK\\DNK.EXE"; exit 1; }

# The Start-menu entry starts the installed game.
windows_starten start /unix "$link"
spiel_fenster
xdotool key alt+F4
fenster_weg() { ! xdotool search --name '^Denko Maxidrall$' >/dev/null 2>&1; }
warten_bis fenster_weg || { echo "the started game did not close"; exit 1; }
echo "installed and played under Wine"
