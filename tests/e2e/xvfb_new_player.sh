#!/usr/bin/env bash
# The start of a new player's path in a real window on a virtual X display, driven with
# xdotool: start, the home tutorial, a tap on its endless button, then the window is
# closed (SDL turns the terminate signal into its quit event, as a window manager's close
# does) and the quit save must hold the player record. Xvfb and xdotool come with the
# test command's set-up, so their absence fails the test.
set -euo pipefail
ELEMIX=$1
OUT=$2
command -v xdotool >/dev/null || { echo "no xdotool"; exit 1; }
rm -rf "$OUT" && mkdir -p "$OUT"
source "$(dirname "$0")/xvfb_display.sh"

xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
xvfb_start "$OUT/xvfb.log" "$OUT.runtime"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy "$ELEMIX" --data-dir "$OUT/data" --size 540x960 \
    --set plain_save=1 --set time_load_startapp=0 >"$OUT/stdout.txt" 2>"$OUT/stderr.txt" &
game=$!
window=""
for _ in $(seq 300); do  # up to 30 s: a loaded machine starts slowly
    window=$(xdotool search --name '^Elemix$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the game window never appeared"; exit 1; }

log="$OUT/data/elemix.log"
wait_for() {  # a log line, up to 15 s
    for _ in $(seq 150); do grep -q "$1" "$log" 2>/dev/null && return 0; sleep 0.1; done
    echo "never logged: $1"; cat "$log" || true; exit 1
}
wait_for "OPEN Menu/HomeMenu"
# The tutorial's endless button. On a loaded machine the first click can land while the
# home screen still opens (touches locked): click again until the game takes it.
for _ in $(seq 15); do
    xdotool mousemove --window "$window" 270 420 click 1
    for _ in $(seq 10); do grep -q "SELECT end_less" "$log" && break 2; sleep 0.1; done
done
wait_for "SELECT end_less"
sleep 0.5

kill -TERM "$game"
wait "$game" || { echo "the game did not exit cleanly"; exit 1; }
game=""
if [ -s "$OUT/stderr.txt" ]; then echo "console output:"; cat "$OUT/stderr.txt"; exit 1; fi
grep -q 'TutorialIndex' "$OUT/data/Save/soaivcusarhpfzfqpstsunjwpqc" ||
    { echo "no player record saved on quit"; exit 1; }
echo "ok"
