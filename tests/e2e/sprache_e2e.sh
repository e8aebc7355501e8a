#!/usr/bin/env bash
# The real programs choose their language from the environment as a player sets it: German
# for a German locale, C and nothing set, English for any other, DNK_LANG above all. Each
# answers --help, whose first line is its usage in the language chosen.
# usage: sprache_e2e.sh <game> <installer> <progman>
set -euo pipefail
programme=("$@")

fehler=0
# erwarte <word the first line starts with> <variable=value>...
erwarte() {
  local wort=$1
  shift
  for p in "${programme[@]}"; do
    zeile=$(env -u DNK_LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$p" --help | head -n1)
    if [[ $zeile != "$wort"* ]]; then
      echo "$(basename "$p") with $*: \"$zeile\""
      fehler=1
    fi
  done
}

erwarte Usage: LANG=en_US.UTF-8
erwarte Usage: LANG=fr_FR.UTF-8
erwarte Usage: LANG=de_DE.UTF-8 DNK_LANG=en
erwarte Usage: LANG=de_DE.UTF-8 LANGUAGE=en_GB:de
erwarte Aufruf: LANG=de_DE.UTF-8
erwarte Aufruf: LANG=C.UTF-8
erwarte Aufruf: LC_ALL=de_AT.UTF-8 LANG=en_US.UTF-8
erwarte Aufruf: LANG=en_US.UTF-8 DNK_LANG=de
erwarte Aufruf:
exit "$fehler"
