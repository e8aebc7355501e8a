#!/usr/bin/env bash
# The tracked C++ files against the checked-in .clang-format, with clang-format 14, the version
# the tree is formatted with (others break some lines differently).
# usage: format.sh [--fix] [source dir]
#   without --fix, names every place that differs and fails; with --fix, formats the files.
set -euo pipefail
fix=false
if [ "${1:-}" = --fix ]; then
  fix=true
  shift
fi
cd "${1:-$(dirname "$0")/..}"

tool=clang-format-14
if ! command -v "$tool" >/dev/null; then
  echo "$tool is missing (scripts/deps.sh test installs it where Debian has it), skipped"
  exit 77
fi
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout, skipped"; exit 77; }

files=()
while IFS= read -r -d '' f; do
  [ -f "$f" ] && files+=("$f")
done < <(git ls-files -z -- '*.cpp' '*.h')

if $fix; then
  "$tool" -i -- "${files[@]}"
elif ! "$tool" --dry-run -Werror -- "${files[@]}"; then
  echo "Not formatted as .clang-format says; make format formats them." >&2
  exit 1
fi
