#!/bin/sh
# Pointer benchmark: the CPU time, of the whole process under Xvfb, that 1000 paced pointer
# moves cost: the bare SDL2 program moving its square (the floor), then the game carrying a peg
# over its board, moving its main window by the caption and sizing it by its corner (an outline
# follows the pointer). Each is measured RUNS times (default 3); the medians are printed.
#
# usage: pointer.sh <bare program> <game directory>
set -eu

here=$(dirname "$0")
. "$here/xserver.sh"
bare=$1
game_dir=$2
runs=${RUNS:-3}
moves=1000

tmp=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    rm -rf "$tmp"
    xserver_stop
}
trap cleanup EXIT INT TERM
xserver_start

# Nanoseconds on the CPU, over every thread of the process; "%d" would stop at 2^31 in mawk.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat | awk '{ t += $1 } END { printf "%.0f", t }'
}

# The moves, paced, as one xdotool command line: back and forth in 3-pixel steps over a band
# of 300 x 100 pixels whose top-left is ($1, $2) in the window.
path() {
    awk -v x0="$1" -v y0="$2" -v n="$moves" 'BEGIN {
        for (i = 0; i < n; i++) {
            lap = int(i / 100); k = i % 100
            x = (lap % 2 == 0) ? k * 3 : (99 - k) * 3
            printf "mousemove --window %s %d %d sleep 0.004 ", "$W", x0 + x, y0 + (lap % 10) * 10
        }
    }'
}

# Starts a program, waits for its window called $1, runs $2 (a setup on the window), then the
# moves over the band at ($3, $4); prints the CPU microseconds per move.
measure() {
    name=$1 setup=$2 bx=$3 by=$4
    shift 4
    "$@" >/dev/null 2>&1 &
    pid=$!
    W=$(timeout 20 xdotool search --sync --name "^$name\$" | head -n1)
    sleep 1
    [ -n "$setup" ] && eval "$setup"
    xdotool mousemove --window "$W" "$bx" "$by"
    sleep 0.5
    before=$(cpu_ns "$pid")
    eval "xdotool $(path "$bx" "$by")"
    sleep 0.5
    after=$(cpu_ns "$pid")
    xdotool mouseup 1
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    awk -v a="$after" -v b="$before" -v n="$moves" 'BEGIN { printf "%.1f", (a - b) / n / 1000 }'
}

median() {
    tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# The game in a home and a copy of its directory of its own.
cp -r "$game_dir" "$tmp/game"
mkdir -p "$tmp/home"
game() {
    measure 'Denko Maxidrall' "$1" "$2" "$3" env HOME="$tmp/home" \
        XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share" \
        XDG_CACHE_HOME="$tmp/home/.cache" DNK_DRIVE_C="$tmp/home" XDG_RUNTIME_DIR="$tmp" \
        SDL_AUDIODRIVER=dummy DNK_SCREEN=1024x768 DNK_SCALE=1 "$tmp/game/dnk.exe"
}
# At the defaults on a 1024 x 768 screen the main window lies at 312,129, 400 x 510: the
# palette's first colour takes a peg; the caption and the bottom right corner are held.
take_peg='xdotool mousemove --window "$W" 355 510 click 1; sleep 0.3'
hold_caption='xdotool mousemove --window "$W" 420 140 mousedown 1; sleep 0.3'
hold_corner='xdotool mousemove --window "$W" 709 637 mousedown 1; sleep 0.3'

floor= peg= moving= sizing=
i=0
while [ "$i" -lt "$runs" ]; do
    floor="$floor $(measure bare '' 420 300 "$bare")"
    peg="$peg $(game "$take_peg" 420 300)"
    moving="$moving $(game "$hold_caption" 420 140)"
    sizing="$sizing $(game "$hold_corner" 709 637)"
    i=$((i + 1))
done
f=$(echo "$floor" | median)
printf '%-28s %10s\n' "pointer move (CPU)" "per move"
printf '%-28s %7s us\n' "bare square (floor)" "$f"
for kind in "carried peg:$peg" "moving outline:$moving" "sizing outline:$sizing"; do
    g=$(echo "${kind#*:}" | median)
    printf '%-28s %7s us   (%sx the floor)\n' "${kind%%:*}" "$g" \
        "$(awk "BEGIN{printf \"%.2f\", $g/$f}")"
done
