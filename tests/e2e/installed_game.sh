#!/usr/bin/env bash
# The game as a player gets it: the Debian package is built with CPack, unpacked into a
# temporary folder outside the source and build trees, and its binary started headless.
# Where the system allows a private mount namespace, empty folders are laid over the
# source and build trees for that run, so nothing there can be reached. It must reach
# the home screen with its assets and content taken from the package.
#
#   installed_game.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
root=$(mktemp -d "${TMPDIR:-/tmp}/elemix-installed.XXXXXX")
trap 'rm -rf "$root"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$root/package" >"$root/cpack.log" 2>&1; then
    cat "$root/cpack.log"
    exit 1
fi
deb=$(ls "$root"/package/*.deb)
dpkg-deb -x "$deb" "$root/install"
share="$root/install/usr/share"
for file in bin/elemix share/applications/org.elemix.Elemix.desktop \
    share/icons/hicolor/scalable/apps/org.elemix.Elemix.svg \
    share/metainfo/org.elemix.Elemix.metainfo.xml \
    share/elemix/content/elements.json share/elemix/assets/emoji/sheet.tsv; do
    [ -f "$root/install/usr/$file" ] || { echo "the package has no usr/$file"; exit 1; }
done

run=("$root/install/usr/bin/elemix" --headless --frames 400 --set time_load_startapp=0
     --data-dir "$root/data")
if unshare -rm true 2>/dev/null; then
    echo "source and build trees hidden"
    # The build tree first: it may lie inside the source tree.
    unshare -rm sh -c 'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@"' \
        sh "$build" "$source" "${run[@]}" 2>"$root/stderr"
else
    echo "no private mount namespace here: the trees stay visible, the log says what was used"
    "${run[@]}" 2>"$root/stderr"
fi
if [ -s "$root/stderr" ]; then
    echo "console output at the default log level:"
    cat "$root/stderr"
    exit 1
fi
log="$root/data/elemix.log"
grep -q "Assets from $share/elemix/assets, content from $share/elemix/content" "$log" ||
    { echo "assets or content not from the package:"; grep "Assets from" "$log"; exit 1; }
grep -q "Start-up finished: home screen open" "$log" ||
    { echo "the home screen never opened:"; tail -20 "$log"; exit 1; }
echo "the installed game reached the home screen"
