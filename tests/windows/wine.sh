#!/usr/bin/env bash
# Runs a Windows program under Wine with a prefix and a home of the build's own, never the
# user's ~/.wine or home: the emulator of the cross-built tests.
# Usage: wine.sh <wine directory> <program> [argument...]
# The prefix is made at first use (one maker at a time), and its server kept alive for a
# while, so that the next program starts at once.
set -euo pipefail
dir=$1
shift
export WINEPREFIX="$dir/prefix" HOME="$dir/home" WINEARCH=win64 WINEDEBUG=-all
export XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share"
export XDG_CACHE_HOME="$dir/home/.cache"
# No Mono or Gecko to fetch, and no freedesktop.org menu entries made from shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
(
  flock 9
  if [ ! -f "$WINEPREFIX/.made" ]; then
    rm -rf "$WINEPREFIX"
    env -u DISPLAY wineboot -i >"$dir/wineboot.log" 2>&1
    wineserver -w
    touch "$WINEPREFIX/.made"
  fi
) 9>"$dir/prefix.lock"
# The server must not hold the test runner's output open.
# (When one runs already, this one ends at once.)
wineserver -p60 </dev/null >/dev/null 2>&1 || true
exec wine "$@"
