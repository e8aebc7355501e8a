# Sourced by the end-to-end scripts: an X display of the script's own, in "$tmp".
# Xvfb picks a free display number and writes it to fd 3; the caller kills "$xvfb_pid".
xvfb_starten() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -n1 "$tmp/display")"
}
# Skips the test (exit 77) when one of the named commands is missing.
brauche() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool, skipped"; exit 77; }
  done
}
