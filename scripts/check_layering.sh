#!/usr/bin/env bash
# Keeps the house: every #include that runs against the layering is printed as
# "file:line: #include "x" — rule", and the check fails. usage: check_layering.sh [source dir]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The main window of the game: headers at the top of game/ and its own room.
main_window='^game/([^/]+\.h$|window/|fenster/)'
# The rooms that hold the main window; every other folder of game/ is a room of its own.
window_rooms='^game/(window|fenster)/'
# Who may include a backend's own headers: the backends, the programs' entries, tests, benchmarks.
backend_users='^(platform/backend/|(game|installer|progman)/main\.cpp$|tests/|bench/)'

# One rule a line: the including files (regex on the path), the files among them that are
# exempt (regex, or -), the forbidden includes (regex on the included path), the rule's words.
rules=$(cat <<RULES
^platform/	-	^(game|installer|progman)/	the platform includes no program
^game/model/	-	^platform/ui/	the game's model does not draw
^	$backend_users	^platform/backend/[^/]+/	a backend's own header is for the backends and the programs' entries
^game/	-	^installer/	game and installer are apart
^installer/	-	^game/	game and installer are apart
^game/[^/]+/	$window_rooms	$main_window	a game room does not include the main window
RULES
)

failed=0
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"\<]([^\"\>]+)[\"\>] ]] || continue
    included=${BASH_REMATCH[1]}
    while IFS=$'\t' read -r from except forbidden why; do
        [[ $file =~ $from ]] || continue
        [[ $except != - && $file =~ $except ]] && continue
        [[ $included =~ $forbidden ]] || continue
        printf '%s:%s: #include "%s" — %s\n' "$file" "$line" "$included" "$why"
        failed=1
    done <<<"$rules"
done < <(find platform game installer progman tools bench tests \
             \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null |
         xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include' /dev/null)

exit "$failed"
