#!/usr/bin/env bash
# Prints how long a headless start takes, from process start to the home screen opening
# (time_load_startapp 0; the first scene's 2 s and the 0.5 s pause are game-clock waits
# that headless frames step through without sleeping). A measurement, not a test.
#   tests/e2e/startup_time.sh build/elemix [runs]
set -euo pipefail
ELEMIX=$1
RUNS=${2:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for _ in $(seq "$RUNS"); do
    rm -rf "$dir/data"
    start=$(date +%s%3N)
    "$ELEMIX" --headless --frames 170 --data-dir "$dir/data" --set time_load_startapp=0
    home=$(grep "Start-up finished" "$dir/data/elemix.log" | awk '{print $1}')
    echo "home screen open $((home - start)) ms after launch"
done
