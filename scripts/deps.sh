#!/usr/bin/env bash
# Installs the Debian packages that are missing for what is asked:
#   scripts/deps.sh play    building the game and playing it
#   scripts/deps.sh web     that, and emscripten for the browser page
#   scripts/deps.sh test    that, and what the tests need (the page's test: two browsers; the
#                           format check: clang-format 14)
#   scripts/deps.sh bench   that, and the benchmark library
#   scripts/deps.sh fuzz    that, and clang with libFuzzer for the fuzz harnesses
#   scripts/deps.sh deb     that, what builds and checks the Debian package, and what its
#                           tests need
#   scripts/deps.sh windows what cross-builds the Windows programs and tests them under Wine
set -euo pipefail

play=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libxext-dev libfreetype-dev libfontconfig-dev fonts-liberation2
  libpng-dev libmspack-dev mscompress
)
test=(
  libgtest-dev libgmock-dev fonts-dejavu-core python3 clang-format-14
  xvfb xdotool xclip x11-utils imagemagick desktop-file-utils appstream libglib2.0-bin
)
web=(emscripten node-acorn brotli)
# Chromium's setuid sandbox, for an ordinary user where the kernel allows no user namespaces
# to unprivileged processes (the page's test runs Chromium with its sandbox for them).
browsers=(chromium chromium-sandbox firefox-esr)
# Pinned versions that a later Debian may no longer carry: left out there, and the check that
# needs them is skipped.
pinned=(clang-format-14)
bench=(libbenchmark-dev xvfb)
fuzz=(clang libclang-rt-dev)
deb=(dpkg-dev debhelper lintian)
# The Windows libraries are built from Debian's sources of the Linux build's own (the -dev
# packages say which versions); GoogleTest from googletest's source tree.
windows=(
  mingw-w64 wine wine64 dpkg-dev mscompress libsdl2-dev libmspack-dev googletest
  xvfb xdotool imagemagick
)

case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  web) packages=("${play[@]}" "${web[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}" "${web[@]}" "${browsers[@]}") ;;
  bench) packages=("${play[@]}" "${bench[@]}") ;;
  fuzz) packages=("${play[@]}" "${fuzz[@]}") ;;
  deb) packages=("${play[@]}" "${test[@]}" "${deb[@]}") ;;
  windows) packages=("${play[@]}" "${windows[@]}") ;;
  *) echo "usage: scripts/deps.sh [play|web|test|bench|fuzz|deb|windows]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
# Through env, so that the setting reaches apt past sudo's cleaned environment.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)
"${apt[@]}" update -qq
wanted=()
for p in "${missing[@]}"; do
  if [[ " ${pinned[*]} " == *" $p "* ]] && ! apt-cache show "$p" >/dev/null 2>&1; then
    echo "$p is not in this system's archive; the check that uses it is skipped"
    continue
  fi
  wanted+=("$p")
done
[ ${#wanted[@]} -eq 0 ] && exit 0
"${apt[@]}" install -y -qq --no-install-recommends "${wanted[@]}"
