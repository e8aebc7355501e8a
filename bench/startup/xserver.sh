# Sourced by the host benchmarks: an X server that does not reset between the programs it
# serves, on BENCH_DISPLAY when given (one that is already up is used as it is), else on a free
# display number. The caller's EXIT trap calls xserver_stop.
xserver_pid=
xserver_start() {
    if [ -n "${BENCH_DISPLAY:-}" ]; then
        display=${BENCH_DISPLAY#:}
    else
        display=
        n=90
        while [ "$n" -lt 200 ]; do
            if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
                display=$n
                break
            fi
            n=$((n + 1))
        done
        [ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
    fi
    if [ ! -e "/tmp/.X11-unix/X$display" ]; then
        Xvfb ":$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xserver_pid=$!
        i=0
        while [ ! -e "/tmp/.X11-unix/X$display" ] && [ "$i" -lt 100 ]; do
            sleep 0.05
            i=$((i + 1))
        done
    fi
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY
}
xserver_stop() {
    [ -z "$xserver_pid" ] && return 0
    kill "$xserver_pid" 2>/dev/null
    wait "$xserver_pid" 2>/dev/null || true
}
