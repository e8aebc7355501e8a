#!/usr/bin/env bash
# A short game with the real program under Xvfb: colours taken from the palette and placed in
# the first row with the mouse, the row committed, the game given up from the menu, and the
# screen read back after each step.
# Usage: spiel_e2e.sh <game directory>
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

# The defaults on a 1024 x 768 screen: the main window's client area begins at 316,171; the
# palette's paint box at 341,496, the board's at 469,248, the code's at 469,188, the marks'
# at 629,248.
punkt() { echo $((X + $1 * s)) $((Y + $2 * s)); }
klick() { xdotool mousemove $(punkt "$1" "$2") click 1; }
# Waits until the screen pixel x,y shows a colour (see pixel_zeigt in xvfb.sh).
erwarte() { warte_auf_pixel $(punkt "$1" "$2") "$3" "$4"; }
palette() { klick $((341 + (6 * (($1 - 1) % 4) + 1) * 4 + 10)) $((496 + (6 * (($1 - 1) / 4) + 1) * 4 + 10)); }
zelle() { klick $((469 + 32 * ($2 - 1) + 18)) $((248 + 36 * ($1 - 1) + 22)); }
code_mitte() { echo $((469 + 32 * ($1 - 1) + 18)) 210; }

erwarte 400 140 =000080 "the main window is active"
erwarte 487 210 =C0C0C0 "the code is covered at the start"
erwarte 487 602 =C0C0C0 "the board is empty"

palette 1; zelle 10 1
palette 1; zelle 10 2
palette 2; zelle 10 3
palette 3; zelle 10 4
erwarte 487 602 =FF0000 "red in row 10, position 1"
erwarte 519 602 =FF0000 "red in row 10, position 2"
erwarte 551 602 =0000FF "blue in row 10, position 3"
erwarte 583 602 =00FF00 "green in row 10, position 4"

klick 392 371 # "Ich hab's!"
# Row 10's first mark place, 633,592 to 641,600 in the marks area: a black ring for a given
# mark, a grey one for none, whatever the code.
erwarte 633 596 '=000000|808080' "marks for row 10"

xdotool key alt+s s # "Spiel abbrechen"
farben='=FF0000|0000FF|00FF00|FFFF00|FF00FF|00FFFF'
for p in 1 2 3 4; do erwarte $(code_mitte $p) "$farben" "code peg $p shown after giving up"; done
erwarte 487 602 =FF0000 "the committed row stays"

xdotool key alt+F4
warten_bis vorbei "$game_pid" || { echo "the game did not close"; exit 1; }
wait "$game_pid"
game_pid=""
echo "played"
