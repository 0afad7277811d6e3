#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's start-up and memory against a bare Qt window (bench/bare_window.cpp), the floor for any Qt
# program, measured side by side in the same run under Xvfb with a sound server of its own: once on a quiet
# machine and once beside two CPU-bound programs. Each figure is printed as a ratio to the bare window's.
#
#   bench/run-memory-bench.sh [build-folder]
#
# Per run, interleaved, so that a busy moment falls on both alike: the bare window's start to its first
# drawn frame and its resident memory; the game's start to its first drawn frame, its memory at the menu,
# with each side window (credits, rules, best games) open and after it is closed, and at the board while
# pops play.
# ZIPGLOW_BENCH_RUNS (default 5) sets the runs per load. The build folder is configured with
# -DZIPGLOW_BENCHMARKS=ON and built first (default: a folder under /tmp); its saved game is removed before
# each start, so that every run starts from the same menu. A long game's memory: bench/run-long-play.sh.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/zipglow-bench-build}
runs=${ZIPGLOW_BENCH_RUNS:-5}

"$repo/scripts/install-deps.sh" bench
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZIPGLOW_BENCHMARKS=ON \
    >/dev/null
cmake --build "$build" --target zipglow bare_window x11_start_probe >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/zipglow-memory-bench.XXXXXX")
source "$repo/bench/game_under_x.sh"
trap 'stop_everything; rm -rf "$work"' EXIT
start_servers

# Resident memory in MB, after the program has been left alone for a second.
settled_rss() {
    sleep 1
    rss_mb "$1"
}

note_open() {
    open_mb=$(settled_rss "$program")
    [[ $name == credits ]] && note_breakdown credits_open
    return 0
}

# Where the program's resident memory is, by kind (bench/memory_breakdown.awk), as a line of breakdown.txt.
note_breakdown() {
    echo "load=$load stage=$1 $(awk -v program="$(basename "$(readlink /proc/"$program"/exe)")" \
        -f "$repo/bench/memory_breakdown.awk" /proc/"$program"/smaps | tr ' ' '=' | tr '\n' ' ')" \
        >>"$work/breakdown.txt"
}

# One run: the bare window, then the game through the menu, each side window and the board.
measure_run() {
    local line name
    start_under_x "$build/bench/bare_window"
    line="load=$load program=bare drawn_ms=$(field drawn_ms <"$work/probe.out") rss_mb=$(settled_rss "$program")"
    note_breakdown bare
    stop_program
    echo "$line" >>"$work/runs.txt"

    start_game
    line="load=$load program=zipglow loadavg=$(cut -d' ' -f1 /proc/loadavg) drawn_ms=$(field drawn_ms <"$work/probe.out")"
    line+=" menu_mb=$(settled_rss "$program")"
    note_breakdown menu
    for side in "${side_windows[@]}"; do
        name=${side%%;*}
        with_side_window "$side" note_open
        line+=" ${name}_mb=$open_mb ${name}_closed_mb=$(settled_rss "$program")"
    done
    note_breakdown side_windows_closed
    click_at "$new_game_button"
    sleep 2  # the deal
    play_clicks 8
    line+=" board_mb=$(rss_mb "$program") sound_streams=$(sound_streams)"
    note_breakdown board
    stop_program
    echo "$line" >>"$work/runs.txt"
}

for load in quiet busy; do
    [[ $load == busy ]] && start_cpu_burners
    for run in $(seq "$runs"); do
        echo "$load: run $run of $runs" >&2
        measure_run
    done
    stop_cpu_burners
done

# --- The table.
of() { grep "^load=$1 program=$2 " "$work/runs.txt" | field "$3" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f x", a / b; else print "-" }'; }
# A window's cost: the game's memory with it open, or after it closed, less that before it opened (at the
# menu, or after the window before it closed), run by run.
added() {
    grep "^load=$1 program=zipglow " "$work/runs.txt" |
        awk -v with="$2" -v before="$3" '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
            printf "%.1f\n", v[with] - v[before] }' | median
}

echo
echo "ZipGlow against a bare Qt window, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "medians of $runs runs per load, the two programs interleaved; busy: two CPU-bound programs beside them"
for load in quiet busy; do
    bare_start=$(of "$load" bare drawn_ms)
    bare_rss=$(of "$load" bare rss_mb)
    echo
    echo "$load: the machine's load average over the runs: $(grep "^load=$load program=zipglow " "$work/runs.txt" |
        field loadavg | sort -g | sed -n '1p;$p' | paste -sd- -)"
    printf '%-44s%10s%10s%12s   %s\n' "$load" "zipglow" "bare" "ratio" "target"
    printf '%-44s%10s%10s%12s   %s\n' "start to first drawn frame (ms)" "$(of "$load" zipglow drawn_ms)" \
        "$bare_start" "$(ratio "$(of "$load" zipglow drawn_ms)" "$bare_start")" "<= 1.15 x"
    printf '%-44s%10s%10s%12s   %s\n' "resident memory at the menu (MB)" "$(of "$load" zipglow menu_mb)" \
        "$bare_rss" "$(ratio "$(of "$load" zipglow menu_mb)" "$bare_rss")" "<= 1.10 x"
    printf '%-44s%10s%10s%12s   %s\n' "at the board, pops playing (MB)" "$(of "$load" zipglow board_mb)" \
        "$bare_rss" "$(ratio "$(of "$load" zipglow board_mb)" "$bare_rss")" "<= 1.4 x"
    before=menu_mb
    for side in "${side_windows[@]}"; do
        name=${side%%;*}
        printf '%-44s%10s%10s%12s   %s\n' "$name window open, added (MB)" "$(added "$load" "${name}_mb" "$before")" \
            "" "" "<= 1"
        printf '%-44s%10s%10s%12s   %s\n' "$name window closed, still added (MB)" \
            "$(added "$load" "${name}_closed_mb" "$before")" "" "" "0"
        before=${name}_closed_mb
    done
    printf '%-44s%10s\n' "runs with the pop stream open at the board" \
        "$(grep "^load=$load program=zipglow " "$work/runs.txt" | field sound_streams | awk '$1 > 0' | wc -l)/$runs"
done

# --- Where the memory is, by kind, medians of the runs (bench/memory_breakdown.awk says what each holds).
stages=(bare menu credits_open side_windows_closed board)
for load in quiet busy; do
    echo
    printf '%-28s' "$load: resident MB by kind"
    printf '%10s' bare menu credits "side wins" board
    echo
    for kind in allocated stacks qt text sound pictures shared other; do
        printf '%-28s' "  $kind"
        for stage in "${stages[@]}"; do
            grep "^load=$load stage=$stage " "$work/breakdown.txt" | field "$kind" |
                awk '{ printf "%.1f\n", $1 / 1024 }' | median | xargs printf '%10s'
        done
        echo
    done
done
