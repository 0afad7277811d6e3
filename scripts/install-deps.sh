#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's packages, whatever the game needs to build, run and test and is not yet here.
# Debian 12 and Debian 13 have every package below under the same name; each release picks its own versions
# (clang and its libFuzzer runtime included). On a system without apt and dpkg it names what to install by hand
# and leaves the rest to the build.
# Usage: scripts/install-deps.sh [run|test|bench|windows]
#   run: build and play; test: also what the tests need; bench: also what bench/run-window-bench.sh needs;
#   windows: also what scripts/test-windows.sh needs to run the Windows build and its installer under Wine
set -euo pipefail
purpose=${1:-run}

want=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev libgl-dev
    libsdl2-dev libasound2-dev
    qt6-qpa-plugins qt6-wayland
    fonts-noto-cjk
    # The player's language: lupdate and lrelease with their CMake functions, and Qt's own translations.
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
# What the same needs are called outside Debian, for the line that asks for them by hand.
by_hand="CMake, Ninja, a C++20 compiler, pkg-config, the development files of Qt 6 (Base with Widgets and
    Base's private headers, Tools with LinguistTools), Qt 6's Wayland plugin and translations, SDL2, ALSA and
    OpenGL, and the Noto CJK fonts"
if [[ $purpose == test ]]; then
    want+=(googletest libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick)
    # The save reader's fuzzer: clang and its libFuzzer runtime. libclang-rt-dev is the runtime of the
    # release's own clang, whichever version that is.
    want+=(clang libclang-rt-dev)
    # The close request that the hostile play sends to the game's window.
    want+=(libx11-dev)
    # The check that every file states its copyright and licence.
    want+=(reuse)
    # The recorded sound test: a private sound server, its recorder, and sox to read the pop. The test starts
    # a PulseAudio server of its own, whatever serves the desktop's sound (PipeWire too).
    want+=(pulseaudio pulseaudio-utils sox)
    # A window manager that pings the game's window, for the session-end test.
    want+=(openbox)
    by_hand+=", GoogleTest with GoogleMock, Xvfb, xauth, xdotool, xprop, xset, ImageMagick, clang with libFuzzer,
        libX11, reuse, PulseAudio with pactl and parecord, SoX and Openbox"
fi
if [[ $purpose == bench ]]; then
    # The benchmark library, the X11 and Wayland servers the window is measured on, the clicks, and the
    # start-up probe that watches the window's first drawing through XDamage.
    want+=(libbenchmark-dev xvfb weston xdotool libx11-dev libxdamage-dev)
    # A sound server of the benchmark's own, its recorder, and sox to read the pop.
    want+=(pulseaudio pulseaudio-utils sox)
    by_hand+=", Google Benchmark, Xvfb, Weston, xdotool, libX11, libXdamage, PulseAudio with parecord and SoX"
fi

if [[ $purpose == windows ]]; then
    # Wine runs the Windows programs, the game and its installer alike: both are 64-bit (Debian's NSIS has
    # 64-bit installer stubs), so Wine's 32-bit half (wine32, of the i386 architecture) is not needed, nor
    # could it run where the kernel runs no 32-bit programs. nsis makes the installer; the rest is what the
    # test looks and listens with: an X server of its own, clicks, screenshots and a private sound server.
    want+=(wine wine64 nsis xvfb xauth xdotool imagemagick pulseaudio pulseaudio-utils sox unzip)
    by_hand+=", Wine (64-bit), NSIS, Xvfb, xdotool, ImageMagick, PulseAudio with parecord, SoX and unzip"
fi

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    # One line (the list unquoted, so its line breaks become spaces), then on to the build, which says what
    # is still missing.
    echo "scripts/install-deps.sh: no apt-get and dpkg here, so install by hand (with your system's package" \
        "manager):" $by_hand >&2
    exit 0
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
    if ! command -v sudo >/dev/null; then
        echo "scripts/install-deps.sh: not root and no sudo, so install as root: apt-get install" \
            "${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
# A release (or a distribution built on Debian) that names a package otherwise is told in one line.
unknown=()
for package in "${missing[@]}"; do
    apt-cache show --no-all-versions "$package" >/dev/null 2>&1 || unknown+=("$package")
done
if [[ ${#unknown[@]} -gt 0 ]]; then
    echo "scripts/install-deps.sh: this system has no package named ${unknown[*]}: install what it calls" \
        "them by hand, then run again; all it needs:" $by_hand >&2
    exit 1
fi
# sudo clears the environment, so the setting goes through env.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"

# The pulseaudio package starts its server in every user's session from the next login, where PipeWire (the
# default of Debian 13's desktops) already serves the same socket. The tests start a server of their own, so
# the desktop keeps PipeWire.
if [[ " ${missing[*]} " == *" pulseaudio "* ]] && command -v systemctl >/dev/null &&
    dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q 'install ok installed'; then
    "${sudo[@]}" systemctl --global disable pulseaudio.service pulseaudio.socket
    echo "PipeWire goes on serving the desktop's sound: pulseaudio's per-user server is not started at login"
fi
