#!/usr/bin/env bash
# A whole game with the real program under Xvfb and the keyboard alone: one colour set in the
# options dialog, "Neues Spiel" by its letter, the row filled and rearranged on the board's
# cursor, committed with Enter, the name entered for the high score and the list closed; the
# screen read back on the way and the high-score file at the end.
# Usage: tastatur_e2e.sh <game directory>
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"

spiel_dir=$1
werkzeuge_pruefen Xvfb xdotool import convert

tmp=$(mktemp -d)
xvfb_pid="" game_pid=""
aufraeumen() {
  beenden "$game_pid" "$xvfb_pid"
  rm -rf "$tmp"
}
trap aufraeumen EXIT

xvfb_starten

spiel_starten "$spiel_dir"

# The board's paint box lies at 469,248 of the 1024 x 768 screen, its cells 32 apart and 36 rows
# apart; the cursor's dotted frame begins a pixel above and left of a cell.
punkt() { echo $((X + $1 * s)) $((Y + $2 * s)); }
tasten() { xdotool key "$@"; }
# Waits until the screen pixel x,y shows a colour (see pixel_zeigt in xvfb.sh).
erwarte() { warte_auf_pixel $(punkt "$1" "$2") "$3" "$4"; }
zelle_x() { echo $((469 + 32 * ($1 - 1) + 18)); }
zeile_y() { echo $((248 + 36 * ($1 - 1) + 22)); }
# The frame's corner and the face beside it, at cell (row, position).
cursor_bei() {
  local x=$((469 + 32 * ($2 - 1) + 3)) y=$((248 + 36 * ($1 - 1) + 7))
  erwarte "$x" "$y" =000000 "the cursor's corner at $1,$2"
  erwarte $((x + 1)) "$y" =C0C0C0 "the cursor's dots at $1,$2"
}

erwarte 400 140 =000080 "the main window is active"
erwarte "$(zelle_x 1)" "$(zeile_y 10)" =C0C0C0 "the board drawn"

# "Optionen / Einstellen", Shift+Tab from OK to the colours' minus button, five presses down to
# one colour, Tab back to OK.
tasten alt+o e
tasten shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
tasten space space space space space
tasten Tab Tab Tab Tab Tab Tab Tab Return
erwarte 379 510 =C0C0C0 "one colour left in the palette"

tasten alt+n # "Neues Spiel"
erwarte "$(zelle_x 1)" "$(zeile_y 10)" =C0C0C0 "a new, empty board"

# Two pegs typed in, the second one lifted and moved on with Space, the last cell stepped to
# the colour with plus, the gap filled.
tasten 1 1 Left space Right space Right plus
for p in 1 3 4; do erwarte "$(zelle_x $p)" "$(zeile_y 10)" =FF0000 "red at 10,$p"; done
erwarte "$(zelle_x 2)" "$(zeile_y 10)" =C0C0C0 "10,2 emptied by the move"
cursor_bei 10 4
tasten Left Left 1
erwarte "$(zelle_x 2)" "$(zeile_y 10)" =FF0000 "red at 10,2"
cursor_bei 10 3

tasten Return
# The name is asked for once the fanfare has played: "Glückwunsch!" with its navy caption.
erwarte 400 291 =000080 "the name entry after the win"
erwarte 637 596 =000000 "the winning row's first mark"
xdotool type Tasten
tasten Return
erwarte 460 207 =000080 "the high-score list"
tasten Return
erwarte 460 207 =C0C0C0 "the list closed"
warten_bis grep -q Tasten "$tmp/game/DNKHIGH.DAT" || { echo "no entry in DNKHIGH.DAT"; exit 1; }

xdotool key alt+F4
warten_bis vorbei "$game_pid" || { echo "the game did not close"; exit 1; }
wait "$game_pid"
game_pid=""
echo "played by keys"
