#!/usr/bin/env bash
# Installs what the web build needs from Debian, only what is missing: Emscripten,
# Chromium for the browser test, and the source packages of the libraries the game links
# (fetched into $1, unpacked once). Debian's Emscripten has a frozen cache, so its
# downloadable ports cannot be used: every library is built from Debian's own sources.
set -euo pipefail
src_dir=${1:?usage: setup-web-tools.sh SOURCE_DIR}

packages=(emscripten chromium dpkg-dev python3 fonts-dejavu-core fonts-noto-color-emoji
          python3-fonttools python3-websocket python3-pil python3-brotli libharfbuzz-bin
          librsvg2-bin)
# Source packages (each unpacks into a folder named after it).
sources=(zlib libpng1.6 freetype harfbuzz libogg libvorbis libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
updated=0
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    updated=1
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

mkdir -p "$src_dir"
need_fetch=()
for s in "${sources[@]}"; do
    if ! compgen -G "$src_dir/$s-[0-9]*/" > /dev/null; then
        need_fetch+=("$s")
    fi
done
[ ${#need_fetch[@]} -eq 0 ] && exit 0

# Source packages come from the same archive as the binary ones: a deb-src entry
# beside the system's own.
list=/etc/apt/sources.list.d/elemix-web-sources.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    uris=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    suites=$(awk '/^Suites:/ {$1=""; print; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    if [ -z "$uris" ]; then
        echo "setup-web-tools: no Debian archive entry found to add sources for" >&2
        exit 1
    fi
    printf 'Types: deb-src\nURIs: %s\nSuites:%s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$uris" "$suites" | "${sudo_cmd[@]}" tee "$list" > /dev/null
    updated=0
fi
[ $updated -eq 1 ] || "${sudo_cmd[@]}" apt-get update -qq
echo "Fetching source packages: ${need_fetch[*]}"
(cd "$src_dir" && for s in "${need_fetch[@]}"; do apt-get source -qq "$s" > /dev/null; done)
