#!/usr/bin/env bash
# The Windows download end to end under Wine and Xvfb: the zip's read-me in German and English
# with Windows' line ends; the three programs' --version without a display, naming the version
# of NEWS; INSTALL.EXE alone, as started from inside the zip, names the missing file and makes
# no C:\DNK; the whole medium installs and the game appears in Wine's list of installed
# programs; removing it from there, the player agreeing to lose the high scores too, deletes
# C:\DNK, the Start-menu entry with its group and the list's entry.
# Usage: deinstallation_e2e.sh <wine directory> <Windows build directory> <version>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/xvfb.sh"

wine_dir=$1
windows=$2
version=$3
werkzeuge_pruefen Xvfb xdotool import convert wine wineserver unzip

tmp=$(mktemp -d)
xvfb_pid="" prog_pid=""
export WINEPREFIX="$wine_dir/prefix"
aufraeumen() {
  wineserver -k 2>/dev/null || true
  beenden "$prog_pid" "$xvfb_pid"
  rm -rf "$tmp"
}
trap aufraeumen EXIT
fail() { echo "$*"; exit 1; }
wine_run() { "$here/wine.sh" "$wine_dir" "$@"; }

# The read-me, as the zip holds it.
unzip -q "$windows/denko-maxidrall-windows.zip" -d "$tmp/zip"
for text in LIESMICH.TXT README.TXT; do
  datei="$tmp/zip/$text"
  [ -s "$datei" ] || fail "the zip holds no $text"
  [ "$(grep -c $'\r$' "$datei")" = "$(wc -l <"$datei")" ] || fail "$text has lines without CR LF"
  grep -q 'INSTALL\.EXE' "$datei" || fail "$text does not name INSTALL.EXE"
  grep -q "Version $version" "$datei" || fail "$text does not name version $version"
done
grep -q 'Deinstallieren' "$tmp/zip/LIESMICH.TXT" || fail "LIESMICH.TXT says nothing of uninstalling"
grep -q 'Uninstall' "$tmp/zip/README.TXT" || fail "README.TXT says nothing of uninstalling"

# --version without a display.
for programm in dnk/DNK.EXE disk/INSTALL.EXE disk/PROGMAN.EXE; do
  name=${programm#*/}
  antwort=$(env -u DISPLAY "$here/wine.sh" "$wine_dir" "$windows/$programm" --version | head -n1 | tr -d '\r')
  [ "$antwort" = "$name (Denko Maxidrall) $version" ] || fail "$name --version: $antwort"
done

xvfb_starten
export SDL_AUDIODRIVER=dummy DNK_SCREEN=1024x768 DNK_SCALE=1
# Programs of the prefix still running from another display would not show on this one.
wine_run cmd /c exit >/dev/null 2>&1
wineserver -k 2>/dev/null || true

drive_c="$WINEPREFIX/drive_c"
start_menu() { find "$drive_c/users" -path '*/Start Menu/Programs' -type d 2>/dev/null | head -n1; }
rm -rf "$drive_c/DNK"
rm -rf "$(start_menu)/RX-Spiele"
wine_run reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\DenkoMaxidrall' /f \
  >/dev/null 2>&1 || true

starten() {
  wine_run "$@" >"$tmp/prog.log" 2>&1 &
  prog_pid=$!
}
beendet() {
  warten_bis vorbei "$prog_pid" || fail "$1"
  wait "$prog_pid" || fail "$1: exit code $?"
  prog_pid=""
}
# Waits until a point of the 1024 x 768 screen, centred in the host window W, shows a colour
# (see pixel_zeigt in xvfb.sh).
warte_auf_farbe() {
  eval "$(xdotool getwindowgeometry --shell "$W")"
  warte_auf_pixel $(((WIDTH - 1024) / 2 + $1)) $(((HEIGHT - 768) / 2 + $2)) "$3" "$4" "$W"
}
# The middle of the installer's caption: the active caption's colour while it has the focus.
caption_x=$(((1024 - 445) / 2 + 60)) caption_y=$(((768 - 327) / 2 + 12))
# Starts an installer, clicks "Installieren" once its window has the focus, and waits for the
# message box that the click brings.
installieren() {
  starten "$1"
  fenster_finden '^Installation$'
  W=$fenster
  xdotool windowfocus --sync "$W" 2>/dev/null || true
  warte_auf_farbe $caption_x $caption_y =000080 "the installer's window"
  xdotool key Return # "Installieren"
  warte_auf_farbe $caption_x $caption_y '!000080' "a message box over the installer"
}

# INSTALL.EXE alone: the missing file is told, and nothing is made.
mkdir -p "$tmp/allein"
cp "$windows/disk/INSTALL.EXE" "$tmp/allein/"
installieren "$tmp/allein/INSTALL.EXE"
[ -e "$drive_c/DNK" ] && fail "INSTALL.EXE alone made C:\\DNK"
xdotool key Return # the message
warte_auf_farbe $caption_x $caption_y =000080 "the installer's window again"
xdotool key Escape # "Installation abbrechen"
beendet "the installer alone did not close"
[ -e "$drive_c/DNK" ] && fail "INSTALL.EXE alone made C:\\DNK"

# The whole medium.
cp -r "$windows/disk" "$tmp/disk"
installieren "$tmp/disk/INSTALL.EXE"
xdotool key Return # the closing message
beendet "the installer did not close"
link="$(start_menu)/RX-Spiele/Denko Maxidrall.lnk"
[ -f "$link" ] || fail "no Start-menu entry"
[ -f "$drive_c/DNK/DEINST.EXE" ] || fail "no uninstaller beside the game"
wine_run uninstaller --list 2>/dev/null | tr -d '\r' >"$tmp/liste"
grep -qx 'DenkoMaxidrall|||Denko Maxidrall' "$tmp/liste" || fail "not listed: $(cat "$tmp/liste")"

# A high score of the player's, then the game removed from the list.
printf 'DNK*' >"$drive_c/DNK/DNKHIGH.DAT"
starten uninstaller --remove DenkoMaxidrall
fenster_finden '^Deinstallation$'
W=$fenster
xdotool windowfocus --sync "$W" 2>/dev/null || true
xdotool key Return alt+j # yes, remove it; yes, the settings and high scores too
warten_bis test ! -e "$drive_c/DNK" || fail "C:\\DNK is still there: $(ls "$drive_c/DNK")"
xdotool key Return # the closing message
beendet "the uninstallation did not end"
[ -e "$link" ] && fail "the Start-menu entry is still there"
[ -e "$(start_menu)/RX-Spiele" ] && fail "the empty group is still there"
wine_run uninstaller --list 2>/dev/null | grep -q 'Denko Maxidrall' && fail "still listed"
echo "installed, listed and removed under Wine"
