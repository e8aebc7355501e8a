#!/bin/sh
# Help benchmark: the first help window of a run beside the later ones, each run a process of
# its own (RUNS of them, default 10); the medians are printed.
#
# usage: help.sh <help benchmark program>
set -eu
runs=${RUNS:-10}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
i=0
while [ "$i" -lt "$runs" ]; do
    "$1" >>"$tmp/figures"
    i=$((i + 1))
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
first=$(cut -d' ' -f1 "$tmp/figures" | median)
later=$(cut -d' ' -f2 "$tmp/figures" | median)
printf '%-28s %10s\n' "help window (wall time)" "per window"
printf '%-28s %7s ms\n' "later in the run" "$later"
printf '%-28s %7s ms   (%sx the later ones)\n' "first of the run" "$first" \
    "$(awk "BEGIN{printf \"%.2f\", $first/$later}")"
