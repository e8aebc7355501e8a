#!/usr/bin/env bash
# The subjects of the commits since the given one stay within 72 characters, so that one-line
# logs and mail show them whole; the why goes into the body. Older commits are history as it
# was published, and stay as they are.
# usage: check_subjects.sh <source dir> <first commit not checked>
set -euo pipefail
cd "$1"
base=$2
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout, skipped"; exit 77; }
git cat-file -e "$base^{commit}" 2>/dev/null || { echo "$base is not in this clone's history, skipped"; exit 77; }

# Characters, not bytes: a subject may hold umlauts.
export LC_ALL=C.UTF-8
long=$(git log --format='%h %s' "$base..HEAD" | while read -r hash subject; do
  if [ "${#subject}" -gt 72 ]; then echo "$hash $subject"; fi
done)
if [ -n "$long" ]; then
  echo "Commit subjects over 72 characters (reword them before they are pushed):" >&2
  echo "$long" >&2
  exit 1
fi
