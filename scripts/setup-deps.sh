#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev
    nlohmann-json3-dev libtsl-ordered-map-dev libcurl4-openssl-dev libdbus-1-dev dbus-daemon
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-noto-color-emoji
    clang libclang-rt-14-dev clang-format
    xvfb xdotool
    dpkg-dev file
    ffmpeg  # the sound set test measures loudness with its EBU R128 meter
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
