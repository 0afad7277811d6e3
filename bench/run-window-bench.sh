#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the game's window on the offscreen platform, on X11 (Xvfb) and on Wayland (weston, headless), at
# scale 1 and 2, and the real program's start-up, memory and idle CPU under Xvfb beside a bare Qt window. A
# sound server of its own (PulseAudio with a null sink) stands in for the desktop's, so that the figures
# include the game's open sound stream.
# Prints one table of medians. Run by hand; it takes about five minutes and needs a quiet machine.
#
#   bench/run-window-bench.sh [build-folder]
#
# The build folder is configured with -DZIPGLOW_BENCHMARKS=ON and built first (default: a folder under
# /tmp). What it needs from Debian is installed first by scripts/install-deps.sh bench.
# ZIPGLOW_BENCH_RUNS (default 3) sets the runs per backend and of the idle test; start-up takes 3× as many.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/zipglow-bench-build}
runs=${ZIPGLOW_BENCH_RUNS:-3}
start_runs=$((runs * 3))
idle_seconds=10

"$repo/scripts/install-deps.sh" bench
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZIPGLOW_BENCHMARKS=ON \
    >/dev/null
cmake --build "$build" >/dev/null
bench="$build/bench"

work=$(mktemp -d "${TMPDIR:-/tmp}/zipglow-bench.XXXXXX")
servers=()  # the display servers, children of this script
program=""  # the program under test, started through the probe, while it runs
cleanup() {
    [[ -n "$program" ]] && kill "$program" 2>/dev/null
    for pid in "${servers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Nothing of the player's is read or written: a home, data and runtime folder of its own.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/home/data"
export XDG_CONFIG_HOME="$work/home/config"
unset QT_SCALE_FACTOR QT_QPA_PLATFORM PULSE_SERVER

# The middle value of the numbers on standard input (the mean of the two middle ones for an even count).
median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "-"; exit }
        m = int((NR + 1) / 2)
        if (NR % 2) print v[m]; else printf "%.4g\n", (v[m] + v[m + 1]) / 2 }'
}
# The value of key=value in each line of standard input.
field() { sed -nE "s/.*(^| )$1=([^ ]+).*/\2/p"; }
# CPU time, in milliseconds, used so far by every thread of a process.
cpu_ms() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.1f\n", ns / 1e6 }'; }
rss_mb() { awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' /proc/"$1"/status; }

echo "starting Xvfb, weston and PulseAudio..." >&2
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
servers+=($!)
wayland_socket="zipglow-bench-$$"
weston --backend=headless-backend.so --socket="$wayland_socket" --idle-time=0 >"$work/weston.log" 2>&1 &
servers+=($!)
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no -L module-native-protocol-unix \
    -L 'module-null-sink sink_name=bench' >"$work/pulse.log" 2>&1 &
sound_server=$!
servers+=("$sound_server")
for _ in $(seq 100); do
    [[ -s "$work/display" && -S "$XDG_RUNTIME_DIR/$wayland_socket" && -S "$XDG_RUNTIME_DIR/pulse/native" ]] && break
    sleep 0.1
done
x_display=":$(head -n1 "$work/display")"

# --- Inside the real window: deal time, repaint cost, frames drawn, press to first pop.
configs=(offscreen:1 offscreen:2 xcb:1 xcb:2 wayland:1 wayland:2)
for config in "${configs[@]}"; do
    platform=${config%:*}
    scale=${config#*:}
    for run in $(seq "$runs"); do
        echo "window: $platform at scale $scale, run $run of $runs" >&2
        env QT_QPA_PLATFORM="$platform" QT_SCALE_FACTOR="$scale" DISPLAY="$x_display" \
            WAYLAND_DISPLAY="$wayland_socket" "$bench/window_bench" 2>>"$work/window.log" |
            sed "s/^/config=$config /" >>"$work/window.txt"
    done
done

# --- The real program from outside, under Xvfb.
# Starts a program through the probe and sets $program to its pid; the probe's line (pid, window,
# mapped_ms, drawn_ms) is left in $work/probe.out.
start_under_x() {
    DISPLAY="$x_display" QT_QPA_PLATFORM=xcb "$bench/x11_start_probe" "$@" 2>>"$work/probe.log" \
        >"$work/probe.out" </dev/null
    program=$(field pid <"$work/probe.out")
}
stop_program() {
    kill "$program"
    program=""
    sleep 0.2
}

programs=("$build/zipglow" "$bench/bare_window")
names=(zipglow bare)
for run in $(seq "$start_runs"); do
    echo "start-up and memory: run $run of $start_runs" >&2
    # Interleaved, so that a busy moment of the machine falls on both alike.
    for i in "${!programs[@]}"; do
        start_under_x "${programs[$i]}"
        sleep 1
        echo "program=${names[$i]} $(cat "$work/probe.out") rss_mb=$(rss_mb "$program")" >>"$work/start.txt"
        stop_program
    done
done

for run in $(seq "$runs"); do
    echo "idle CPU: run $run of $runs (about $((idle_seconds * 2 + 5)) s)" >&2
    start_under_x "$build/zipglow"
    window=$(field window <"$work/probe.out")
    sleep 1
    before=$(cpu_ms "$program")
    server_before=$(cpu_ms "$sound_server")
    sleep "$idle_seconds"
    menu=$(awk -v a="$before" -v b="$(cpu_ms "$program")" 'BEGIN { printf "%.1f\n", b - a }')
    server=$(awk -v a="$server_before" -v b="$(cpu_ms "$sound_server")" 'BEGIN { printf "%.1f\n", b - a }')
    # New Game, in window coordinates; then let the deal end before measuring again.
    DISPLAY="$x_display" xdotool mousemove --window "$window" 159 196 click 1
    sleep 3
    dealt=$(cpu_ms "$program")
    server_dealt=$(cpu_ms "$sound_server")
    game_rss=$(rss_mb "$program")
    sleep "$idle_seconds"
    game=$(awk -v a="$dealt" -v b="$(cpu_ms "$program")" 'BEGIN { printf "%.1f\n", b - a }')
    game_server=$(awk -v a="$server_dealt" -v b="$(cpu_ms "$sound_server")" 'BEGIN { printf "%.1f\n", b - a }')
    deal=$(awk -v a="$before" -v b="$dealt" -v m="$menu" 'BEGIN { printf "%.1f\n", b - a - m }')
    echo "menu_cpu_ms=$menu server_cpu_ms=$server game_cpu_ms=$game game_server_cpu_ms=$game_server" \
        "deal_cpu_ms=$deal game_rss_mb=$game_rss" >>"$work/idle.txt"
    stop_program
done

# --- The table.
of_config() { grep "^config=$1 " "$work/window.txt" | field "$2" | median; }
of_program() { grep "^program=$1 " "$work/start.txt" | field "$2" | median; }
row() {
    local label=$1 key=$2 target=$3 config
    printf '%-40s' "$label"
    for config in "${configs[@]}"; do
        printf '%12s' "$(of_config "$config" "$key")"
    done
    printf '   %s\n' "$target"
}

echo
echo "ZipGlow window benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "medians of $runs runs per backend (each run: 3 deals, 10 clicks, 60 repaints); start-up $start_runs runs"
echo
printf '%-40s' "backend x scale"
for config in "${configs[@]}"; do
    printf '%12s' "${config%:*}x${config#*:}"
done
printf '   %s\n' "target"
row "display refresh (Hz)" refresh_hz ""
row "deal animation (ms)" deal_ms "1000-2000, all within +-10 %"
row "frames drawn during a deal" frames ""
row "frames drawn per second in a deal" fps ">= 50"
row "real repaint, one a frame (ms)" repaint_ms ""
row "real repaint, back to back (ms)" burst_ms ""
row "press to first pop on screen (ms)" pop_ms "< 5"
row "board paints after a handler returns" end_paints "1"

deals=$(for config in "${configs[@]}"; do of_config "$config" deal_ms; done)
echo "$deals" | awk '{ v[NR] = $1; s += $1 } END {
    mean = s / NR; lo = v[1]; hi = v[1]
    for (i = 1; i <= NR; i++) { if (v[i] < lo) lo = v[i]; if (v[i] > hi) hi = v[i] }
    printf "%-40s%12s   deal times %.0f..%.0f ms, %+.1f %% .. %+.1f %% of their mean %.0f ms\n",
        "deal spread", "", lo, hi, (lo / mean - 1) * 100, (hi / mean - 1) * 100, mean }'

echo
zipglow_start=$(of_program zipglow drawn_ms)
bare_start=$(of_program bare drawn_ms)
zipglow_rss=$(of_program zipglow rss_mb)
bare_rss=$(of_program bare rss_mb)
printf '%-40s%12s%12s   %s\n' "X11 (Xvfb), real programs" "zipglow" "bare" "target"
printf '%-40s%12s%12s   %s\n' "exec to window mapped (ms)" "$(of_program zipglow mapped_ms)" \
    "$(of_program bare mapped_ms)" ""
printf '%-40s%12s%12s   %s\n' "exec to window drawn, start-up (ms)" "$zipglow_start" "$bare_start" \
    "<= 1.3 x bare: $(awk -v a="$zipglow_start" -v b="$bare_start" 'BEGIN { printf "%.2f x", a / b }')"
printf '%-40s%12s%12s   %s\n' "resident memory at the menu (MB)" "$zipglow_rss" "$bare_rss" \
    "<= 1.3 x bare: $(awk -v a="$zipglow_rss" -v b="$bare_rss" 'BEGIN { printf "%.2f x", a / b }')"
printf '%-40s%12s%12s   %s\n' "CPU over ${idle_seconds} s idle at the menu (ms)" \
    "$(field menu_cpu_ms <"$work/idle.txt" | median)" "" "0"
printf '%-40s%12s%12s   %s\n' "sound server's CPU meanwhile (ms)" \
    "$(field server_cpu_ms <"$work/idle.txt" | median)" "" ""
printf '%-40s%12s%12s   %s\n' "CPU over ${idle_seconds} s idle, game screen (ms)" \
    "$(field game_cpu_ms <"$work/idle.txt" | median)" "" "0"
printf '%-40s%12s%12s   %s\n' "sound server's CPU meanwhile (ms)" \
    "$(field game_server_cpu_ms <"$work/idle.txt" | median)" "" ""
printf '%-40s%12s%12s   %s\n' "resident memory, game screen (MB)" "$(field game_rss_mb <"$work/idle.txt" | median)" \
    "" "sound loaded"
printf '%-40s%12s%12s   %s\n' "CPU for one deal, for scale (ms)" "$(field deal_cpu_ms <"$work/idle.txt" | median)" \
    "" ""
