#!/bin/sh
# The Windows game's resident memory after start under Wine, beside the bare SDL2 program built
# for Windows as the game is: each program started in turn, RUNS times (default 5), its
# resident size read once its window is up and the size has held for a second; medians.
#
# usage: wine_memory.sh <wine.sh> <wine directory> <BARE.EXE> <the game's directory>
set -eu

here=$(dirname "$0")
. "$here/xserver.sh"
wine=$1 wine_dir=$2 bare=$3 game=$4
runs=${RUNS:-5}
if [ ! -f "$bare" ] || [ ! -f "$game/DNK.EXE" ]; then
    echo "$bare or $game/DNK.EXE missing (make windows): Windows figures skipped"
    exit 0
fi
if ! command -v wine >/dev/null || ! command -v xdotool >/dev/null; then
    echo "wine or xdotool missing: Windows figures skipped"
    exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"; xserver_stop' EXIT INT TERM
xserver_start
export DNK_SCREEN=1024x768 DNK_SCALE=1 SDL_AUDIODRIVER=dummy
# The game's files as the installer leaves them, and a copy with the sound off (the settings'
# sound byte, as the host benchmark sets it).
cp -r "$game" "$tmp/game"
cp -r "$game" "$tmp/quiet"
printf '\000\000\004\000\003' | dd of="$tmp/quiet/DENKOMAX.CFG" bs=1 seek=58 conv=notrunc status=none
cp "$bare" "$tmp/BARE.EXE"

# Resident kB of one start of a program whose window bears `title`.
resident() {
    program=$1 title=$2
    "$wine" "$wine_dir" "$program" >/dev/null 2>&1 &
    pid=$!
    i=0
    until xdotool search --name "^$title\$" >/dev/null 2>&1; do
        i=$((i + 1))
        [ "$i" -lt 600 ] || { echo "no window \"$title\" of $program" >&2; exit 1; }
        sleep 0.1
    done
    last=0 same=0
    while [ "$same" -lt 10 ]; do
        now=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0 last=$now; fi
        sleep 0.1
    done
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    echo "$last"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# A warm-up start of each, so that no measured one pays for Wine's first start.
resident "$tmp/BARE.EXE" bare >/dev/null
resident "$tmp/game/DNK.EXE" "Denko Maxidrall" >/dev/null
n=0
while [ "$n" -lt "$runs" ]; do
    resident "$tmp/BARE.EXE" bare >>"$tmp/bare"
    resident "$tmp/game/DNK.EXE" "Denko Maxidrall" >>"$tmp/game.kb"
    resident "$tmp/quiet/DNK.EXE" "Denko Maxidrall" >>"$tmp/quiet.kb"
    n=$((n + 1))
done
mb() { awk "BEGIN{printf \"%.1f\", $1/1024}"; }
floor=$(median <"$tmp/bare")
printf '%-28s %12s\n' "under Wine" "resident"
printf '%-28s %9s MB\n' "BARE.EXE" "$(mb "$floor")"
for what in game quiet; do
    kb=$(median <"$tmp/$what.kb")
    name="DNK.EXE"
    [ "$what" = quiet ] && name="DNK.EXE, sound off"
    printf '%-28s %9s MB\n' "$name" "$(mb "$kb")"
    printf '%-28s %+9.1f MB\n' "  beside the floor" "$(awk "BEGIN{print ($kb-$floor)/1024}")"
done
