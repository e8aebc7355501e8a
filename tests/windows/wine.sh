#!/usr/bin/env bash
# Runs a Windows program under Wine with a prefix and a home of the build's own, never the
# user's ~/.wine or home: the emulator of the cross-built tests.
# Usage: wine.sh <wine directory> <program> [argument...]
set -euo pipefail
dir=$1
shift
export WINEPREFIX="$dir/prefix" HOME="$dir/home" WINEARCH=win64 WINEDEBUG=-all
# Wine names files on the host in the host's locale: in a UTF-8 one every name can be kept.
export LC_ALL=C.UTF-8
export XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share"
export XDG_CACHE_HOME="$dir/home/.cache"
# No Mono or Gecko to fetch, and no freedesktop.org menu entries made from shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
# One program at a time makes the prefix or starts its server. A new server is kept alive a
# minute after its last program, so that the next one starts at once; the prefix's own
# programs (services and the like) start with the first program of a server and stay with it:
# a program of our own starts them, so that neither they nor the server hold the test runner's
# output or the lock open.
(
  flock 9
  if [ ! -f "$WINEPREFIX/.made" ]; then
    rm -rf "$WINEPREFIX"
    env -u DISPLAY wineboot -i >"$dir/wineboot.log" 2>&1 9>&-
    wineserver -w 9>&-
    touch "$WINEPREFIX/.made"
  fi
  if wineserver -p60 </dev/null >/dev/null 2>&1 9>&-; then
    wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
  fi
) 9>"$dir/prefix.lock"
exec wine "$@"
