#!/bin/sh
# Start-up benchmark: the time from process start until the window is mapped and until it
# first shows its complete picture, and resident memory after start, of the whole process under
# an X server that does not reset between runs, beside a bare SDL2 program that opens a window
# and presents one frame in software.
#
# usage: startup.sh <launcher> <bare program> <program>... (each measured RUNS times, default 10,
# the programs taken in turn)
set -eu

here=$(dirname "$0")
. "$here/xserver.sh"
launcher=$1
shift
runs=${RUNS:-10}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"; xserver_stop' EXIT INT TERM
xserver_start
# Every program on the floor's 1024 x 768 at scale 1, whatever the host's size, and with a
# home of its own, so that the runs never touch the files of the person running them.
export DNK_SCREEN=1024x768 DNK_SCALE=1
# The sound plays into SDL's dummy driver, which takes it in real time like a device and is
# there on every machine.
export SDL_AUDIODRIVER=dummy
mkdir "$tmp/home"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
export XDG_CACHE_HOME="$tmp/home/.cache" XDG_RUNTIME_DIR="$tmp" DNK_DRIVE_C="$tmp/home"
# The game also with its sound off: a copy of its directory whose DENKOMAX.CFG holds the
# defaults with the sound off, saved on that screen (a file of another screen is ignored).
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
# A warm-up run, so that no measured run pays for a cold file cache.
"$launcher" 1 "$@" >/dev/null

ratio() { awk "BEGIN{printf \"%.2f\", $1/$2}"; }
mb() { awk "BEGIN{printf \"%.1f\", $1/1024}"; }
printf '%-20s %14s %14s %12s\n' "program" "mapped" "complete" "resident"
"$launcher" "$runs" "$@" >"$tmp/figures"
base=
for program in "$@"; do
    read -r map paint kb
    name=$(basename "$program")
    case $program in *-sound-off/dnk.exe) name="$name, sound off" ;; esac
    printf '%-20s %11s ms %11s ms %9s MB\n' "$name" "$map" "$paint" "$(mb "$kb")"
    if [ -z "$base" ]; then
        base_map=$map base_paint=$paint base_kb=$kb base=1
    else
        printf '%-20s %13sx %13sx %+9.1f MB\n' "  beside the floor" "$(ratio "$map" "$base_map")" \
            "$(ratio "$paint" "$base_paint")" "$(awk "BEGIN{print ($kb-$base_kb)/1024}")"
    fi
done <"$tmp/figures"
