#!/usr/bin/env bash
# Builds the Linux widget and starts it. Without a usable display it starts a virtual one
# (Xvfb with a compositor), saves a screenshot once the widget has faded in and says where.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/deps.sh"
qm_install $QM_PKGS_BUILD x11-utils

build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quellmark >/dev/null
binary="$build/app/quellmark"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$binary"
fi

qm_install $QM_PKGS_X11 hsetroot
display=":$(( (RANDOM % 400) + 100 ))"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT INT TERM
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A root picture, which the compositor shows (it ignores a plain root colour).
DISPLAY="$display" hsetroot -solid '#3a6ea5' >/dev/null
DISPLAY="$display" picom --backend xrender --config /dev/null >/dev/null 2>&1 &
pids+=($!)
DISPLAY="$display" "$binary" &
widget=$!
pids=("$widget" "${pids[@]}")
sleep 2
shot="$build/screenshot.png"
DISPLAY="$display" import -window root -crop 520x300+1400+780 +repage "$shot"
echo "No display: the widget runs on the virtual display $display."
echo "Screenshot after the fade-in: $shot"
if [ "${1:-}" = "--screenshot-only" ]; then exit 0; fi
echo "Press Ctrl+C to stop it."
wait "$widget"
