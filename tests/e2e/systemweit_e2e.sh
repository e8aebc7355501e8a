#!/usr/bin/env bash
# The game installed system-wide: `cmake --install` into a scratch prefix (commands in bin/)
# and staged for /usr (commands in games/, the manifest without the staging path), the menu entry and
# the metainfo validated, the three commands asked for --help and --version without a display,
# then the installed game started under Xvfb by a user who cannot write its directory, at
# scale 2 in a window made larger: its class and icon read, a colour put on the board by two
# clicks, the settings saved and found under XDG_DATA_HOME.
# Usage: systemweit_e2e.sh <cmake> <build directory> <installed stripped: ON or OFF>
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"

cmake=$1
build=$2
stripped=${3:-ON}
werkzeuge_pruefen Xvfb xdotool xprop import convert identify desktop-file-validate appstreamcli \
  readelf
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || { echo "no user to drop to, skipped"; exit 77; }
fi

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

# A player who cannot write the game's directory nor its files: another user when we are root,
# otherwise the directory and its files made read-only.
chmod 755 "$tmp"
mkdir -p "$tmp/home"
als_spieler=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$tmp/home"
  als_spieler=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
else
  chmod -R a-w "$spiel"
fi
cfg_vorher=$(od -An -tx1 "$spiel/denkomax.cfg")

xvfb_starten
(cd "$tmp/home" && exec "${als_spieler[@]}" env HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/daten" \
  XDG_RUNTIME_DIR="$tmp/home" SDL_AUDIODRIVER=dummy DNK_SCREEN=640x480 DNK_SCALE=2 \
  "$prefix/bin/denko-maxidrall" >"$tmp/game.log" 2>&1) &
game_pid=$!

fenster=$(timeout 20 xdotool search --sync --name '^Denko Maxidrall$' | head -n1)
sleep 1
xprop -id "$fenster" WM_CLASS | grep -q "\"$klasse\", \"$klasse\"" ||
  fail "window class $(xprop -id "$fenster" WM_CLASS), the menu entry says $klasse"
xprop -id "$fenster" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no icon"

# A larger window: the 1280 x 960 of the screen at scale 2 centred in 1400 x 1000.
xdotool windowmove "$fenster" 0 0 windowsize "$fenster" 1400 1000
sleep 1
eval "$(xdotool getwindowgeometry --shell "$fenster")" # X, Y, WIDTH, HEIGHT
[ "$WIDTH" = 1400 ] && [ "$HEIGHT" = 1000 ] || fail "the window is ${WIDTH}x$HEIGHT after resizing"
bild() { import -window root "$tmp/bild.png"; }
# Screen pixel (x, y) at scale 2 in the window: the screen begins at 60,20.
punkt() { echo $((X + 60 + 2 * $1 + 1)) $((Y + 20 + 2 * $2 + 1)); }
farbe() { convert "$tmp/bild.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
erwarte() {
  local ist
  ist=$(farbe $(punkt "$1" "$2"))
  if [ "$ist" != "$3" ]; then
    cp "$tmp/bild.png" "${E2E_KEEP:-/dev/null}" 2>/dev/null || true
    fail "at $1,$2: $ist, expected $3 ($4)"
  fi
}
bild
[ "$(farbe $((X + 30)) $((Y + 500)))" = 000000 ] || fail "no black beside the screen"
[ "$(farbe $((X + 700)) $((Y + 10)))" = 000000 ] || fail "no black above the screen"
erwarte 300 56 000080 "the main window is active: no error box at the start"
erwarte 301 401 C0C0C0 "the board's bottom left cell is empty"

# The main window on the 640 x 480 screen: red at 202,339 in the palette, the board's bottom
# left cell at 301,401.
xdotool mousemove $(punkt 202 339) click 1
sleep 0.3
xdotool mousemove $(punkt 301 401) click 1
sleep 0.5
bild
erwarte 301 401 FF0000 "red put on the bottom left cell"

# "Optionen / Speichern" writes the settings into the player's data directory.
xdotool key alt+o
sleep 0.3
xdotool key s
gespeichert="$tmp/home/daten/denko-maxidrall/DENKOMAX.CFG"
for _ in $(seq 50); do [ -s "$gespeichert" ] && break; sleep 0.1; done
[ -s "$gespeichert" ] || { ls -laR "$tmp/home"; cat "$tmp/game.log"; fail "no settings under XDG_DATA_HOME"; }
[ "$(od -An -tx1 -N6 "$gespeichert" | tr -d ' ')" = 054443464707 ] || fail "the saved settings are no settings file"
[ "$(od -An -tx1 "$spiel/denkomax.cfg")" = "$cfg_vorher" ] || fail "the installed settings changed"
sleep 0.5
bild
erwarte 300 56 000080 "no save-error notice"

xdotool key alt+F4
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not close"
wait "$game_pid" || { cat "$tmp/game.log"; fail "the game failed"; }
game_pid=""
echo "installed, played and saved as a player"
