# Sourced by the tests that run the game in a real window: starts Xvfb on the first free
# display numbered FIRST..LAST and exports what a desktop session would give the game.
# Sets `xvfb` to the server's process id; the caller kills it on exit.
#   xvfb_start FIRST LAST LOG RUNTIME_DIR
xvfb_start() {
    local first=$1 last=$2 log=$3 runtime=$4 display="" n
    command -v Xvfb >/dev/null || { echo "no Xvfb"; exit 1; }
    for n in $(seq "$first" "$last"); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
    done
    [ -n "$display" ] || { echo "no free X display"; exit 1; }
    Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >"$log" 2>&1 &
    xvfb=$!
    export DISPLAY=$display
    # A desktop session has a private runtime folder; without one some libraries complain
    # on the console, which the tests count as a failure.
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
        XDG_RUNTIME_DIR=$runtime
        mkdir -p "$XDG_RUNTIME_DIR"
        chmod 700 "$XDG_RUNTIME_DIR"
        export XDG_RUNTIME_DIR
    fi
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
    # The X, D-Bus and GL libraries a real window loads keep allocations until exit;
    # LeakSanitizer (in the sanitizer build) would report them as ours. The game's own code
    # is leak-checked by every other test.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}
