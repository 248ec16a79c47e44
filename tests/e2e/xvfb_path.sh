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
mkdir -p "$OUT"
source "$SCRIPT_DIR/xvfb_display.sh"
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true' EXIT
xvfb_start "$OUT.xvfb.log" "$OUT.runtime"

# No sound card on a virtual display: the dummy driver keeps the console quiet.
SDL_AUDIODRIVER=dummy cmake -DELEMIX="$ELEMIX" -DOUT="$OUT" -DWINDOWED=1 \
    -P "$SCRIPT_DIR/$PATH_SCRIPT"
