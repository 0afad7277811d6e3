#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the game's pictures and its pop sound again, into assets/. Run by hand after changing the drawing
# code in assets/generator/; the game's own build only picks up the files this writes.
# Needs qt6-base-dev, cmake, g++, fonts-noto-cjk and fonts-dejavu-core. Two runs write byte-identical
# files.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZIPGLOW_ARTGEN_BUILD:-${TMPDIR:-/tmp}/zipglow-artgen-build}"

cmake -S "$repo/assets/generator" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel
QT_QPA_PLATFORM=offscreen "$build/draw_assets" "$repo/assets"
echo "drew the pictures and pop.wav into $repo/assets"
