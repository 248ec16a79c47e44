#!/usr/bin/env bash
# The game as a player gets it: the Debian package is built with CPack, unpacked into a
# temporary folder outside the source and build trees, and its binary started headless.
# Where the system allows a private mount namespace, empty folders are laid over the
# source and build trees for that run, so nothing there can be reached. It must reach
# the home screen with its assets and content taken from the package.
#
#   installed_game.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
source=$(cd "$2" && pwd)
. "$(dirname "$0")/package_build.sh"
dpkg-deb -x "$deb" "$root/install"
share="$root/install/usr/share"
for file in games/elemix share/applications/org.elemix.Elemix.desktop \
    share/man/man6/elemix.6.gz share/doc/elemix/copyright share/doc/elemix/changelog.gz \
    share/icons/hicolor/scalable/apps/org.elemix.Elemix.svg \
    share/metainfo/org.elemix.Elemix.metainfo.xml \
    share/elemix/content/elements.json share/elemix/assets/emoji/sheet.tsv; do
    [ -f "$root/install/usr/$file" ] || { echo "the package has no usr/$file"; exit 1; }
done

# The AppStream description states the catalogue's real size.
count=$(grep -o '"_elementCount": *[0-9]*' "$share/elemix/content/elements.json" | grep -o '[0-9]*$')
shown=$(echo "$count" | sed -E ':a;s/^([0-9]+)([0-9]{3})/\1,\2/;ta')
grep -q "$shown elements wait to be found" "$share/metainfo/org.elemix.Elemix.metainfo.xml" ||
    { echo "the AppStream description does not say $shown elements"; exit 1; }

run=("$root/install/usr/games/elemix" --headless --frames 400 --set time_load_startapp=0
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
