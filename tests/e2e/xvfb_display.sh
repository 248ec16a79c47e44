# Sourced by the tests that run the game in a real window: starts Xvfb on a free display
# and exports what a desktop session would give the game. The server picks the display
# itself (-displayfd) and takes its lock file as it does, so tests started at the same
# moment never share one, as they could when the script looked for a free number first.
# Sets `xvfb` to the server's process id; the caller kills it on exit.
#   xvfb_start LOG RUNTIME_DIR
xvfb_start() {
    local log=$1 runtime=$2 number="" displayfile
    command -v Xvfb >/dev/null || { echo "no Xvfb"; exit 1; }
    mkdir -p "$runtime"
    displayfile="$runtime/display"
    rm -f "$displayfile"
    Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$displayfile" >"$log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do  # up to 10 s on a loaded machine
        number=$(tr -dc '0-9' <"$displayfile" 2>/dev/null || true)
        [ -n "$number" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$number" ] || { echo "Xvfb did not start:"; cat "$log"; exit 1; }
    export DISPLAY=":$number"
    # A desktop session has a private runtime folder; without one some libraries complain
    # on the console, which the tests count as a failure.
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
        XDG_RUNTIME_DIR=$runtime
        mkdir -p "$XDG_RUNTIME_DIR"
        chmod 700 "$XDG_RUNTIME_DIR"
        export XDG_RUNTIME_DIR
    fi
    # The X, D-Bus and GL libraries a real window loads keep allocations until exit;
    # LeakSanitizer (in the sanitizer build) would report them as ours. The game's own code
    # is leak-checked by every other test.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}
