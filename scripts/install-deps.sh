#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the game needs to build, run and test and is not yet here.
# Usage: scripts/install-deps.sh [run|test]   (run: build and play; test: also what the tests need)
set -euo pipefail

want=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev libgl-dev
    qt6-qpa-plugins qt6-wayland
    fonts-noto-cjk
)
if [[ "${1:-run}" == test ]]; then
    want+=(googletest libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils imagemagick)
    # The save reader's fuzzer: clang and its libFuzzer runtime.
    want+=(clang libclang-rt-14-dev)
    # The close request that the hostile play sends to the game's window.
    want+=(libx11-dev)
    # A window manager that pings the game's window, for the session-end test.
    want+=(openbox)
fi

missing=()
for package in "${want[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
