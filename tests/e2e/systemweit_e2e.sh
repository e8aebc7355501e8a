#!/usr/bin/env bash
# The game installed system-wide: `cmake --install` into a scratch prefix (commands in bin/)
# and staged for /usr (commands in games/, the manifest without the staging path), the menu entry and
# the metainfo validated, the three commands asked for --help and --version without a display,
# then the installed game started under Xvfb by its owner (as after --prefix ~/.local), at
# scale 2 in a window made larger: its class and icon read, a colour put on the board by two
# clicks, the settings saved and found under XDG_DATA_HOME with nothing written beside the
# game, and kept by a reinstall.
# Usage: systemweit_e2e.sh <cmake> <build directory> <installed stripped: ON or OFF>
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"

cmake=$1
build=$2
stripped=${3:-ON}
werkzeuge_pruefen Xvfb xdotool xprop import convert identify desktop-file-validate appstreamcli \
  readelf

tmp=$(mktemp -d)
xvfb_pid="" game_pid=""
aufraeumen() {
  beenden "$game_pid" "$xvfb_pid"
  chmod -R u+w "$tmp" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT
fail() { echo "$*"; exit 1; }

prefix="$tmp/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install failed"; }
spiel="$prefix/lib/games/denko-maxidrall"
for datei in dnk.exe dnk.hlp sounds.dat sounds.idx denkomax.cfg \
             medium/install medium/progman medium/dnk.ex_ medium/dnk.hl_ medium/sounds.da_ \
             medium/sounds.idx medium/denkomax.cfg; do
  [ -f "$spiel/$datei" ] || fail "not installed: $datei"
done
# Unless a packager strips them.
for programm in "$spiel/dnk.exe" "$spiel/medium/install" "$spiel/medium/progman"; do
  if [ "$stripped" = ON ] && readelf -S "$programm" | grep -qE '\.symtab|\.debug_info'; then
    fail "not stripped: $programm"
  fi
done

# Staged for /usr, as a package is built: the commands where Debian puts games, and the
# manifest naming every file by its place under the prefix, as CMake names its own.
stage="$tmp/stage"
DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr >"$tmp/stage.log" ||
  { cat "$tmp/stage.log"; fail "staged install failed"; }
for befehl in denko-maxidrall denko-maxidrall-install denko-maxidrall-progman; do
  [ -L "$stage/usr/games/$befehl" ] && [ -x "$stage/usr/games/$befehl" ] || fail "no $befehl in /usr/games"
done
grep -qx "Exec=/usr/games/denko-maxidrall" "$stage/usr/share/applications/denko-maxidrall.desktop" ||
  fail "the staged menu entry starts something else"
gelistet=$(sort "$build/install_manifest.txt")
installiert=$(cd "$stage" && find . ! -type d | sed 's/^\.//' | sort)
[ "$gelistet" = "$installiert" ] ||
  { diff <(echo "$gelistet") <(echo "$installiert"); fail "the manifest is not what was installed"; }

# The menu entry and the metainfo.
eintrag="$prefix/share/applications/denko-maxidrall.desktop"
desktop-file-validate "$eintrag" || fail "the menu entry does not validate"
grep -qx "Exec=$prefix/bin/denko-maxidrall" "$eintrag" || fail "the menu entry starts something else"
grep -qx 'Categories=Game;LogicGame;' "$eintrag" || fail "the menu entry's categories"
grep -q '^Comment\[de\]=' "$eintrag" || fail "no German comment"
klasse=$(sed -n 's/^StartupWMClass=//p' "$eintrag")
icon=$(sed -n 's/^Icon=//p' "$eintrag")
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >"$tmp/appstream.log" ||
  { cat "$tmp/appstream.log"; fail "the metainfo does not validate"; }
for n in 16 22 24 32 48 64 128 256; do
  bild="$prefix/share/icons/hicolor/${n}x${n}/apps/$icon.png"
  [ "$(identify -format '%wx%h' "$bild" 2>/dev/null)" = "${n}x${n}" ] || fail "no ${n}x${n} icon"
done
for seite in denko-maxidrall denko-maxidrall-install denko-maxidrall-progman; do
  zgrep -q '^\.SH DESCRIPTION' "$prefix/share/man/man6/$seite.6.gz" || fail "no English manual page for $seite"
  zgrep -q '^\.SH BESCHREIBUNG' "$prefix/share/man/de/man6/$seite.6.gz" || fail "no German manual page for $seite"
done
grep -q 'MIT License' "$prefix/share/doc/denko-maxidrall/LICENSE" || fail "no licence"
grep -q '^ Permission is hereby granted' "$prefix/share/doc/denko-maxidrall/copyright" ||
  fail "no licence in the copyright file"
