#!/usr/bin/env bash
# `make web`: the browser build in WEB_DIR, a static site (index.html, the hashed
# elemix.js, elemix.wasm and elemix.data with the preloaded assets, content tables and
# fonts, the music loaded after the first screen, the manifest, icons and service worker). Installs what is
# missing, builds the libraries once into DEPS_DIR, packs the data and links the game.
# Expects the desktop build in BUILD_DIR to have made the content tables.
set -euo pipefail
build=${1:?usage: build-web.sh BUILD_DIR WEB_DIR DEPS_DIR}
web=$(realpath -m "${2:?}")
deps=$(realpath -m "${3:?}")
root=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${JOBS:-$(nproc)}
# Emscripten's JavaScript optimiser needs Debian's acorn, which node finds only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

bash "$root/scripts/web/setup-web-tools.sh" "$deps/src"
JOBS=$jobs bash "$root/scripts/web/build-web-deps.sh" "$deps"

content=$(realpath "$build")/assets/content
if [ ! -f "$content/elements.json" ]; then
    echo "build-web: no content tables in $content (the desktop build makes them)" >&2
    exit 1
fi

# The data the game finds at /share/elemix, as an installed game does; the music and the
# whole emoji font come after the first screen (stage/late), outside the first download.
pack=$web/.pack
stage=$web/.stage
rm -rf "$pack" "$stage"
mkdir -p "$pack/assets/fonts" "$pack/content" "$stage/late/Sound/BGM"
cp -r "$root/assets/emoji" "$root/assets/sound" "$pack/assets/"
find "$pack/assets" -name README.md -delete
mv "$pack/assets/sound/BGM.ogg" "$stage/late/Sound/BGM/"
cp "$content"/*.json "$pack/content/"
# The text fonts cut to what the game writes and a player types; the colour emoji font
# to the glyphs of the pictures the game can show (a third of its size).
for face in DejaVuSans DejaVuSans-Bold; do
    /usr/bin/python3 -m fontTools.subset "/usr/share/fonts/truetype/dejavu/$face.ttf" \
        --unicodes="$(/usr/bin/python3 "$root/scripts/web/text_codepoints.py" "$root/assets/content" "$root/src")" \
        --layout-features='*' --output-file="$pack/assets/fonts/$face.ttf" 2> /dev/null
done
# The first download holds only the pictures of the first screens (the splash and the
# loading view); the whole cut comes after the first frame, long before the home screen.
emoji_font=/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
cut_emoji() {  # OUTPUT CONTENT_DIR SOURCE...
    local output=$1 content=$2
    shift 2
    /usr/bin/python3 -m fontTools.subset "$emoji_font" --no-layout-closure --layout-features='*' --no-hinting \
        --gids="$(/usr/bin/python3 "$root/scripts/web/emoji_glyphs.py" "$emoji_font" "$root/assets/emoji/sheet.tsv" \
            "$content" "$@")" --output-file="$output"
}
mkdir -p "$stage/late/Fonts/Emoji" "$stage/no-content"
cut_emoji "$pack/assets/fonts/NotoColorEmoji.ttf" "$stage/no-content" "$root/src/boot/splash.cpp" \
    "$root/src/game/ui/common/common_look.h"
cut_emoji "$stage/late/Fonts/Emoji/NotoColorEmojiAll.ttf" "$root/assets/content" "$root/src"

emcmake cmake -S "$root" -B "$web/.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DELEMIX_TESTS=OFF -DELEMIX_BENCH=OFF -DELEMIX_WEB_DEPS="$deps/prefix" \
    -DELEMIX_WEB_PACK="$pack" ${ELEMIX_WEB_CMAKE_ARGS:-} > "$web/cmake-configure.log" 2>&1 ||
    { tail -n 40 "$web/cmake-configure.log" >&2; exit 1; }
# The data file is packed at link time, and the pack is made anew above: link again.
rm -f "$web/.cmake/elemix.js"
cmake --build "$web/.cmake" -j "$jobs" --target elemix
cp "$web/.cmake/elemix.js" "$web/.cmake/elemix.wasm" "$web/.cmake/elemix.data" "$stage/"
/usr/bin/python3 "$root/scripts/web/publish.py" "$stage" "$root/web" "$root/packaging/org.elemix.Elemix.svg" "$web"
echo "Web build in $web: serve it (python3 -m http.server -d $web) and open index.html"
