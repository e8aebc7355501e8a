#!/usr/bin/env bash
# Writes the source tarball <dir>/denko-maxidrall-<version>.tar.xz (default dir: dist/): the
# tracked files as they are in the working tree, under denko-maxidrall-<version>/, sorted,
# owned by root and dated as the commit, so that two trees of one commit give the same bytes.
# Outside a git checkout (an unpacked tarball), every file but the build directories.
# Prints the tarball's path.
# usage: dist.sh [dir]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-dist}

version=$(sed -n 's/^project(DenkoMaxidrall VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt" >&2; exit 1; }
name=denko-maxidrall-$version
list=$(mktemp)
trap 'rm -f "$list"' EXIT

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # A tracked file deleted in the working tree is left out, as it would be committed.
  git ls-files -z | while IFS= read -r -d '' f; do
    [ -e "$f" ] || [ -L "$f" ] && printf '%s\0' "$f"
  done >"$list"
  date=$(git log -1 --format=%ct)
  if ! git diff --quiet HEAD --; then
    echo "note: the tarball holds changes that are not committed" >&2
  fi
else
  find . \( -path './build' -o -path './build-*' -o -path "./$out" -o -path './debian/build' \
    -o -path './debian/.debhelper' -o -path './debian/denko-maxidrall*' -a -type d \) -prune \
    -o ! -type d -printf '%P\0' >"$list"
  date=$(date -d "$(sed -n 's/^ -- .*>  //p' debian/changelog | head -n1)" +%s)
fi

mkdir -p "$out"
tarball=$out/$name.tar.xz
tar --create --format=gnu --no-recursion --sort=name --transform="s|^|$name/|" --owner=0 \
  --group=0 --numeric-owner --mode=u+rw,go-w,go+r --mtime="@$date" --null \
  --files-from="$list" | xz -9 -T1 >"$tarball.tmp"
mv "$tarball.tmp" "$tarball"
echo "$tarball"
