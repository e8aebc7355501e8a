#!/bin/sh
# Runs one test with a home, XDG base directories and a runtime directory of its own, removed
# when the test ends, so that no test reads or writes the files of the person running it and
# tests running side by side never share a file or a socket. CTest starts every test this way.
# usage: isolated.sh <command> [<argument>...]
set -eu

base=$(mktemp -d "${TMPDIR:-/tmp}/dnk-test.XXXXXX")
cleanup() {
    # A test may leave a directory without write bits behind.
    chmod -R u+w "$base" 2>/dev/null || true
    rm -rf "$base"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -m 700 "$base/home" "$base/run"
export HOME="$base/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$base/run"
export XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=/etc/xdg
# The desktop session's bus would hand requests to services that write into the real home.
unset DBUS_SESSION_BUS_ADDRESS
# The programs speak German unless a test asks for another language, whatever the locale of
# the person running the tests.
export DNK_LANG=de

status=0
"$@" || status=$?
exit "$status"
