#!/usr/bin/env bash
# Runs ctest with the given arguments in an empty home of its own and fails when anything has
# appeared in it afterwards: every test has a home of its own (tests/isolated.sh), so a test
# that writes into the home of the person running it is caught here and named.
# usage: run_tests.sh <ctest argument>...
set -euo pipefail

home=$(mktemp -d "${TMPDIR:-/tmp}/dnk-tests-home.XXXXXX")
trap 'chmod -R u+w "$home" 2>/dev/null || true; rm -rf "$home"' EXIT

status=0
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
  -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS HOME="$home" \
  ctest --output-on-failure "$@" || status=$?

if [ -n "$(find "$home" -mindepth 1 -print -quit)" ]; then
  echo "The tests wrote into the home of the person running them:" >&2
  find "$home" -mindepth 1 | sed "s|^$home|  ~|" >&2
  exit 1
fi
exit "$status"
