#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Odd scale settings on a 1024 x 768 screen: a factor that is not a number from 0.5 to 8 is ignored with
# one line on stderr, and a window too large for the screen at the scale asked for (by the factor or by the
# font DPI) comes up whole on it at a smaller scale. Each time the game comes up with a window that can be
# seen, so none is left holding the save unseen.
# Usage: scale_settings.sh ZIPGLOW POP_WAV
set -euo pipefail
zipglow=$1 pop=$2

. "$(dirname "${BASH_SOURCE[0]}")/../scratch_folder.sh"
start_scratch zipglow-scale game xvfb
start_xvfb
mkdir -p "$work/program"
cp "$zipglow" "$work/program/zipglow"
cp "$pop" "$work/program/pop.wav"
cp "$(dirname "$zipglow")/zipglow_sound.so" "$work/program/" 2>/dev/null || true

# Starts the game with the settings given, waits for its window and checks that all of it is on the screen.
# Prints what the game said on stderr.
run_with() {
    local name=$1 geometry
    shift
    rm -f "$work/program/save.dat"
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI "$@" HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
        XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb "$work/program/zipglow" >"$work/out.log" 2>"$work/err.log" &
    game=$!
    if ! await_window "$game" 30; then
        fail "$name: no window"
    else
        geometry=$(xwininfo -id "$window")
        local x y w h
        x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
        y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
        w=$(sed -n 's/.*Width: *//p' <<<"$geometry")
        h=$(sed -n 's/.*Height: *//p' <<<"$geometry")
        ((x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768)) ||
            fail "$name: window ${w}x$h at $x,$y is not all on the 1024x768 screen"
        ((w >= 330 && h >= 453)) || fail "$name: window ${w}x$h is smaller than at scale 1"
    fi
    end_process "$game"
    game=
}

# Factors that are no numbers, and numbers far outside 0.5 to 8: 1e9 and the tiny ones left no window while
# the game held its save, 500 a window larger than the screen, 2000 one of 32767 x 32767 pixels.
for factor in -2 0 nan garbage inf 1e9 1e-9 0.001 1e308 4.9e-324 500 2000 8.5 0.49; do
    run_with "QT_SCALE_FACTOR=$factor" QT_SCALE_FACTOR="$factor"
    lines=$(grep -c "QT_SCALE_FACTOR" "$work/err.log" || true)
    [[ $lines == 1 ]] || fail "QT_SCALE_FACTOR=$factor: $lines lines about it on stderr: $(cat "$work/err.log")"
done
for factors in inf "screen=inf" "1;nan" 1e9; do
    run_with "QT_SCREEN_SCALE_FACTORS=$factors" QT_SCREEN_SCALE_FACTORS="$factors"
    lines=$(grep -c "QT_SCREEN_SCALE_FACTORS" "$work/err.log" || true)
    [[ $lines == 1 ]] ||
        fail "QT_SCREEN_SCALE_FACTORS=$factors: $lines lines about it on stderr: $(cat "$work/err.log")"
done
# A screen's own factor and a QT_SCALE_FACTOR both too large: the line names the scale the window is shown at,
# not the factor the game sets to reach it.
for settings in "QT_SCALE_FACTOR=3" "QT_SCREEN_SCALE_FACTORS=7.9" "QT_SCREEN_SCALE_FACTORS=2 QT_SCALE_FACTOR=2"; do
    # shellcheck disable=SC2086 # the settings are words on purpose
    run_with "$settings" $settings
    shown=$(sed -n 's/.*showing it at a scale of \([0-9.]*\) instead.*/\1/p' "$work/err.log")
    awk -v s="$shown" 'BEGIN { exit !(s >= 1 && s * 453 <= 768) }' ||
        fail "$settings: told a scale of '$shown': $(cat "$work/err.log")"
done
run_with "QT_SCALE_FACTOR=8" QT_SCALE_FACTOR=8
run_with "QT_FONT_DPI=2000" QT_FONT_DPI=2000
run_with "QT_FONT_DPI=-5" QT_FONT_DPI=-5
((failures == 0)) && echo "ok: odd scale settings give a whole window on the screen"
exit $((failures > 0))
