#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes packaging/icons/<size>.png, one PNG for every image that assets/icon.ico carries, for the hicolor icon
# theme. Run by hand after assets/icon.ico changes and commit the result; scripts/check-package.sh fails while the
# PNGs and the .ico differ. Needs ImageMagick (package imagemagick). Two runs write byte-identical files.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ico="$repo/assets/icon.ico"
out="$repo/packaging/icons"
# Debian's ImageMagick by its full path: another convert earlier in PATH may not be ImageMagick.
convert="${ZIPGLOW_CONVERT:-/usr/bin/convert}"
identify="${ZIPGLOW_IDENTIFY:-/usr/bin/identify}"

mkdir -p "$out"
rm -f "$out"/*.png
frame=0
while read -r width height; do
    if [[ "$width" != "$height" ]]; then
        echo "icon.ico[$frame] is ${width}x${height}; the icon theme wants square icons" >&2
        exit 1
    fi
    # No time chunks and no metadata, so that the same .ico always gives the same bytes.
    "$convert" "$ico[$frame]" -strip -define png:exclude-chunks=date,time "PNG32:$out/$width.png"
    frame=$((frame + 1))
done < <("$identify" -format '%w %h\n' "$ico")
echo "wrote $(ls "$out" | tr '\n' ' ')into $out"
