#!/bin/sh
# Start-up benchmark: the time from process start until the window is mapped and until it
# first shows its complete picture, and resident memory after start, of the whole process under
# an X server that does not reset between runs, beside a bare SDL2 program that opens a window
# and presents one frame in software.
#
# usage: startup.sh <launcher> <bare program> <program>... (each measured RUNS times, default 10)
set -eu

here=$(dirname "$0")
. "$here/xserver.sh"
launcher=$1
shift
runs=${RUNS:-10}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"; xserver_stop' EXIT INT TERM
xserver_start
# A warm-up run, so the first measured program does not pay for the cold file cache alone.
"$launcher" 1 "$1" >/dev/null

# The game also with its sound off: a copy of its directory whose DENKOMAX.CFG holds the
# defaults saved on this 1024 x 768 screen with the sound off.
programs=
for program in "$@"; do
    programs="$programs $program"
    if [ "$(basename "$program")" = dnk.exe ] && [ -f "$(dirname "$program")/denkomax.cfg" ]; then
        quiet="$tmp/$(basename "$(dirname "$program")")-sound-off"
        cp -r "$(dirname "$program")" "$quiet"
        printf '\000\000\004\000\003' |
            dd of="$quiet/denkomax.cfg" bs=1 seek=58 conv=notrunc status=none
        programs="$programs $quiet/dnk.exe"
    fi
done
set -- $programs

ratio() { awk "BEGIN{printf \"%.2f\", $1/$2}"; }
mb() { awk "BEGIN{printf \"%.1f\", $1/1024}"; }
printf '%-20s %14s %14s %12s\n' "program" "mapped" "complete" "resident"
base=
for program in "$@"; do
    set -- $("$launcher" "$runs" "$program")
    name=$(basename "$program")
    case $program in *-sound-off/dnk.exe) name="$name, sound off" ;; esac
    if [ -z "$base" ]; then
        base_map=$1 base_paint=$2 base_kb=$3 base=1
        printf '%-20s %11s ms %11s ms %9s MB\n' "$name" "$1" "$2" "$(mb "$3")"
    else
        printf '%-20s %11s ms %11s ms %9s MB\n' "$name" "$1" "$2" "$(mb "$3")"
        printf '%-20s %13sx %13sx %+9.1f MB\n' "  beside the floor" "$(ratio "$1" "$base_map")" \
            "$(ratio "$2" "$base_paint")" "$(awk "BEGIN{print ($3-$base_kb)/1024}")"
    fi
done