grep -q '^License: Expat' "$prefix/share/doc/denko-maxidrall/copyright" || fail "no copyright file"

# The commands answer without a display.
for befehl in denko-maxidrall denko-maxidrall-install denko-maxidrall-progman; do
  env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$befehl" --help >"$tmp/hilfe" || fail "$befehl --help failed"
  grep -q "^Aufruf: $befehl " "$tmp/hilfe" || fail "$befehl --help: $(cat "$tmp/hilfe")"
  env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$befehl" --version >"$tmp/version" || fail "$befehl --version failed"
  grep -q "^$befehl (Denko Maxidrall) " "$tmp/version" || fail "$befehl --version: $(cat "$tmp/version")"
done

# The installed game marks its directory as every player's.
[ -f "$spiel/installiert" ] || fail "the installation bears no mark"

# The player is the owner of the installation, as after --prefix ~/.local, who may write its
# directory: the game keeps the player's files apart all the same (a user who may not write
# it is one of the game's own tests).
mkdir -p "$tmp/home"
cfg_vorher=$(od -An -tx1 "$spiel/denkomax.cfg")

xvfb_starten
spielen() {
  (cd "$tmp/home" && exec env HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/daten" \
    XDG_RUNTIME_DIR="$tmp/home" SDL_AUDIODRIVER=dummy DNK_SCREEN=640x480 DNK_SCALE=2 \
    "$prefix/bin/denko-maxidrall" >"$tmp/game.log" 2>&1) &
  game_pid=$!
  fenster_finden '^Denko Maxidrall$'
}
# Screen pixel (x, y) at scale 2 in the window: the screen begins at 60,20 of 1400 x 1000.
punkt() { echo $((X + 60 + 2 * $1 + 1)) $((Y + 20 + 2 * $2 + 1)); }
erwarte() { warte_auf_pixel $(punkt "$1" "$2") "$3" "$4"; }
schliessen() {
  xdotool key alt+F4
  warten_bis vorbei "$game_pid" || fail "the game did not close"
  wait "$game_pid" || { cat "$tmp/game.log"; fail "the game failed"; }
  game_pid=""
}

spielen
xprop -id "$fenster" WM_CLASS | grep -q "\"$klasse\", \"$klasse\"" ||
  fail "window class $(xprop -id "$fenster" WM_CLASS), the menu entry says $klasse"
xprop -id "$fenster" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no icon"

# A larger window: the 1280 x 960 of the screen at scale 2 centred in 1400 x 1000.
xdotool windowmove "$fenster" 0 0 windowsize "$fenster" 1400 1000
groesse() {
  eval "$(xdotool getwindowgeometry --shell "$fenster")" # X, Y, WIDTH, HEIGHT
  [ "$WIDTH" = 1400 ] && [ "$HEIGHT" = 1000 ]
}
warten_bis groesse || fail "the window is ${WIDTH}x$HEIGHT after resizing"
erwarte 300 56 =000080 "the main window is active: no error box at the start"
erwarte 301 401 =C0C0C0 "the board's bottom left cell is empty"
warte_auf_pixel $((X + 30)) $((Y + 500)) =000000 "black beside the screen"
warte_auf_pixel $((X + 700)) $((Y + 10)) =000000 "black above the screen"

# The main window on the 640 x 480 screen: red at 202,339 in the palette, the board's bottom
# left cell at 301,401.
xdotool mousemove $(punkt 202 339) click 1
xdotool mousemove $(punkt 301 401) click 1
erwarte 301 401 =FF0000 "red put on the bottom left cell"

# "Optionen / Speichern" writes the settings into the player's data directory, whoever may
# write the installed one.
xdotool key alt+o s
gespeichert="$tmp/home/daten/denko-maxidrall/DENKOMAX.CFG"
warten_bis test -s "$gespeichert" ||
  { ls -laR "$tmp/home"; cat "$tmp/game.log"; fail "no settings under XDG_DATA_HOME"; }
[ "$(od -An -tx1 -N6 "$gespeichert" | tr -d ' ')" = 054443464707 ] || fail "the saved settings are no settings file"
[ "$(od -An -tx1 "$spiel/denkomax.cfg")" = "$cfg_vorher" ] || fail "the installed settings changed"
[ -z "$(find "$spiel" -newer "$gespeichert" -o -name '.*' | grep -v "^$spiel$")" ] ||
  fail "something was written beside the installed game"
erwarte 300 56 =000080 "no save-error notice"
schliessen

# Installed again: the player's settings stay as they were saved.
gesichert=$(od -An -tx1 "$gespeichert")
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "reinstall failed"; }
[ "$(od -An -tx1 "$gespeichert")" = "$gesichert" ] || fail "the reinstall changed the player's settings"
echo "installed, played and saved as a player"
