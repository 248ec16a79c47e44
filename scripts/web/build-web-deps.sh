#!/usr/bin/env bash
# Builds the libraries the game links as static WebAssembly libraries, from Debian's
# source packages, into DEPS/prefix. Each library is built once: a stamp file per
# library makes later runs skip it. Only what the game uses is switched on (PNG images,
# Ogg Vorbis and WAV sound, FreeType with PNG for the colour emoji, HarfBuzz shaping).
set -euo pipefail
deps=${1:?usage: build-web-deps.sh DEPS_DIR}
deps=$(realpath -m "$deps")
src=$deps/src
prefix=$deps/prefix
jobs=${JOBS:-$(nproc)}
mkdir -p "$prefix"

source_of() {
    local dir
    dir=$(compgen -G "$src/$1-[0-9]*/" | head -n1)
    [ -n "$dir" ] || { echo "build-web-deps: no source of $1 in $src" >&2; exit 1; }
    echo "${dir%/}"
}

build() {
    local name=$1 package=$2
    shift 2
    local stamp=$prefix/.built-$name
    [ -f "$stamp" ] && return 0
    local source
    source=$(source_of "$package")
    echo "== web dependency $name ($(basename "$source"))"
    rm -rf "$deps/build/$name"
    emcmake cmake -S "$source" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" > "$deps/build-$name.log" 2>&1 ||
        { tail -n 30 "$deps/build-$name.log" >&2; exit 1; }
    cmake --build "$deps/build/$name" -j "$jobs" >> "$deps/build-$name.log" 2>&1 &&
        cmake --install "$deps/build/$name" >> "$deps/build-$name.log" 2>&1 ||
        { tail -n 30 "$deps/build-$name.log" >&2; exit 1; }
    touch "$stamp"
}

# zlib's CMake wants Windows files Debian's source leaves out: its own configure script
# builds the static library in a copy of the tree.
build_zlib() {
    local stamp=$prefix/.built-zlib
    [ -f "$stamp" ] && return 0
    local source
    source=$(source_of zlib)
    echo "== web dependency zlib ($(basename "$source"))"
    rm -rf "$deps/build/zlib" && mkdir -p "$deps/build" && cp -r "$source" "$deps/build/zlib"
    (cd "$deps/build/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
        emmake make -j "$jobs" libz.a && emmake make install) > "$deps/build-zlib.log" 2>&1 ||
        { tail -n 30 "$deps/build-zlib.log" >&2; exit 1; }
    touch "$stamp"
}

build_zlib
build libpng libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix"
build freetype freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
# libogg's size checks read the compiled probe, which Emscripten emits as wasm: the sizes
# of wasm32 are given instead.
build ogg libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF \
    -DHAVE_INT16_SIZE=TRUE -DINT16_SIZE=2 -DHAVE_UINT16_SIZE=TRUE -DUINT16_SIZE=2 \
    -DHAVE_INT32_SIZE=TRUE -DINT32_SIZE=4 -DHAVE_UINT32_SIZE=TRUE -DUINT32_SIZE=4 \
    -DHAVE_INT64_SIZE=TRUE -DINT64_SIZE=8 -DHAVE_SHORT_SIZE=TRUE -DSHORT_SIZE=2 \
    -DHAVE_INT_SIZE=TRUE -DINT_SIZE=4
build vorbis libvorbis -DBUILD_TESTING=OFF
# Text shaping as the desktop's SDL_ttf has it: emoji sequences (joiners, variation
# selectors) come out as one picture.
build harfbuzz harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF
build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
build sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_GIF=OFF
build sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF

# The header-only libraries come straight from Debian's packages.
for headers in /usr/include/nlohmann /usr/include/tsl; do
    if [ ! -d "$headers" ]; then
        echo "build-web-deps: $headers missing (make deps installs it)" >&2
        exit 1
    fi
    ln -sfn "$headers" "$prefix/include/$(basename "$headers")"
done
