#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures what a player hears: pops played as the game plays them (single pops, clears, end-of-stage
# counts, pauses of 2, 10 and 60 s, a return from another window) on a sound server of the benchmark's own
# (PulseAudio with a null sink), recorded from the sink and timed. Prints, on a quiet machine and beside two
# CPU-bound processes: the time from a pop asked for to its first sample at the sink (median and worst),
# breaks (moments of silence inside sound) per 100 pops, and the CPU time of the player and of the server
# over 9 s of rest at the board (the device opened by a sign of the player, then closed 2 s later). Then 1,000
# single pops, 100 to 200 ms apart, beside the two CPU-bound processes: how many were not whole (a cut start
# or a gap: each recorded pop compared sample for sample with the sound), and click to first sample, median
# and worst, with the load average meanwhile. ZIPGLOW_SOUND_BENCH_POPS sets the count; ZIPGLOW_SOUND_BENCH_ONLY=many
# runs that part alone. Run by hand; it takes about eight minutes.
#
#   bench/run-sound-bench.sh [build-folder]
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/zipglow-bench-build}

"$repo/scripts/install-deps.sh" bench
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZIPGLOW_BENCHMARKS=ON \
    >/dev/null
cmake --build "$build" --target play_pops check_recording record_clock zipglow_sound >/dev/null
play_pops=$build/play_pops
check_recording=$build/bench/check_recording
record_clock=$build/bench/record_clock
pop_wav=$repo/assets/pop.wav

work=$(mktemp -d "${TMPDIR:-/tmp}/zipglow-sound-bench.XXXXXX")
server="" hogs=()
cleanup() {
    [[ ${#hogs[@]} -gt 0 ]] && kill "${hogs[@]}" 2>/dev/null
    stop_pulse_server
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

unset DBUS_SESSION_BUS_ADDRESS
. "$repo/tests/sound/pulse_server.sh"
start_pulse_server
sox "$pop_wav" -t raw -e signed-integer -b 16 -L -c 1 -r 44100 "$work/pop.raw"

load() {  # on|off: two CPU-bound processes beside the player, or none
    if [[ $1 == on ]]; then
        sh -c 'while :; do :; done' &
        hogs+=($!)
        sh -c 'while :; do :; done' &
        hogs+=($!)
    elif [[ ${#hogs[@]} -gt 0 ]]; then
        kill "${hogs[@]}"
        wait "${hogs[@]}" 2>/dev/null || true
        hogs=()
    fi
}

# Records the sink while play_pops plays a script; leaves check_recording's report in $work/$1.report.
recorded() {  # name [play_pops mode]
    local name=$1
    shift
    mkfifo "$work/$name.pipe"
    "$record_clock" "$work/$name.raw" <"$work/$name.pipe" >"$work/$name.start" &
    local clock=$!
    parecord -d s.monitor --latency-msec=10 --raw --format=s16le --rate=44100 --channels=1 >"$work/$name.pipe" &
    local recorder=$!
    while (($(stat -c %s "$work/$name.raw" 2>/dev/null || echo 0) < 44100)); do sleep 0.1; done
    "$play_pops" "$@" "$pop_wav" >"$work/$name.events"
    sleep 0.5
    kill -INT "$recorder"
    wait "$recorder" "$clock" || true
    "$check_recording" "$work/$name.raw" "$work/pop.raw" "$work/$name.events" \
        "$(sed -n 's/^start=//p' "$work/$name.start")" >"$work/$name.report" || true
}
figure() {  # name pattern: the report's line matching pattern
    grep -m1 "$2" "$work/$1.report" || echo "(none)"
}
# CPU time, in milliseconds, used so far by every thread of a process.
cpu_ms() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.1f\n", ns / 1e6 }'; }
# The same for a process whose threads end meanwhile (the player's sound thread does, when the device
# closes): the kernel's count for the whole process, in steps of 10 ms.
process_cpu_ms() { awk '{ printf "%.1f\n", ($14 + $15) * 1000 / '"$(getconf CLK_TCK)"' }' /proc/"$1"/stat; }

pops=${ZIPGLOW_SOUND_BENCH_POPS:-1000}
load on
echo "recording $pops single pops beside two CPU-bound processes (~$((pops * 15 / 100)) s)..." >&2
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
recorded many "--many=$pops"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
load off
echo "== $pops single pops beside two CPU-bound processes (load average $load_before before, $load_after after)"
figure many "single pops not whole"
figure many "breaks in the sound"
figure many "asked for to heard"
grep -E "^(MISSING|EXTRA|LEVEL|TOO LOUD|not whole)" "$work/many.report" | head -20 || true
[[ ${ZIPGLOW_SOUND_BENCH_ONLY-} == many ]] && exit 0

echo "recording pops on a quiet machine..." >&2
recorded quiet
echo "recording pops beside two CPU-bound processes..." >&2
load on
recorded loaded
echo "recording pauses of 2, 10 and 60 s, clears and counts beside two CPU-bound processes (2.5 min)..." >&2
recorded pauses --long
load off

# A sign of the player opens the device, which closes 2 s after it; 9 s from just after the opening.
echo "measuring 9 s of rest at the board..." >&2
"$play_pops" --idle "$pop_wav" &
player=$!
sleep 0.5
player_before=$(process_cpu_ms "$player") server_before=$(cpu_ms "$server")
sleep 9
player_idle=$(awk -v a="$player_before" -v b="$(process_cpu_ms "$player")" 'BEGIN { printf "%.1f", b - a }')
server_idle=$(awk -v a="$server_before" -v b="$(cpu_ms "$server")" 'BEGIN { printf "%.1f", b - a }')
wait "$player" || true

for name in quiet loaded pauses; do
    echo "== $name"
    figure "$name" "onsets heard"
    figure "$name" "breaks in the sound"
    figure "$name" "asked for to heard"
    figure "$name" "pops heard in each clear"
    grep -E "^(MISSING|EXTRA|LEVEL|TOO LOUD|ONE SOUND)" "$work/$name.report" || true
done
# The pauses script: the pops after 2, 10 and 60 s of rest, and the one on the return from another window,
# are its second to fifth events.
pause_delays=$(sed -n 's/^event=\([0-9]*\) .*/\1/p' "$work/pauses.events" | sed -n 2,5p | while read -r at; do
    sed -n "s/^delay of the event at $at ms: \(.*\) ms/\1/p" "$work/pauses.report"
done | paste -sd, -)
echo "after 2 s, 10 s, 60 s of rest and on a return from another window: ${pause_delays:-(not heard)} ms"
echo "9 s of rest at the board: the player ${player_idle} ms of CPU, the sound server ${server_idle} ms"
