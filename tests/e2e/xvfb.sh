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
