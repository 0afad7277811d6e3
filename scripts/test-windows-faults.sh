#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that scripts/test-windows.sh sees what a player would: for each fault planted in a copy of the zip,
# its test of the zip from a shared folder must fail, and say why:
#   qjpeg.dll deleted          the menu's pictures cannot be read, and the menu is black
#   zipglow_sound.dll deleted  the game plays without sound
#   Qt's translations deleted  Qt's buttons speak English alone
# Usage: scripts/test-windows-faults.sh [build folder]    (default build/windows, made by scripts/build-windows.sh)
# Logs of each run go to $ZIPGLOW_WINDOWS_FAULT_LOGS when it is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${ZIPGLOW_WINDOWS_BUILD:-$root/build/windows}}" && pwd)
zip=$(find "$build" -maxdepth 1 -name 'ZipGlow-*-windows-x64.zip' -print -quit)
[[ -f $zip ]] || { echo "FAILED: no zip in $build; run scripts/build-windows.sh first"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zipglow-windows-faults.XXXXXX")
trap 'rm -rf "$work"' EXIT
logs="${ZIPGLOW_WINDOWS_FAULT_LOGS:-$work}"
mkdir -p "$logs"

# fault NAME EXPECTED PATTERN...: the zip without the files matching the patterns must fail the test with
# EXPECTED in its last words.
failed=0
fault() {
    local name="$1" expected="$2" status=0
    shift 2
    cp "$zip" "$work/$name.zip"
    zip -q -d "$work/$name.zip" "$@"
    printf '[test-windows-faults] %-20s ' "$name:"
    ZIPGLOW_WINDOWS_ONLY=zip ZIPGLOW_WINDOWS_ZIP="$work/$name.zip" "$root/scripts/test-windows.sh" "$build" \
        >"$logs/$name.log" 2>&1 || status=$?
    if ((status == 0)); then
        echo "NOT SEEN: the test passed"
        failed=1
    elif grep -q "^FAILED: .*$expected" "$logs/$name.log"; then
        echo "seen: $(grep -m 1 '^FAILED: ' "$logs/$name.log")"
    else
        echo "NOT SEEN as \"$expected\": $(grep -m 1 '^FAILED: ' "$logs/$name.log" || tail -n 1 "$logs/$name.log")"
        failed=1
    fi
}

fault no-jpeg-plugin "the menu is black" 'plugins/imageformats/qjpeg.dll'
fault no-sound-module "the pop was not heard" 'zipglow_sound.dll'
fault no-qt-translations "the zip has no translations/qtbase_" 'translations/*'
((failed == 0)) || { echo "FAILED: scripts/test-windows.sh missed a planted fault (logs in $logs)"; exit 1; }
echo "test-windows-faults: each planted fault failed the test"
