#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A long game's memory: a scripted player plays the real program under Xvfb, with a sound server of its
# own, for ZIPGLOW_PLAY_MINUTES minutes (default 30), and the game's resident memory is read every 30 s.
# Prints the curve, each value also as a ratio to a bare Qt window measured in the same run, and the growth
# from the 5th minute to the end.
#
#   bench/run-long-play.sh [build-folder]
#
# The player clicks cells of the lowest rows about three times a second, New Game whenever a lost stage
# has brought the menu back, goes back to the menu every 5 minutes to open and close a side window (the
# credits, the rules, the best games, in turn) before a new game, and rests 3 s after every
# 40 clicks, so that the audio device closes and opens again as it does for a real player.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/zipglow-bench-build}
minutes=${ZIPGLOW_PLAY_MINUTES:-30}

"$repo/scripts/install-deps.sh" bench
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZIPGLOW_BENCHMARKS=ON \
    >/dev/null
cmake --build "$build" --target zipglow bare_window x11_start_probe >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/zipglow-long-play.XXXXXX")
source "$repo/bench/game_under_x.sh"
trap 'stop_everything; rm -rf "$work"' EXIT
start_servers

start_under_x "$build/bench/bare_window"
sleep 1
bare_mb=$(rss_mb "$program")
stop_program

start_game
start=$SECONDS
next_sample=0
next_side=300
side=0
clicks=0
: >"$work/curve.txt"
echo "playing for $minutes minutes..." >&2
while ((SECONDS - start < minutes * 60)); do
    elapsed=$((SECONDS - start))
    if ((elapsed >= next_sample)); then
        echo "$elapsed $(rss_mb "$program") $(sound_streams)" >>"$work/curve.txt"
        next_sample=$((next_sample + 30))
    fi
    if ((elapsed >= next_side)); then
        # From the board: back to the menu (answering the question), a side window, and a new game.
        xdotool key --window "$window" Escape
        sleep 0.5
        press Return
        sleep 1
        with_side_window "${side_windows[$side]}" true || true
        side=$(((side + 1) % ${#side_windows[@]}))
        next_side=$((next_side + 300))
    fi
    # New Game on the menu; a cell on the board.
    click_at "$new_game_button"
    play_clicks 10
    clicks=$((clicks + 11))
    if ((clicks >= 40)); then
        sleep 3
        clicks=0
    fi
done
echo "$((SECONDS - start)) $(rss_mb "$program") $(sound_streams)" >>"$work/curve.txt"
stop_program

echo
echo "ZipGlow, $minutes minutes of scripted play, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores," \
    "load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "bare Qt window: $bare_mb MB"
printf '%8s %10s %10s %14s\n' "minute" "MB" "x bare" "pop streams"
awk -v bare="$bare_mb" '{ printf "%8.1f %10.1f %10.2f %14d\n", $1 / 60, $2, $2 / bare, $3 }' "$work/curve.txt"
awk '$1 >= 300 && !seen { from = $2; seen = 1 } $1 >= 300 { to = $2; top = ($2 > top ? $2 : top) }
    END { printf "from the 5th minute to the end: %+.1f MB (%.1f MB then, %.1f MB at the end, %.1f MB at most after it)\n",
        to - from, from, to, top }' "$work/curve.txt"
