#!/bin/bash
# The window's start, the hand-over of a second start and the idle window's
# memory against `ffmpeg -version`, on a fresh Xvfb and session bus, with a
# user folder of its own (no settings, no job list kept):
#   bench/startup.sh build [ROUNDS]
set -eu
build=$(realpath "${1:?build folder}")
rounds=${2:-9}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display $display >/dev/null 2>&1 && break; sleep 0.1; done
ffmpeg -nostdin -v error -f lavfi -i testsrc2=s=160x120 -t 1 "$work/clip.mp4"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
env -i PATH="$PATH" HOME="$work" DISPLAY=$display LANG=C.UTF-8 XDG_RUNTIME_DIR="$work" \
  dbus-run-session -- "$build/bench/bench_startup" "$build/app/ambrell" "$work/clip.mp4" "$rounds"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
