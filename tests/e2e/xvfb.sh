# Sourced by the end-to-end scripts: an X display of the script's own, in "$tmp", and the
# chores every script shares. The programs run as a player starts them, on the real clock; the
# scripts never wait a fixed time, but for what they need (a window mapped, a pixel drawn, a
# file written, a process ended), each up to a generous deadline, so that a machine busy with
# other work only makes them slower.

# How long a script waits for any one thing before it fails, in seconds.
frist=${E2E_FRIST:-90}

# Runs the command until it succeeds, looking again every tenth of a second; false once the
# deadline has passed.
warten_bis() {
  local bis=$((SECONDS + frist))
  until "$@"; do
    [ "$SECONDS" -lt "$bis" ] || return 1
    sleep 0.1
  done
}

# Xvfb picks a free display number and writes it to fd 3; the caller kills "$xvfb_pid".
xvfb_starten() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  warten_bis test -s "$tmp/display" || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -n1 "$tmp/display")"
}

# Skips the test (exit code 77) when one of the named tools is missing.
werkzeuge_pruefen() {
  for tool; do
    command -v "$tool" >/dev/null || { echo "missing $tool, skipped"; exit 77; }
  done
}

# Ends those of the named processes that still run, and waits for them.
beenden() {
  for pid; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}

# Whether the process has ended.
vorbei() { ! kill -0 "$1" 2>/dev/null; }

# Whether a window's title matches "$1"; the first such is in fenster.
fenster_da() {
  fenster=$(xdotool search --name "$1" 2>/dev/null | head -n1)
  [ -n "$fenster" ]
}
# Finds the first window whose title matches "$1" and sets fenster, X, Y, WIDTH and HEIGHT.
fenster_finden() {
  warten_bis fenster_da "$1" || { echo "no window $1"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$fenster")"
}

# The colour (RRGGBB in capitals) at x,y of the screen, or with a third argument of that window.
pixel() {
  import -window "${3:-root}" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/^0,0: .*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}
# Whether the pixel (x, y and perhaps a window, as for pixel) shows one of the colours given
# after "=" ("=FF0000" or "=000000|808080"), or, after "!", any other than that one.
pixel_zeigt() {
  local ist
  ist=$(pixel "$1" "$2" ${4:+"$4"})
  case $3 in
    !*) [ -n "$ist" ] && [ "$ist" != "${3#!}" ] ;;
    =*) [ -n "$ist" ] && [[ "|${3#=}|" == *"|$ist|"* ]] ;;
  esac
}
# Waits until the pixel shows what pixel_zeigt is given; else fails with what it shows, saving
# the screen as $E2E_KEEP when that is set.
# Usage: warte_auf_pixel <x> <y> <=colour|!colour> <what> [<window>]
warte_auf_pixel() {
  warten_bis pixel_zeigt "$1" "$2" "$3" "${5:-}" && return 0
  [ -n "${E2E_KEEP:-}" ] && import -window root "$E2E_KEEP" 2>/dev/null
  echo "at $1,$2: $(pixel "$1" "$2" ${5:+"$5"}), expected ${3#=} ($4)"
  exit 1
}

# Starts the game directory "$1" as the installer leaves it, copied to "$tmp/game", in a home of
# its own on a 1024 x 768 screen without sound; sets game_pid, the window's place and s, the
# host pixels of one screen pixel.
spiel_starten() {
  cp -r "$1" "$tmp/game"
  mkdir -p "$tmp/home"
  HOME="$tmp/home" DNK_DRIVE_C="$tmp/home" XDG_RUNTIME_DIR="$tmp" SDL_AUDIODRIVER=dummy \
    DNK_SCREEN=1024x768 "$tmp/game/dnk.exe" >"$tmp/game.log" 2>&1 &
  game_pid=$!
  fenster_finden '^Denko Maxidrall$'
  s=$((WIDTH / 1024))
}
