#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the save reader's fuzzer with clang and runs it for SECONDS (default 60): first over the
# committed seeds, then on new inputs. Exits non-zero when an input crashes, hangs, leaks or trips a
# sanitizer; the input is left in the build folder as crash-*, timeout-* or leak-*.
# Usage: scripts/fuzz.sh [SECONDS] [BUILD_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-$root/build/fuzz}
fuzz=$root/tests/fuzz

CXX=${FUZZ_CXX:-clang++} cmake -S "$fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# New inputs go to the first folder, so the committed seeds stay as they are.
mkdir -p "$build/corpus"
options=(-dict="$fuzz/save.dict" -max_len=8192 -timeout=10 -rss_limit_mb=2048
    -artifact_prefix="$build/" -print_final_stats=1)
echo "save reader fuzzer: the seeds, then ${seconds}s of new inputs"
"$build/save_reader_fuzzer" "${options[@]}" -runs=0 "$fuzz/corpus" >"$build/seeds.log" 2>&1 ||
    { cat "$build/seeds.log"; exit 1; }
if ! "$build/save_reader_fuzzer" "${options[@]}" -max_total_time="$seconds" \
    "$build/corpus" "$fuzz/corpus" >"$build/fuzz.log" 2>&1; then
    tail -n 60 "$build/fuzz.log"
    exit 1
fi
grep -E '^#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE)' "$build/fuzz.log" | tail -n 1
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/fuzz.log"
