#!/usr/bin/env bash
# The real installer from the medium under Xvfb: "Installieren" clicked with the default path,
# the closing message accepted, then the game's five files looked for in C:\DNK\ and the
# program item looked for among the desktop's menu entries that progman wrote, with the game's
# window class and its icon in the user's icon theme.
# Usage: installer_e2e.sh <medium directory> <game directory> <directory of the shipped programs>
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"

medium=$1
spiel_dir=$2
programme=$3
werkzeuge_pruefen Xvfb xdotool import convert flock
for datei in install progman dnk.ex_ dnk.hl_ sounds.da_ sounds.idx denkomax.cfg; do
  [ -e "$medium/$datei" ] || { echo "the medium lacks $datei, skipped"; exit 77; }
done

tmp=$(mktemp -d)
xvfb_pid="" inst_pid=""
aufraeumen() {
  beenden "$inst_pid" "$xvfb_pid"
  # progman ends by itself once its socket is gone; wait until it has let go of its lock.
  local lock="$tmp/run/dnk-dde/progman.lock"
  rm -f "$tmp/run/dnk-dde/progman.sock"
  if [ -e "$lock" ]; then timeout 10 flock "$lock" true || true; fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT

xvfb_starten

# The medium, a drive C: and the user's directories of our own.
cp -r "$medium" "$tmp/disk"
mkdir -p "$tmp/c" "$tmp/home" "$tmp/data" "$tmp/config" "$tmp/run"
chmod 700 "$tmp/run"
# SDL's disk driver writes a file once the audio device is opened: the installer plays
# nothing and must not open it.
HOME="$tmp/home" DNK_DRIVE_C="$tmp/c" XDG_RUNTIME_DIR="$tmp/run" XDG_DATA_HOME="$tmp/data" \
  XDG_CONFIG_HOME="$tmp/config" DNK_SCREEN=1024x768 SDL_AUDIODRIVER=disk \
  SDL_DISKAUDIOFILE="$tmp/audio.raw" "$tmp/disk/install" >"$tmp/install.log" 2>&1 &
inst_pid=$!

fenster_finden '^Installation$'
s=$((WIDTH / 1024))
# The window, 445 x 327, centred on the 1024 x 768 screen: its client area begins at 293,244.
punkt() { echo $((X + $1 * s)) $((Y + $2 * s)); }
warte_auf_pixel $(punkt $((293 + 24)) $((244 + 20))) =FFFFFF "the installer's title line"
[ -n "${E2E_KEEP:-}" ] && import -window root "$E2E_KEEP"

xdotool mousemove $(punkt $((293 + 76)) $((244 + 264))) click 1 # "Installieren"

# The files are expanded, then the program item is asked for and progman writes it on its own
# time; the closing message follows, over the window's caption.
ziel="$tmp/c/DNK"
eintrag=""
eintrag_da() {
  eintrag=$(grep -rls "^Exec=.*$ziel/dnk.exe" "$tmp/data/applications" 2>/dev/null | head -n1 || true)
  [ -n "$eintrag" ]
}
warten_bis eintrag_da || { echo "no menu entry for the game"; ls -R "$tmp/c" "$tmp/data" || true; exit 1; }
warte_auf_pixel $(punkt $((289 + 60)) $((220 + 12))) '!000080' "the closing message over the installer"
[ -n "${E2E_KEEP:-}" ] && import -window root "${E2E_KEEP%.png}-box.png"
xdotool key Return # the closing message
if ! warten_bis vorbei "$inst_pid"; then
  echo "the installer did not end"
  cat "$tmp/install.log"
  exit 1
fi
wait "$inst_pid" || { echo "the installer failed"; cat "$tmp/install.log"; exit 1; }
inst_pid=""

cmp -s "$ziel/dnk.exe" "$programme/dnk.exe" || { echo "dnk.exe differs from the shipped one"; exit 1; }
for datei in dnk.hlp sounds.dat sounds.idx; do
  cmp -s "$ziel/$datei" "$spiel_dir/$datei" || { echo "$datei differs from the game's"; exit 1; }
done
cmp -s "$ziel/denkomax.cfg" "$medium/denkomax.cfg" || { echo "denkomax.cfg differs"; exit 1; }
[ -x "$ziel/dnk.exe" ] || { echo "dnk.exe is not executable"; exit 1; }

grep -q '^Name=Denko Maxidrall$' "$eintrag" || { echo "the entry is not named"; cat "$eintrag"; exit 1; }
# The entry is the game's: a dock matches it with the window, the menu shows its icon.
grep -q '^StartupWMClass=denko-maxidrall$' "$eintrag" ||
  { echo "the entry names no window class"; cat "$eintrag"; exit 1; }
grep -q '^Icon=denko-maxidrall$' "$eintrag" || { echo "the entry's icon"; cat "$eintrag"; exit 1; }
[ -s "$tmp/data/icons/hicolor/48x48/apps/denko-maxidrall.png" ] ||
  { echo "no icon in the user's theme"; ls -R "$tmp/data" || true; exit 1; }
[ ! -e "$tmp/audio.raw" ] || { echo "the installer opened the audio device"; exit 1; }
echo "installed"
