#!/bin/sh
# Runs a command under a headless Weston of its own, with QT_QPA_PLATFORM set
# to wayland: a private runtime folder and socket, so nothing reaches the
# compositor of whoever runs it. WESTON_SCREENSHOTS=1 renders for real and
# lets weston-screenshooter take pictures (--use-pixman --debug).
set -u
runtime=$(mktemp -d)
socket="ambrell-test-$$"
debug=""
[ -n "${WESTON_SCREENSHOTS:-}" ] && debug="--use-pixman --debug"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
    --width=1280 --height=800 --idle-time=0 $debug --log="$runtime/weston.log" &
weston=$!
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$runtime"' EXIT
tries=0
until [ -S "$runtime/$socket" ]; do
    if ! kill -0 "$weston" 2>/dev/null || [ "$tries" -ge 100 ]; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
