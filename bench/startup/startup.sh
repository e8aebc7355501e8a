#!/bin/sh
# Start-up benchmark: time from process start to the first presented frame, and resident
# memory after start, of the whole process under Xvfb, beside a bare SDL2 program that opens a
# window and presents one frame in software.
#
# usage: startup.sh <launcher> <first-frame library> <bare program> <program>...
# (each measured RUNS times, default 10)
set -eu

launcher=$1
first_frame=$2
shift 2
runs=${RUNS:-10}

display=
n=90
while [ "$n" -lt 200 ]; do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        display=$n
        break
    fi
    n=$((n + 1))
done
[ -n "$display" ] || { echo "startup: no free X display number" >&2; exit 1; }

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT INT TERM
i=0
while [ ! -e "/tmp/.X11-unix/X$display" ] && [ "$i" -lt 100 ]; do
    sleep 0.05
    i=$((i + 1))
done

export DISPLAY=":$display"
unset WAYLAND_DISPLAY
# A warm-up run, so the first measured program does not pay for the cold file cache alone.
"$launcher" "$first_frame" 1 "$1" >/dev/null

printf '%-28s %12s %12s\n' "program" "first frame" "resident"
base_ms=
base_kb=
for program in "$@"; do
    set -- $("$launcher" "$first_frame" "$runs" "$program")
    ms=$1
    kb=$2
    name=$(basename "$program")
    if [ -z "$base_ms" ]; then
        base_ms=$ms
        base_kb=$kb
        printf '%-28s %9s ms %9s MB\n' "$name" "$ms" "$(awk "BEGIN{printf \"%.1f\", $kb/1024}")"
    else
        printf '%-28s %9s ms %9s MB   (%sx the time, %+.1f MB)\n' "$name" "$ms" \
            "$(awk "BEGIN{printf \"%.1f\", $kb/1024}")" \
            "$(awk "BEGIN{printf \"%.2f\", $ms/$base_ms}")" \
            "$(awk "BEGIN{printf \"%.1f\", ($kb-$base_kb)/1024}")"
    fi
done
