# Sourced by the end-to-end scripts: an X display of the script's own, in "$tmp", and the
# chores every script shares. The programs run as a player starts them, on the real clock, so
# the scripts give them and the X server real time to answer.

# Xvfb picks a free display number and writes it to fd 3; the caller kills "$xvfb_pid".
xvfb_starten() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || { echo "Xvfb did not start"; exit 1; }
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

# Finds the first window whose title matches "$1" and sets fenster, X, Y, WIDTH and HEIGHT.
fenster_finden() {
  fenster=$(timeout 20 xdotool search --sync --name "$1" | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$fenster")"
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
