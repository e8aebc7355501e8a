#!/usr/bin/env bash
# Keeps the house: every #include that runs against the layering is printed as
# "file:line: #include "x" — rule", and the check fails. usage: check_layering.sh [source dir]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The rooms of the platform and the game from the bottom up. A room includes only rooms on a
# lower level than its own; rooms on one level know nothing of each other. A backend's folder
# belongs to platform/backend.
levels=$(cat <<LEVELS
platform/base	0
platform/texts	1
platform/host	1
platform/sys	2
platform/gfx	3
platform/sound	3
platform/lz	3
platform/dde	3
platform/ui	4
platform/help	5
platform/backend	6
game/texte	7
game/model	8
game/dialogs	9
game/files	10
game/sound	11
game/board	11
game/highscores	12
game/settings	12
game/window	13
game	14
installer	7
progman	7
LEVELS
)
declare -A level
while IFS=$'\t' read -r room n; do level[$room]=$n; done <<<"$levels"

# Sets `room` to the room of a file or an included path: its folder, a backend's folder
# counting as the backends' room; empty for a path outside the table.
room_of() {
    room=
    local dir=${1%/*}
    [[ $dir == "$1" ]] && return 0
    [[ $dir == platform/backend/* ]] && dir=platform/backend
    if [[ -n ${level[$dir]+x} ]]; then room=$dir; fi
}

# The platform's rooms above its base, as one alternation for the rules below.
platform_above_base=$(awk -F'\t' '$1 ~ /^platform\// && $1 != "platform/base" { print $1 }' \
                          <<<"$levels" | paste -sd'|')

# Who may include a backend's own headers: the backends, the programs' entries, tests, benchmarks.
backend_users='^(platform/backend/|(game|installer|progman)/main\.cpp$|tests/|bench/)'

# Rules beside the order, one a line: the including files (regex on the path), the files among
# them that are exempt (regex, or -), the forbidden includes (regex on the included path), the
# rule's words.
rules=$(cat <<RULES
^platform/	-	^(game|installer|progman)/	the platform includes no program
^game/(model|texte)/	-	^(${platform_above_base})/	the game's model and texts use platform/base only
^	$backend_users	^platform/backend/[^/]+/	a backend's own header is for the backends and the programs' entries
^game/	-	^installer/	game and installer are apart
^installer/	-	^game/	game and installer are apart
RULES
)

# Every folder of the platform and the game is a room of the table.
failed=0
while IFS= read -r dir; do
    [[ $dir == platform/backend/* ]] && continue
    if [[ -z ${level[$dir]+x} ]]; then
        printf '%s: a folder without a place in the order of rooms\n' "$dir"
        failed=1
    fi
done < <(find platform game -mindepth 1 -type d | sort)

while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"\<]([^\"\>]+)[\"\>] ]] || continue
    included=${BASH_REMATCH[1]}
    room_of "$file"
    from=$room
    room_of "$included"
    to=$room
    if [[ -n $from && -n $to && $from != "$to" ]] && ((level[$to] >= level[$from])); then
        printf '%s:%s: #include "%s" — %s does not include %s, which is not below it\n' \
            "$file" "$line" "$included" "$from" "$to"
        failed=1
    fi
    while IFS=$'\t' read -r from_re except forbidden why; do
        [[ $file =~ $from_re ]] || continue
        [[ $except != - && $file =~ $except ]] && continue
        [[ $included =~ $forbidden ]] || continue
        printf '%s:%s: #include "%s" — %s\n' "$file" "$line" "$included" "$why"
        failed=1
    done <<<"$rules"
done < <(find platform game installer progman tools bench tests \
             \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null |
         xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include' /dev/null)

exit "$failed"
