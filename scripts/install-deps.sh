#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's packages, whatever the game needs to build, run and test and is not yet here.
# Usage: scripts/install-deps.sh [run|test|bench]
#   run: build and play; test: also what the tests need; bench: also what bench/run-window-bench.sh needs
set -euo pipefail

want=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    libsdl2-dev libasound2-dev
    qt6-qpa-plugins qt6-wayland
    fonts-noto-cjk
    # The player's language: lupdate and lrelease with their CMake functions, and Qt's own translations.
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
if [[ "${1:-run}" == test ]]; then
    want+=(googletest libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick)
    # The save reader's fuzzer: clang and its libFuzzer runtime.
    want+=(clang libclang-rt-14-dev)
    # The close request that the hostile play sends to the game's window.
    want+=(libx11-dev)
    # The check that every file states its copyright and licence.
    want+=(reuse)
    # The recorded sound test: a private sound server, its recorder, and sox to read the pop.
    want+=(pulseaudio pulseaudio-utils sox)
    # A window manager that pings the game's window, for the session-end test.
    want+=(openbox)
fi
if [[ "${1:-run}" == bench ]]; then
    # The benchmark library, the X11 and Wayland servers the window is measured on, the clicks, and the
    # start-up probe that watches the window's first drawing through XDamage.
    want+=(libbenchmark-dev xvfb weston xdotool libx11-dev libxdamage-dev)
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
