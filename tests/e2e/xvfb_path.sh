#!/usr/bin/env bash
# A whole player's path (PATH_SCRIPT, a cmake -P script of this folder such as
# new_player_path.cmake) in a real window on a virtual X display: the same input script
# drives the window (the game clock steps by --dt per frame, so the script lines up with
# the game), screenshots come from the window. Xvfb comes with the test command's set-up,
# so its absence fails the test.
set -euo pipefail
ELEMIX=$1
OUT=$2
PATH_SCRIPT=$3
SCRIPT_DIR=$(cd "$(dirname "$0")" && pwd)
command -v Xvfb >/dev/null || { echo "no Xvfb"; exit 1; }

display=""
for n in $(seq 141 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
mkdir -p "$OUT"
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >"$OUT.xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
# A desktop session has a private runtime folder; without one some libraries complain on
# the console, which the test counts as a failure.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
    XDG_RUNTIME_DIR="$OUT.runtime"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# The X, D-Bus and GL libraries a real window loads keep allocations until exit;
# LeakSanitizer (in the sanitizer build) would report them as ours. The game's own code
# is leak-checked by every other test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# No sound card on a virtual display: the dummy driver keeps the console quiet.
SDL_AUDIODRIVER=dummy cmake -DELEMIX="$ELEMIX" -DOUT="$OUT" -DWINDOWED=1 \
    -P "$SCRIPT_DIR/$PATH_SCRIPT"
