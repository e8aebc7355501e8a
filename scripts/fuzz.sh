#!/usr/bin/env bash
# Runs every fuzz harness of a fuzz build for a while, four at a time, each from its checked-in
# corpus plus what earlier runs found. A crash's input is written into the checked-in corpus, so
# that the replaying tests guard it once it is committed; the run then fails.
# Usage: fuzz.sh <fuzz build directory> <seconds per harness> [harness...]
set -euo pipefail
build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=${FUZZ_PARALLEL:-4}

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for exe in "$build"/tests/fuzz/fuzz_*; do harnesses+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi

run_one() {
  local name=$1 build=$2 seconds=$3 here=$4
  local found="$build/fuzz-corpus/$name" seeds="$here/tests/fuzz/corpus/$name"
  mkdir -p "$found"
  # Leak checking stays off: the loaders keep their one-off state (fonts, the drive map).
  if "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$seeds/" "$found" "$seeds" \
      >"$build/fuzz-$name.log" 2>&1; then
    echo "$name: $(grep -m1 'stat::number_of_executed_units' "$build/fuzz-$name.log" | awk '{print $2}') runs, no finding"
  else
    echo "$name: FINDING, see $build/fuzz-$name.log and $seeds/"
    return 1
  fi
}
export -f run_one

printf '%s\n' "${harnesses[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$build" "$seconds" "$here"
